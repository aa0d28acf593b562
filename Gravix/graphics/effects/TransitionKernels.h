// The picture transitions of the erasers, the slide show and exported movies. A frame depends on nothing but the
// arguments, so frames may be drawn in any order and on any thread.
#pragma once

#include "Gravix/graphics/effects/EffectDescription.h"

bool IsTransitionKernel(FourCC type);

// `progress` 0 gives exactly `from` and 1 exactly `to`. The three views have one size, and `frame` overlaps neither of
// the others. Draws nothing and answers false for an unknown kernel or for sizes that differ.
bool RenderTransition(const EffectDescription& effect, PixelView from, PixelView to, float progress, PixelView frame);
