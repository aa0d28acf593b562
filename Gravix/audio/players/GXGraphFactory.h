#pragma once

#include <map>
#include <set>

#include "Gravix/additions/CAAutoRemovableObject.h"
#include "Gravix/audio/graphs/AUComplexGraphFactory.h"
#include "Gravix/audio/players/GXSpatialSoundPlayer.h"
#include "platform/base/Immortal.h"

// The engine's factory over one class of root. Players that come back are parked, detached and stopped, for the next
// request, by the identifier they carry or without one; once demand falls, no more than 32 players stay in being.
template <class Root>
class GXGraphFactory : public AUComplexGraphFactory<Root, GXSpatialSoundPlayer> {
    using Base = AUComplexGraphFactory<Root, GXSpatialSoundPlayer>;

public:
    static constexpr std::uint32_t kMostKeptChildren = 32;

    // Made on first use, from the main thread.
    static GXGraphFactory& GetInstance() { return platform::Immortal<GXGraphFactory>(); }

    ~GXGraphFactory() override { DestroyParkedPlayers(); }

    GXSpatialSoundPlayer* CreateChild() override {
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
        if (!mFreeChilds.empty()) return mFreeChilds.extract(mFreeChilds.begin()).value();
        if (!mFreeChildsByID.empty()) return mFreeChildsByID.extract(mFreeChildsByID.begin()).mapped();
        return nullptr;
    }

    // The player parked under that identifier, taken out of the pool, or null.
    GXSpatialSoundPlayer* TakeFreeChildByID(std::uint16_t id) {
        const CAGuard::Locker locker(mFreeChildsGuard);
        const auto found = mFreeChildsByID.find(id);
        if (found == mFreeChildsByID.end()) return nullptr;
        return mFreeChildsByID.extract(found).mapped();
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

    // A player displaced from its identifier's place is destroyed, as nothing else would find it again.
    void Park(GXSpatialSoundPlayer* player) {
        GXSpatialSoundPlayer* displaced = nullptr;
        {
            const CAGuard::Locker locker(mFreeChildsGuard);
            if (player->mID == 0) {
                mFreeChilds.insert(player);
            } else {
                auto [entry, inserted] = mFreeChildsByID.try_emplace(player->mID, player);
                if (!inserted) displaced = std::exchange(entry->second, player);
            }
        }
        if (displaced) Destroy(displaced);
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
        }
        for (GXSpatialSoundPlayer* player : anonymous) delete player;
        for (const auto& [id, player] : byID) delete player;
    }

    std::set<GXSpatialSoundPlayer*> mFreeChilds;
    std::map<std::uint16_t, GXSpatialSoundPlayer*> mFreeChildsByID;
    CAGuard mFreeChildsGuard{"GXGraphFactory::mFreeChildsGuard"};
    std::uint32_t mChildCount = 0;
};
