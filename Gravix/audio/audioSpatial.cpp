/*
 * Holds the program-wide switch and space for placing sounds, and passes types and points on to
 * single players. Calls on a player go through Guarded, which turns exceptions into status codes.
 * A point takes effect at once only if the player's type is not plain, and ChangeSpatialType
 * forces that type to plain while the switch is off.
 */
#include "Gravix/audio/audioSpatial.h"

#include <cstdlib>
#include <utility>

#include "Gravix/Sources/OS/sysServices.h"
#include "Gravix/audio/audioErrors.h"
#include "Gravix/audio/graphs/AU2DHalfMixer.h"
#include "Gravix/audio/players/GXSoundPlayer.h"
#include "platform/system/DistributedNotifications.h"

namespace {

bool sSpatialEnabled = true;
// There is no 3-D mixer: placing is always a pan.
constexpr bool sForcePseudoMode = true;

// The null test comes first, so the functions passed in may use the player without checking it.
template <typename Function>
[[nodiscard]] Status Guarded(const GXSoundPlayer* player, Function function) {
    return player ? audioMapError(CatchStatus(function)) : kAudioNoPlayer;
}

}  // namespace

Status audioSetSpatialEnabled(bool enable) {
    // The new value is in place before the notification goes out, so a listener that asks gets the
    // current state, and setting the same value again posts nothing.
    const bool wasEnabled = std::exchange(sSpatialEnabled, enable);
    AU2DHalfMixer::sDefaultFlipped = true;
    if (wasEnabled != enable) platform::PostNotification({std::string(kGXSpatialEnableDidChange)});
    return kNoError;
}

bool audioIsSpatialEnabled() {
    return sSpatialEnabled;
}

bool audioIsSpatialPseudoMode() {
    return sForcePseudoMode;
}

Status audioSetSpatialSpace(const Rect* space) {
    if (!space) return kNoError;
    // Corners become origin and size: left 100 and right 740 give a width of 640.
    AU2DHalfMixer::sDefaultViewRect = {static_cast<double>(space->left), static_cast<double>(space->top),
                                       static_cast<double>(std::abs(space->right - space->left)),
                                       static_cast<double>(std::abs(space->top - space->bottom))};
    return kNoError;
}

Status audioGetTrackingPoint(Point* out) {
    const sysPositionProvider& provider = sysGetGlobals().positionProvider;
    if (!provider) return kAudioNoTrackingPoint;
    *out = provider();
    return kNoError;
}

void ChangeSpatialType(GXSoundPlayer* player, int type) {
    // The requested type is lost here, not remembered, so switching spatial sound on again does
    // not bring it back.
    if (!audioIsSpatialEnabled()) type = kAudioPlain;
    // The graph update needs the old type as well, and runs with the new one already stored.
    const int old = player->mSpatialType.exchange(type);
    GXPlayerFactory::UpdatePlayerGraph(player, old);
    if (type != kAudioPlain) player->ApplySpatialType();
    player->SetPanEnabled(player->mPseudoMode && type != kAudioPlain);
    // Read without the buffer, a looping sound answers the pointer at once; nothing here turns
    // buffering on again for a later type.
    if (type == kAudioFollowsPointer && player->IsLooping()) player->SetBuffered(false);
}

Status audioSetPlayerPan(GXSoundPlayer* player, float pan) {
    return Guarded(player, [=] { player->SetBusPan(pan); });
}

Status audioSetSpatialType(GXSoundPlayer* player, int type) {
    return Guarded(player, [=] { ChangeSpatialType(player, type); });
}

int audioGetSpatialType(GXSoundPlayer* player) {
    if (!player) {
        (void)audioSetLastError(kAudioNoPlayer);
        return kAudioPlain;
    }
    return player->GetSpatialType();
}

Status audioSetSpatialFirstPosition(GXSoundPlayer* player, std::optional<Point> position) {
    return Guarded(player, [=] {
        // No position counts as success, so a caller can hand on an optional point untested.
        if (!position) return;
        player->mFirstPosition = *position;
        player->mMotion = 0;
        if (player->mSpatialType != kAudioPlain) player->ApplyFirstPosition();
    });
}

Status audioSetSpatialSecondPosition(GXSoundPlayer* player, std::optional<Point> position) {
    return Guarded(player, [=] {
        if (!position) return;
        player->mSecondPosition = *position;
        player->mMotion = 1;
        if (player->mSpatialType != kAudioPlain) player->StartMotion();
    });
}
