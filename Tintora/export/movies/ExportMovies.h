#pragma once

// A page, or a whole project, as a movie that ordinary players show: the picture, its animations at their own speed
// and its sounds; for a project every slide in turn, each for its time, with its transition before it.

#include "Gravix/Sources/OS/files/tFilePath.h"
#include "platform/movies/EditableMovie.h"

namespace Tintora {

class RDocument;
class RPage;

// The picture of a page without a sound or an animation that lasts longer.
inline constexpr std::int64_t kStillPageMilliseconds = 5000;
inline constexpr std::int64_t kTransitionMilliseconds = 2000;

// The movies, before they are flattened. Failures are statuses of the file layer or 10103 for a sound that cannot be
// read; they show nothing.
[[nodiscard]] Status BuildPageMovie(RPage& page, platform::EditableMovie& movie);
// `defaultInterval` times the slides that wait for a click, a key or the reading of their text.
[[nodiscard]] Status BuildProjectMovie(const RDocument& project, float defaultInterval, platform::EditableMovie& movie);

// Build, flatten with progress and Cancel, and report as the user should be told. An old file at the destination
// stays until the new one is complete, and comes back after a failure or a cancel.
[[nodiscard]] Status ExportPageMovie(RPage& page, const tFilePath& destination);
[[nodiscard]] Status ExportProjectMovie(const RDocument& project, const tFilePath& destination);

}  // namespace Tintora
