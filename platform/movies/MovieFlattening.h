#pragma once

// Turns an editable movie into a file that ordinary players and browsers show: one H.264 (or MPEG-4) video track
// with every picture track composited into it and one AAC track of the mixed sounds, in a ".mov" at the movie's
// time scale with its index before the data. The encoder is loaded on first use.

#include <filesystem>
#include <functional>

#include "platform/base/Status.h"
#include "platform/modules/movies/Movies.h"
#include "platform/movies/EditableMovie.h"

namespace platform {

// The encoder is missing or refused the movie.
inline constexpr Status kMovieEncodingFailed = -2010;

struct MovieFlattening {
    int framesPerSecond = 30;
    int soundRate = 44100;
    // Told the part done, from 0 to 1; false cancels.
    std::function<bool(double done)> progress;
    // A DV stream or a portable player's movie has its own frame and rate; the pictures are scaled to fill it.
    MovieFileKind kind = MovieFileKind::QuickTime;
};

// The file appears only when it is complete; until then an old file of that name stays as it was. A failure or a
// cancel leaves nothing behind.
[[nodiscard]] Status FlattenMovie(const EditableMovie& movie, const std::filesystem::path& destination,
                                  const MovieFlattening& options = {});

}  // namespace platform
