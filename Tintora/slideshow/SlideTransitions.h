// Playing the transition into a slide, for the show and for the previews of the transitions dialog.
#pragma once

#include <filesystem>

#include "Gravix/graphics/dcScopes.h"
#include "Gravix/resources/archives/resources.h"
#include "platform/graphics/Image.h"

namespace Tintora {

class RDocument;
class RPage;

inline constexpr int kFirstTransitionSound = 12000;
// With 120 frames a transition takes two seconds.
inline constexpr int kTransitionFrames = 120;

// The archive of transition sounds. It stays open as long as the result lives; null when it is missing.
OwnedArchive OpenTransitionSounds();

// Writes the transition sound of that number into a new AIFF file compressed as mu-law. The archive's error when
// there is no such sound, else the engine audio's code.
[[nodiscard]] Status ExportTransitionSound(int number, const std::filesystem::path& destination);

// Fills the pixels with the colour that the project has chosen around its slides.
void PaintShowBackground(const RDocument* project, PixelView pixels);
// The slide as it looks, at its stored size; empty when it has no picture.
platform::Image GetSlidePicture(RPage& page);
// The show's colour, and the slide stretched over all of the port. False when the slide has no picture.
bool DrawSlideInto(const RDocument* project, RPage& page, const dcOwnedPort& port);

// Draws the transition from `from` to `to` over `area` of the screen, frame by frame, while its sound plays. Without an
// effect of that number `to` is shown at once. Returns when it is over.
void PlayTransition(PixelView from, PixelView to, const Rect& area, int transition, int sound, resArchive sounds);

}  // namespace Tintora
