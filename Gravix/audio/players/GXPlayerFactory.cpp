#include "Gravix/audio/players/GXPlayerFactory.h"

#include "Gravix/audio/graphs/GXPlayerRoot.h"
#include "Gravix/audio/players/GXSoundPlayer.h"
#include "Gravix/audio/sources/AULimitedSource.h"
#include "platform/base/Immortal.h"

namespace {

constexpr std::size_t kMostParkedPlayers = 32;

struct Pool {
    std::vector<std::unique_ptr<GXPlayerRoot>> roots;
    std::vector<std::unique_ptr<GXSoundPlayer>> parked;
};

GXPlayerRoot& GetFreeGraph() {
    auto& roots = platform::Immortal<Pool>().roots;
    if (roots.empty() || !roots.back()->HasFreeInput()) roots.push_back(std::make_unique<GXPlayerRoot>());
    return *roots.back();
}

}  // namespace

GXPlayerFactory::Player GXPlayerFactory::GetPlayer(int spatialType) {
    auto& parked = platform::Immortal<Pool>().parked;
    if (parked.empty()) parked.push_back(std::make_unique<GXSoundPlayer>());
    parked.back()->AttachToRoot(GetFreeGraph());
    Player player(parked.back().release());
    parked.pop_back();
    player->SetSpatialType(spatialType);
    return player;
}

void GXPlayerFactory::ReleasePlayer::operator()(GXSoundPlayer* released) const {
    Pool& pool = platform::Immortal<Pool>();
    std::unique_ptr<GXSoundPlayer> player(released);
    player->SetTimeDelegate(nullptr);
    player->SetGraphDelegate(nullptr);
    player->SetSource(std::filesystem::path());
    player->SetLooping(false);
    player->ResetUnits();
    const GXPlayerRoot& root = player->DetachFromRoot();
    if (pool.roots.size() > 1 && !root.HasChildren())
        std::erase_if(pool.roots, [&root](const auto& other) { return other.get() == &root; });
    if (pool.parked.size() < kMostParkedPlayers) pool.parked.push_back(std::move(player));
}

bool GXPlayerFactory::IsBusy() {
    return std::ranges::any_of(platform::Immortal<Pool>().roots, &GXPlayerRoot::HasPlayingChildren);
}

void GXPlayerFactory::Clear() {
    platform::Immortal<Pool>() = {};
}
