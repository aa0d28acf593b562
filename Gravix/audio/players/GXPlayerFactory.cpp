#include "Gravix/audio/players/GXPlayerFactory.h"

#include "Gravix/audio/graphs/GXPlayerRoot.h"
#include "Gravix/audio/players/GXGraphFactory.h"
#include "Gravix/audio/sources/AULimitedSource.h"

namespace {

using StereoFactory = GXGraphFactory<GXPlayerRoot>;

// Without a 3-D mixer, every player hangs below a stereo root: spatial types are placed by pan alone.
StereoFactory& FactoryFor(bool /*belowSpatialRoot*/) {
    return StereoFactory::GetInstance();
}

bool BelongsBelowSpatialRoot(int type, bool pseudoMode) {
    return type != kAudioPlain && !pseudoMode;
}

}  // namespace

GXPlayerFactory::Player GXPlayerFactory::GetPlayer(int spatialType, std::uint16_t id) {
    const bool pseudo = audioIsSpatialPseudoMode();
    if (!audioIsSpatialEnabled()) spatialType = kAudioPlain;
    StereoFactory& factory = FactoryFor(BelongsBelowSpatialRoot(spatialType, pseudo));
    Player player;
    if (id == 0) {
        player.reset(factory.CreateChild());
    } else {
        if (GXSpatialSoundPlayer* parked = factory.TakeFreeChildByID(id)) {
            player.reset(parked);
            // The same sound plays again, from what its buffer still holds.
            parked->SetBufferRetained(true);
            parked->ResetUnits();
            factory.AttachChild(parked);
        } else {
            player.reset(factory.CreateChild());
        }
        player->mID = id;
    }
    // The pan unit is chosen by the placement the player is handed out for, not by the one it had when parked:
    // otherwise a new player and a parked one would place the same sound differently.
    player->mPseudoMode = pseudo;
    player->SetSpatialType(spatialType);
    return player;
}

void GXPlayerFactory::ReleasePlayer(GXSoundPlayer* player) {
    if (!player) return;
    if (player->IsOpen())
        FactoryFor(BelongsBelowSpatialRoot(player->GetSpatialType(), player->mPseudoMode)).ReleaseChild(player);
    else
        delete player;
}

void GXPlayerFactory::PlayerReleaser::operator()(GXSoundPlayer* player) const {
    if (!player) return;
    player->SetTimeDelegate(nullptr);
    player->SetGraphDelegate(nullptr);
    player->SetSource(std::filesystem::path());
    player->SetLooping(false);
    ReleasePlayer(player);
}

void GXPlayerFactory::UpdatePlayerGraph(GXSoundPlayer* player, int oldType) {
    const bool pseudo = audioIsSpatialPseudoMode();
    const bool belowSpatialNow = BelongsBelowSpatialRoot(player->GetSpatialType(), pseudo);
    const bool wasBelowSpatial = BelongsBelowSpatialRoot(oldType, player->mPseudoMode);
    if (belowSpatialNow != wasBelowSpatial) {
        FactoryFor(wasBelowSpatial).DetachChild(player);
        FactoryFor(belowSpatialNow).AttachChild(player);
    }
    player->mPseudoMode = pseudo;
}

bool GXPlayerFactory::IsBusy() {
    return StereoFactory::GetInstance().IsAnyChildPlaying();
}

void GXPlayerFactory::Clear() {
    StereoFactory::GetInstance().Clear();
}
