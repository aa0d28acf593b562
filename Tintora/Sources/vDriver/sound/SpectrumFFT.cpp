/*
 * Computes the spectrum of the latest samples in place. AddSamples slides the history and lays it
 * out afresh in `work` in bit-reversed order; Transform then runs the butterfly stages over that
 * same buffer and leaves the bins there in natural order. Each Transform needs an AddSamples
 * before it: run twice, it would take its own bins as input.
 */
#include "Tintora/Sources/vDriver/sound/SpectrumFFT.h"

#include <algorithm>
#include <cmath>

namespace Tintora {

void SpectrumFFT::Init(int newSize, int newSampleRate) {
    size = newSize;
    sampleRate = newSampleRate;
    history.assign(size, 0);
    work.assign(size, {});
    stale = true;
    scale = std::sqrt(size);
    stages = 0;
    while ((size - 1) >> stages != 0) ++stages;

    const double turn = 4 * std::asin(1.0);
    twiddles.clear();
    for (int stage = 1; stage <= stages; ++stage) {
        const int span = 1 << stage;
        auto& table = twiddles.emplace_back(size);
        for (int k = 0; k < size; ++k) table[k] = {std::cos(turn * k / span), -std::sin(turn * k / span)};
    }

    bitReverse.assign(size, 0);
    int j = 0;
    for (int i = 0; i < size - 1; ++i) {
        bitReverse[i] = static_cast<std::uint16_t>(j);
        int k = size / 2;
        while (j >= k) {
            j -= k;
            k /= 2;
        }
        j += k;
    }
    // The loop stops one short because its carry would never end on the last entry: with j = size
    // - 1, k falls to 0 and j >= k holds for good. For size 8 the table is 0, 4, 2, 6, 1, 5, 3, 7.
    if (size > 0) bitReverse[size - 1] = static_cast<std::uint16_t>(size - 1);
}

void SpectrumFFT::Free() {
    history = {};
    bitReverse = {};
    twiddles = {};
    work = {};
    size = stages = 0;
}

void SpectrumFFT::AddSamples(std::span<const std::int16_t> samples) {
    if (samples.size() > history.size()) return;
    stale = true;
    std::shift_left(history.begin(), history.end(), static_cast<std::ptrdiff_t>(samples.size()));
    std::ranges::copy(samples, history.end() - static_cast<std::ptrdiff_t>(samples.size()));
    for (std::size_t i = 0; i < history.size(); ++i) work[bitReverse[i]] = {history[i], 0};
}

void SpectrumFFT::Transform() {
    for (int stage = 1; stage <= stages; ++stage) {
        const int half = 1 << (stage - 1);
        const int span = 1 << stage;
        const auto& table = twiddles[stage - 1];
        for (int j = 0; j < half; ++j)
            for (int i = j; i < size; i += span) {
                const std::complex<double> t = table[j] * work[i + half];
                work[i + half] = work[i] - t;
                work[i] += t;
            }
    }
    stale = false;
}

}  // namespace Tintora
