#pragma once

// The slides of the current project as an exported movie needs them.

#include <filesystem>
#include <memory>

#include "Gravix/graphics/dcTypes.h"
#include "Tintora/export/movies/RMovieComponent.h"

namespace Tintora {

// Draws the current project's slide of that number with every object into `port`. What the slide had not loaded is
// loaded for the drawing and released after it.
void DrawSlideForExport(int slideNumber, dcPortID port);

// Writes the sound of the transition into the current project's slide of that number to `destination`, as an AIFF
// file. Fails when there is no project or the sound cannot be had or written.
[[nodiscard]] Status GetSlideTransitionSound(int slideNumber, const std::filesystem::path& destination);

// A still picture of `rect` of `port`, from `start` for `duration` ms. Throws a CAException with 10103 when the port
// cannot be captured.
std::unique_ptr<RMovieComponent> MakeStillPictureComponent(ExportMovieRecord& record, dcPortID port, const Rect& rect,
                                                           std::int64_t start, std::int64_t duration);

}  // namespace Tintora
