/*
 * Adds a place on the screen to RSound by overriding how players are made and loaded. The creators
 * pass on the kind and first position, and ApplySpatial sets the whole placement on the player
 * once the base class has loaded it.
 */
#include "Tintora/Sources/vDriver/sound/RSpatialSound.h"

namespace Tintora {

RSpatialSound::RSpatialSound(const SpatialRecord& placement) : mPlacement(placement) {}

// Opened here and not by the base's constructor, which would make a plain player.
RSpatialSound::RSpatialSound(resId id, const SpatialRecord& placement, int streamOption, resArchive archive)
    : mPlacement(placement) {
    // A sound that cannot be opened stays closed, and playing it does nothing.
    (void)OpenResource(id, streamOption, archive);
}

Status RSpatialSound::Load() {
    const Status status = RSound::Load();
    // A sound that was loaded before answers non-zero, so the placement is applied here only to a
    // new player.
    return status == kNoError ? ApplySpatial() : status;
}

Status RSpatialSound::LoadFromSource(memHandle sound, bool owns) {
    // Replaces any earlier placement with the default one, which follows the pointer and has no
    // positions.
    return LoadFromSourceAt(sound, owns, {});
}

Status RSpatialSound::LoadFromSourceAt(memHandle sound, bool owns, const SpatialRecord& placement) {
    // Must come before the load, because the creators that it calls read mPlacement.
    mPlacement = placement;
    const Status status = RSound::LoadFromSource(sound, owns);
    return status == kNoError ? ApplySpatial() : status;
}

Status RSpatialSound::LoadFromHandleAt(memHandle sound, const SpatialRecord& placement) {
    return LoadFromSourceAt(sound, false, placement);
}

void RSpatialSound::SetPosition(std::optional<Point> position) {
    mPlacement.firstPosition = position;
    (void)ApplySpatial();
}

Status RSpatialSound::ApplySpatial() {
    // No failure: a position set before loading waits in mPlacement until Load applies it.
    if (!IsLoaded()) return kNoError;
    GXSoundPlayer* player = audioGetPlayer(GetPlayer());
    if (!player) return kAudioInvalidObject;
    if (const Status status = audioSetSpatialType(player, mPlacement.kind)) return status;
    if (const Status status = audioSetSpatialFirstPosition(player, mPlacement.firstPosition)) return status;
    return audioSetSpatialSecondPosition(player, mPlacement.secondPosition);
}

audioHandle RSpatialSound::CreatePlayerFromHandle(memHandle sound) {
    return audioNewFromHandle(sound, mPlacement.kind, mPlacement.firstPosition);
}

audioHandle RSpatialSound::CreatePlayerFromResource(const resObject& resource, int streamOption) {
    return audioNewFromResource(resource, streamOption, mPlacement.kind, mPlacement.firstPosition);
}

}  // namespace Tintora
