#pragma once

// A page, or the current project, as a movie that ordinary players show: the picture, its animations at their own
// speed and its sounds; for a project every slide in turn, each for its time, with its transition before it. Each
// object becomes a movie component, and the components add their tracks to the export's movie in order.

#include <memory>
#include "Gravix/Sources/OS/files/tFilePath.h"

#include "Tintora/export/movies/ExportMovieRecord.h"

namespace Tintora {

class RPage;

// The picture of a page without a sound or an animation that lasts longer.
inline constexpr std::int64_t kStillPageMilliseconds = 5000;

// The movies, into a record made by CreateExportMovieFile, before they are flattened. Failures are statuses of the
// file layer, 10101 for a sound object without its sound or 10103 for one that cannot be read; they show nothing.
[[nodiscard]] Status BuildPageMovie(RPage& page, ExportMovieRecord& record);
// `defaultInterval` times the slides that wait for a click, a key or the reading of their text.
[[nodiscard]] Status BuildProjectMovie(float defaultInterval, ExportMovieRecord& record);

// Build, flatten with progress and Cancel, and report as the user should be told. An old file at the destination
// stays until the new one is complete, and comes back after a failure or a cancel. `built`, when given, receives the
// movie as it was before flattening, for another export to write in a form of its own.
[[nodiscard]] Status ExportPageMovie(RPage& page, const tFilePath& destination,
                                     std::shared_ptr<const platform::EditableMovie>* built = nullptr);
[[nodiscard]] Status ExportProjectMovie(const tFilePath& destination,
                                        std::shared_ptr<const platform::EditableMovie>* built = nullptr);

}  // namespace Tintora
