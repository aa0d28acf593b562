#pragma once

#include <memory>
#include <span>

namespace platform {

// Changes the rate of a stream of interleaved floats. It holds back some hundred frames: feed it on past the end.
// Its filter is made on first use, on the thread that renders, so that making a sound does not wait for the sound
// library.
class Resampler {
public:
    Resampler(int channels, int fromRate, int toRate);

    // False for rates or channels that it cannot convert, and once its filter could not be made.
    bool IsValid() const { return !mFailed; }
    // Input that comes in pieces of this many frames is joined without a seam.
    std::size_t PieceFrames() const { return mPieceFrames; }

    [[nodiscard]] bool Put(std::span<const float> samples);
    // The number of samples delivered.
    std::size_t Get(std::span<float> samples);
    void Clear();

private:
    void* Stream();

    int mChannels = 0;
    int mFromRate = 0;
    int mToRate = 0;
    bool mFailed = false;
    std::unique_ptr<void, void (*)(void*)> mStream;
    std::size_t mPieceFrames = 0;
};

}  // namespace platform
