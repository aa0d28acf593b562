#pragma once

// The movie of an export while it is being built: its frame, its editable movie and the file it becomes. The movie
// components of the export add their tracks to it, and flattening writes it, whole, into the destination.

#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "Gravix/Sources/OS/files/tFilePath.h"
#include "platform/movies/EditableMovie.h"

namespace Tintora {

struct ExportMovieRecord {
    Rect frame;  // Only what lies inside shows; the flattened movie has its size.
    std::optional<platform::EditableMovie> movie;
    tFilePath destination;
};

// What a track of the export's movie is made of: a sound, or pictures.
using ExportMedia =
    std::variant<std::shared_ptr<const platform::SoundSamples>, std::shared_ptr<platform::PictureSource>>;

// The movie being built; null before CreateExportMovieFile and after FlattenExportMovie.
platform::EditableMovie* GetExportMovie(ExportMovieRecord& record);

// -50 without a rectangle.
[[nodiscard]] Status SetExportMovieFrame(ExportMovieRecord& record, const Rect* frame);
// Starts an empty movie of the frame's size for `destination`. Nothing reaches the disk before the movie is flattened,
// so that an old file stays as it was until the new one is whole.
[[nodiscard]] Status CreateExportMovieFile(ExportMovieRecord& record, const tFilePath& destination,
                                           int timeScale = platform::kMovieTimeScale);
// Writes the movie into the destination and lets it go. Later tracks lie in front of earlier ones. `progress` is told
// the part done, from 0 to 1, and cancels by answering false.
[[nodiscard]] Status FlattenExportMovie(ExportMovieRecord& record, const std::function<bool(double)>& progress = {});

// Copies every track of `source` into the record's movie from `start` for `duration` ms (0: the source's own length),
// the source's frame scaled to `width` x `height` at (`left`, `top`) of the movie; a negative width or height is a
// percentage of the source's. The source repeats until the duration is filled; the last time is cut. Its tracks keep
// their order from back to front, from `layer` on.
[[nodiscard]] Status AddMovieTracks(ExportMovieRecord& record, const platform::EditableMovie& source, int left, int top,
                                    int width, int height, int layer, std::int64_t duration, std::int64_t start);

// The common step of every track made of media: from `start` ms, a negative start being the end of the movie so far,
// for `duration` ms, 0 being the media's own length and a negative duration at most its magnitude. Media shorter than
// that is repeated end to end and the last time cut, or stretched over it when `stretch` is set. Pictures lie in
// `frame`, mirrored as asked, in front of the tracks before them.
[[nodiscard]] Status InsertMediaFileTrack(ExportMovieRecord& record, const ExportMedia& media, std::int64_t start,
                                          std::int64_t duration, bool stretch, const Rect& frame = {},
                                          bool flipHorizontally = false, bool flipVertically = false);
// Pictures in `frame` of the movie at `layer`, placed as InsertMediaFileTrack places them.
[[nodiscard]] Status AddPictureFileTrack(ExportMovieRecord& record, std::shared_ptr<platform::PictureSource> picture,
                                         std::int64_t start, std::int64_t duration, const Rect& frame, int layer,
                                         bool stretch);

// The whole sound of an audio file as floats; null, and `status` saying why, when it has none that can be read.
std::shared_ptr<const platform::SoundSamples> ReadSoundFileSamples(const tFilePath& file, Status& status);

// The sound of an audio file, placed as InsertMediaFileTrack places it.
[[nodiscard]] Status AddSoundFileTrack(ExportMovieRecord& record, const tFilePath& mediaFile, std::int64_t start,
                                       std::int64_t duration, bool stretch);

}  // namespace Tintora
