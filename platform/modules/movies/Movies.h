#pragma once

// The entry point of the module that encodes movies. MovieFlattening.h is the way to use it.

#include <filesystem>
#include <functional>
#include <span>

#include "platform/base/Status.h"
#include "platform/graphics/Image.h"

namespace platform {

inline constexpr const char* kMoviesModule = "CrayoniaMovies";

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
};

extern "C" {
// H.264 video, or MPEG-4 where that encoder is missing, and AAC sound, in a ".mov" whose index comes first. The file
// is left incomplete on failure; the caller removes it. -128 when the progress said stop.
Status CrayoniaEncodeMovie(const MovieEncoding& encoding);
}

}  // namespace platform
