#pragma once

#include <complex>
#include <cstdint>
#include <span>
#include <vector>

namespace Tintora {

// A radix-2 transform of the newest N samples heard, with every table built once, so that a transform does no
// trigonometry and allocates nothing. No window is applied.
class SpectrumFFT {
public:
    // `size` is a power of two.
    SpectrumFFT(int size, int sampleRate);

    int Size() const { return static_cast<int>(mHistory.size()); }
    int SampleRate() const { return mSampleRate; }
    // True from new samples until the next transform.
    bool IsStale() const { return mStale; }

    // Moves the history on by the samples, when there are no more than N of them.
    void AddSamples(std::span<const std::int16_t> samples);
    void Transform();
    // Of the last transform.
    std::span<const std::complex<double>> Bins() const { return mWork; }
    double Scale() const { return mScale; }

private:
    int mSampleRate = 0;
    int mStages = 0;
    double mScale = 0;
    bool mStale = true;
    std::vector<std::uint16_t> mBitReverse;
    std::vector<std::complex<double>> mWork;
    std::vector<std::vector<std::complex<double>>> mTwiddles;  // One table per stage, from the first.
    std::vector<double> mHistory;                              // Oldest first.
};

}  // namespace Tintora
