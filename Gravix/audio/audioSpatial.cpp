#include "Gravix/audio/audioSpatial.h"

#include <cstdlib>
#include <utility>

#include "Gravix/Sources/OS/sysServices.h"
#include "Gravix/additions/CANotificationCenter.h"
#include "Gravix/audio/audioErrors.h"
#include "Gravix/audio/players/GXSoundPlayer.h"
#include "platform/events/EventLoop.h"

namespace {

bool sSpatialEnabled = true;
Rect sSpace{0, 0, 800, 600};

template <typename Function>
Status Guarded(const GXSoundPlayer* player, Function function) {
    return player ? audioMapError(CatchStatus(function)) : kAudioNoPlayer;
}

}  // namespace

void audioSetSpatialEnabled(bool enable) {
    if (std::exchange(sSpatialEnabled, enable) != enable)
        CANotificationCenter::GetDefaultCenter().PostNotification({kGXSpatialEnableDidChange});
}

bool audioIsSpatialEnabled() {
    return sSpatialEnabled;
}

bool audioIsSpatialPseudoMode() {
    return true;
}

void audioSetSpatialSpace(const Rect& space) {
    sSpace = {space.left, space.top, space.left + std::abs(space.right - space.left),
              space.top + std::abs(space.bottom - space.top)};
}

Rect audioGetSpatialSpace() {
    return sSpace;
}

Point audioGetTrackingPoint() {
    const sysPositionProvider& provider = sysGetGlobals().positionProvider;
    return provider ? provider() : platform::MousePosition();
}

Status audioSetPlayerPan(GXSoundPlayer* player, float pan) {
    return Guarded(player, [=] { player->SetBusPan(pan); });
}

Status audioSetSpatialType(GXSoundPlayer* player, int type) {
    return Guarded(player, [=] { player->SetSpatialType(type); });
}

Status audioSetSpatialFirstPosition(GXSoundPlayer* player, std::optional<Point> position) {
    return Guarded(player, [=] {
        if (position) player->SetFirstPosition(*position);
    });
}

Status audioSetSpatialSecondPosition(GXSoundPlayer* player, std::optional<Point> position) {
    return Guarded(player, [=] {
        if (position) player->SetSecondPosition(*position);
    });
}
