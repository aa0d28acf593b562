#pragma once

// Placing sounds left to right. Points are on the screen. None of these touches the last error.

#include <optional>
#include <string_view>

#include "Gravix/BasicTypes.h"

class GXSoundPlayer;

// Spatial types.
inline constexpr int kAudioPlain = 0;
inline constexpr int kAudioFollowsPointer = 1;
inline constexpr int kAudioStaysInPlace = 2;

inline constexpr std::string_view kGXSpatialEnableDidChange = "GXSpatialEnableDidChange";

// Switching it off makes every player plain, until its owner gives it a type again.
void audioSetSpatialEnabled(bool enable);
bool audioIsSpatialEnabled();
// Spatial sounds are placed by pan alone, as there is no 3-D mixer: the mode is always in force.
bool audioIsSpatialPseudoMode();
// The part of the screen that spans left to right, for the sounds that are created from now on.
void audioSetSpatialSpace(const Rect& space);
Rect audioGetSpatialSpace();
// What the position provider says, or else where the pointer is. Under the output lock.
Point audioGetTrackingPoint();

// From 0 (left) to 1 (right).
Status audioSetPlayerPan(GXSoundPlayer* player, float pan);
Status audioSetSpatialType(GXSoundPlayer* player, int type);
// Without a position these two change nothing. The sound glides to the second over what is left of it.
Status audioSetSpatialFirstPosition(GXSoundPlayer* player, std::optional<Point> position);
Status audioSetSpatialSecondPosition(GXSoundPlayer* player, std::optional<Point> position);
