#pragma once

#include <memory>
#include <span>

namespace platform {

// Changes the rate of a stream of interleaved floats. It holds back some hundred frames: feed it on past the end.
class Resampler {
public:
    Resampler(int channels, int fromRate, int toRate);

    bool IsValid() const { return mStream != nullptr; }
    // Input that comes in pieces of this many frames is joined without a seam.
    std::size_t PieceFrames() const { return mPieceFrames; }

    [[nodiscard]] bool Put(std::span<const float> samples);
    // The number of samples delivered.
    std::size_t Get(std::span<float> samples);
    void Clear();

private:
    std::unique_ptr<void, void (*)(void*)> mStream;
    std::size_t mPieceFrames = 0;
};

}  // namespace platform
