#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <thread>
#include <vector>

#include "Gravix/additions/CAAutoRemovableObject.h"
#include "Gravix/audio/graphs/AUComplexGraphFactory.h"
#include "Gravix/audio/players/GXSpatialSoundPlayer.h"
#include "platform/audio/AudioFormat.h"
#include "platform/base/Immortal.h"
#include "platform/events/EventLoop.h"
#include "platform/events/Timer.h"

// The engine's factory over one class of root. Players that come back are parked, detached and stopped, for the next
// request, by the identifier they carry or without one; once demand falls, no more than 32 players stay in being.
// A parked player keeps the frames its buffer holds, up to 15 s of a long sound, so the parked ones together keep at
// most kMostParkedBufferFrames: the longest parked first go, and a player whose buffer alone holds more is not parked.
// Once no player has been asked for or given back for kParkedKeptIdle, the parked ones go, with their buffers.
template <class Root>
class GXGraphFactory : public AUComplexGraphFactory<Root, GXSpatialSoundPlayer> {
    using Base = AUComplexGraphFactory<Root, GXSpatialSoundPlayer>;

public:
    static constexpr std::uint32_t kMostKeptChildren = 32;
    // Two and a half seconds: the sounds of the tools and the screens, the longest of which is 2.2 s, play again from a
    // parked player. A parked player saves some 0.03 ms of making one for a sound of a tool, and 1 to 1.5 ms for one of
    // 3 to 4 s, whose new buffer is mapped afresh.
    static constexpr std::uint64_t kMostParkedBufferFrames = 5 * platform::kOutputSampleRate / 2;
    // As long as the output plays on after the last sound. A sound after it is made a new player, which costs 6 to 45
    // µs more than a parked one, far less than a slice of output: nothing is heard late.
    static constexpr platform::Duration kParkedKeptIdle = std::chrono::seconds(2);

    // Made on first use, from the main thread.
    static GXGraphFactory& GetInstance() { return platform::Immortal<GXGraphFactory>(); }

    ~GXGraphFactory() override { DestroyParkedPlayers(); }

    GXSpatialSoundPlayer* CreateChild() override {
        KeepParkedAWhile();
        GXSpatialSoundPlayer* player = TakeFreeChild();
        if (player) {
            // Another sound comes, and the buffer forgets the last one.
            player->SetBufferRetained(false);
            player->ResetUnits();
            this->AttachChild(player);
        } else {
            player = Base::CreateChild();
            ++mChildCount;
        }
        player->mID = 0;
        return player;
    }

    // Never fails: a player that cannot be parked is lost to the pool.
    void ReleaseChild(AUComplexGraphChildBase* child) override {
        try {
            KeepParkedAWhile();
            if (mChildCount > kMostKeptChildren) {
                --mChildCount;
                Base::ReleaseChild(child);
                return;
            }
            if (child->IsGraphRunning() || child->IsPlaying()) child->Stop();
            this->DetachChild(child);
            auto* player = dynamic_cast<GXSpatialSoundPlayer*>(child);
            if (!player) throw CAException(kMissingObjectError);
            Park(player);
        } catch (...) {
        }
    }

    // The last root stays, empty, for the next player. Another goes before this returns.
    void RemoveGraph(AUComplexGraphBase* root) override {
        std::size_t count = 0;
        {
            const CAGuard::Locker locker(this->mGuard);
            count = this->mGraphs.size();
        }
        if (count <= 1) return;
        const RootPlayerDisposer disposer(root, *this);
    }

    // A parked player, taken out of the pool: one without an identifier first, else the smallest identifier's.
    GXSpatialSoundPlayer* TakeFreeChild() {
        const CAGuard::Locker locker(mFreeChildsGuard);
        GXSpatialSoundPlayer* player = nullptr;
        if (!mFreeChilds.empty())
            player = mFreeChilds.extract(mFreeChilds.begin()).value();
        else if (!mFreeChildsByID.empty())
            player = mFreeChildsByID.extract(mFreeChildsByID.begin()).mapped();
        Unpark(player);
        return player;
    }

    // The player parked under that identifier, taken out of the pool, or null.
    GXSpatialSoundPlayer* TakeFreeChildByID(std::uint16_t id) {
        KeepParkedAWhile();
        const CAGuard::Locker locker(mFreeChildsGuard);
        const auto found = mFreeChildsByID.find(id);
        if (found == mFreeChildsByID.end()) return nullptr;
        GXSpatialSoundPlayer* player = mFreeChildsByID.extract(found).mapped();
        Unpark(player);
        return player;
    }

    // The frames that the buffers of the parked players hold.
    std::uint64_t GetParkedBufferFrames() {
        const CAGuard::Locker locker(mFreeChildsGuard);
        return mParkedBufferFrames;
    }

    bool IsAnyChildPlaying() {
        const CAGuard::Locker locker(this->mGuard);
        return std::ranges::any_of(this->mGraphs, [](const auto& root) { return root->HasPlayingChildren(); });
    }

    // Destroys the parked players and the roots. No player may be in use.
    void Clear() {
        DestroyParkedPlayers();
        this->TakeGraphs().clear();
        mChildCount = 0;
    }

private:
    // Removes its root from the factory when it is deleted. It would be ready once the root no longer runs, were it
    // handed to the deletion service; the factory keeps it for a scope only.
    class RootPlayerDisposer final : public CAAutoRemovableObject {
    public:
        RootPlayerDisposer(AUComplexGraphBase* root, GXGraphFactory& factory) : mRoot(root), mFactory(factory) {}
        ~RootPlayerDisposer() override {
            try {
                mFactory.Base::RemoveGraph(mRoot);
            } catch (const CAException&) {
            }
        }
        bool IsReadyToDelete() override { return !mRoot->IsGraphRunning(); }

    private:
        AUComplexGraphBase* mRoot;
        GXGraphFactory& mFactory;
    };

    // A player displaced from its identifier's place is destroyed, as nothing else would find it again; so are those
    // parked longest, while the parked buffers hold too many frames.
    void Park(GXSpatialSoundPlayer* player) {
        const std::uint64_t frames = player->GetBufferFrames();
        if (frames > kMostParkedBufferFrames) return Destroy(player);
        std::vector<GXSpatialSoundPlayer*> gone;
        {
            const CAGuard::Locker locker(mFreeChildsGuard);
            if (player->mID == 0) {
                mFreeChilds.insert(player);
            } else {
                auto [entry, inserted] = mFreeChildsByID.try_emplace(player->mID, player);
                if (!inserted) {
                    gone.push_back(std::exchange(entry->second, player));
                    Unpark(gone.back());
                }
            }
            mParked.push_back({player, frames});
            mParkedBufferFrames += frames;
            while (mParkedBufferFrames > kMostParkedBufferFrames) {
                GXSpatialSoundPlayer* oldest = mParked.front().player;
                if (!mFreeChilds.erase(oldest))
                    std::erase_if(mFreeChildsByID, [&](const auto& entry) { return entry.second == oldest; });
                Unpark(oldest);
                gone.push_back(oldest);
            }
        }
        for (GXSpatialSoundPlayer* displaced : gone) Destroy(displaced);
    }

    // Forgets a player taken out of the pool, or that goes. Under the pool's guard.
    void Unpark(GXSpatialSoundPlayer* player) {
        const auto found = std::ranges::find(mParked, player, &Parked::player);
        if (found == mParked.end()) return;
        mParkedBufferFrames -= found->frames;
        mParked.erase(found);
    }

    // The quiet while starts again. Its timer lives on the thread that made the factory, where timers fire.
    void KeepParkedAWhile() {
        if (std::this_thread::get_id() == mOwnerThread)
            mGiveBackTimer.Start(kParkedKeptIdle);
        else
            platform::CallOnMainThread([this] { mGiveBackTimer.Start(kParkedKeptIdle); });
    }

    void Destroy(GXSpatialSoundPlayer* player) {
        --mChildCount;
        delete player;
    }

    // Outside the guard: a player's destructor takes other locks, under which players may be asked for.
    void DestroyParkedPlayers() {
        std::set<GXSpatialSoundPlayer*> anonymous;
        std::map<std::uint16_t, GXSpatialSoundPlayer*> byID;
        {
            const CAGuard::Locker locker(mFreeChildsGuard);
            anonymous.swap(mFreeChilds);
            byID.swap(mFreeChildsByID);
            mParked.clear();
            mParkedBufferFrames = 0;
        }
        for (GXSpatialSoundPlayer* player : anonymous) Destroy(player);
        for (const auto& [id, player] : byID) Destroy(player);
    }

    struct Parked {
        GXSpatialSoundPlayer* player;
        std::uint64_t frames;
    };

    // Oldest first.
    std::vector<Parked> mParked;
    std::uint64_t mParkedBufferFrames = 0;
    std::set<GXSpatialSoundPlayer*> mFreeChilds;
    std::map<std::uint16_t, GXSpatialSoundPlayer*> mFreeChildsByID;
    CAGuard mFreeChildsGuard{"GXGraphFactory::mFreeChildsGuard"};
    std::uint32_t mChildCount = 0;
    const std::thread::id mOwnerThread = std::this_thread::get_id();
    platform::Timer mGiveBackTimer{[this] { DestroyParkedPlayers(); }};
};
