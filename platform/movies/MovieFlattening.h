#pragma once

// Turns an editable movie into a file that ordinary players and browsers show: one H.264 (or MPEG-4) video track
// with every picture track composited into it and one AAC track of the mixed sounds, in a ".mov" at the movie's
// time scale with its index before the data. The encoder is loaded on first use.

#include <filesystem>
#include <functional>
#include <span>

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

// A movie given by procedures instead of tracks: its frame, length and time scale, and its pictures and sound.
struct MovieProcedures {
    Size frameSize;
    MovieTime duration = 0;
    int timeScale = kMovieTimeScale;
    // The picture at a movie time, drawn into a white picture of the frame size; false stops the encoding.
    std::function<bool(MovieTime time, PixelView into)> renderFrame;
    // Stereo frames at `rate` from frame `first`. Without it the movie is silent.
    std::function<void(int rate, std::int64_t first, std::span<float> left, std::span<float> right)> renderSound;
};

[[nodiscard]] Status FlattenMovieFromProcedures(const MovieProcedures& movie, const std::filesystem::path& destination,
                                                const MovieFlattening& options = {});

// The file appears only when it is complete; until then an old file of that name stays as it was. A failure or a
// cancel leaves nothing behind.
[[nodiscard]] Status FlattenMovie(const EditableMovie& movie, const std::filesystem::path& destination,
                                  const MovieFlattening& options = {});

}  // namespace platform
