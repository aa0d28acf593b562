#pragma once

// Placing sounds by a point of the screen. Points and the space are in global screen coordinates.

#include <optional>
#include <string_view>

#include "Gravix/BasicTypes.h"

class GXSoundPlayer;

// Spatial types.
inline constexpr int kAudioPlain = 0;
inline constexpr int kAudioFollowsPointer = 1;
inline constexpr int kAudioStaysInPlace = 2;

// On the program's distributed notifications, with no sender. Every sound player hears both and checks its placement
// again.
inline constexpr std::string_view kGXSpatialPseudoModeDidChange = "GXSpatialPseudoModeDidChange";
inline constexpr std::string_view kGXSpatialEnableDidChange = "GXSpatialEnableDidChange";

// What audioGetTrackingPoint answers while no position provider is set.
inline constexpr Status kAudioNoTrackingPoint = 1;

// Switching it off makes every player plain, until its owner gives it a type again. Half mixers made from now on
// turn the space's y axis over, whatever `enable` is. Always 0.
[[nodiscard]] Status audioSetSpatialEnabled(bool enable);
bool audioIsSpatialEnabled();
// Whether placing is only a pan on the stereo mixer, as it always is here.
bool audioIsSpatialPseudoMode();
// The part of the screen that the sounds made from now on are placed in. Null changes nothing. Always 0.
[[nodiscard]] Status audioSetSpatialSpace(const Rect* space);
// What the position provider says; without one, `out` is left alone and the answer is kAudioNoTrackingPoint. On the
// render thread, under the output lock.
[[nodiscard]] Status audioGetTrackingPoint(Point* out);

// Puts the player's type into force: none while spatial sound is off. Lets only CAException out.
void ChangeSpatialType(GXSoundPlayer* player, int type);

// The calls on one player give 5 for none and never throw.
// From 0 (left) to 1 (right), on the player's bus.
[[nodiscard]] Status audioSetPlayerPan(GXSoundPlayer* player, float pan);
[[nodiscard]] Status audioSetSpatialType(GXSoundPlayer* player, int type);
// 0 when it fails, with the code as the last error.
int audioGetSpatialType(GXSoundPlayer* player);
// Without a position these two change nothing. The sound glides to the second over what is left of it.
[[nodiscard]] Status audioSetSpatialFirstPosition(GXSoundPlayer* player, std::optional<Point> position);
[[nodiscard]] Status audioSetSpatialSecondPosition(GXSoundPlayer* player, std::optional<Point> position);
