#pragma once

// The entry point of the module that encodes movies. MovieFlattening.h is the way to use it.

#include <filesystem>
#include <functional>
#include <span>

#include "platform/base/Status.h"
#include "platform/graphics/Image.h"

namespace platform {

inline constexpr const char* kMoviesModule = "CrayoniaMovies";

// What file a movie becomes.
enum class MovieFileKind : int {
    QuickTime,       // H.264 (or MPEG-4) and AAC in a ".mov", at `framesPerSecond`.
    DVStreamNTSC,    // A raw DV stream, 720 x 480 at 30000/1001 frames a second, 16-bit sound at 48 kHz.
    DVStreamPAL,     // A raw DV stream, 720 x 576 at 25 frames a second, 16-bit sound at 48 kHz.
    PortablePlayer,  // MPEG-4 video at 320 x 240 and 30 frames a second, AAC sound, in an ".m4v".
};

// One pass over a movie, frame by frame, so that memory does not grow with its length.
struct MovieEncoding {
    std::filesystem::path file;
    Size size;  // Even, as the video formats want.
    int framesPerSecond = 30;
    int timeScale = 600;
    std::int64_t frameCount = 1;
    int soundRate = 44100;
    std::function<void(std::int64_t frame, PixelView into)> renderFrame;
    // Stereo frames from `first`.
    std::function<void(std::int64_t first, std::span<float> left, std::span<float> right)> renderSound;
    // Told the part done, from 0 to 1; false stops the encoding.
    std::function<bool(double done)> progress;
    // Every kind but QuickTime has its own frame size and rate: `size` is then the size of the rendered pictures,
    // which are scaled to fill the frame, and `frameCount` counts frames at the kind's rate.
    MovieFileKind kind = MovieFileKind::QuickTime;
};

extern "C" {
// H.264 video, or MPEG-4 where that encoder is missing, and AAC sound, in a ".mov" whose index comes first. The file
// is left incomplete on failure; the caller removes it. -128 when the progress said stop.
[[nodiscard]] Status CrayoniaEncodeMovie(const MovieEncoding& encoding);
}

}  // namespace platform
