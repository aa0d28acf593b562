#include "Tintora/Sources/vDriver/sound/SpectrumFFT.h"

#include <algorithm>
#include <cmath>

namespace Tintora {

SpectrumFFT::SpectrumFFT(int size, int sampleRate)
    : mSampleRate(sampleRate), mScale(std::sqrt(size)), mBitReverse(size), mWork(size), mHistory(size) {
    while ((size - 1) >> mStages != 0) ++mStages;
    const double turn = 4 * std::asin(1.0);
    for (int stage = 1; stage <= mStages; ++stage) {
        const int span = 1 << stage;
        auto& table = mTwiddles.emplace_back(size);
        for (int k = 0; k < size; ++k) table[k] = {std::cos(turn * k / span), -std::sin(turn * k / span)};
    }
    int j = 0;
    for (int i = 0; i < size - 1; ++i) {
        mBitReverse[i] = static_cast<std::uint16_t>(j);
        int k = size / 2;
        while (j >= k) {
            j -= k;
            k /= 2;
        }
        j += k;
    }
    mBitReverse[size - 1] = static_cast<std::uint16_t>(size - 1);
}

void SpectrumFFT::AddSamples(std::span<const std::int16_t> samples) {
    if (samples.size() > mHistory.size()) return;
    mStale = true;
    std::shift_left(mHistory.begin(), mHistory.end(), static_cast<std::ptrdiff_t>(samples.size()));
    std::ranges::copy(samples, mHistory.end() - static_cast<std::ptrdiff_t>(samples.size()));
    for (std::size_t i = 0; i < mHistory.size(); ++i) mWork[mBitReverse[i]] = {mHistory[i], 0};
}

void SpectrumFFT::Transform() {
    const int size = Size();
    for (int stage = 1; stage <= mStages; ++stage) {
        const int half = 1 << (stage - 1);
        const int span = 1 << stage;
        const auto& table = mTwiddles[stage - 1];
        for (int j = 0; j < half; ++j)
            for (int i = j; i < size; i += span) {
                const std::complex<double> t = table[j] * mWork[i + half];
                mWork[i + half] = mWork[i] - t;
                mWork[i] += t;
            }
    }
    mStale = false;
}

}  // namespace Tintora
