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
    SpectrumFFT(int size, int sampleRate) { Init(size, sampleRate); }

    // Builds the tables for `size` samples and forgets what was heard.
    void Init(int size, int sampleRate);
    // Lets the tables go; Init builds them again.
    void Free();

    int Size() const { return size; }
    int SampleRate() const { return sampleRate; }
    // True from new samples until the next transform.
    bool IsStale() const { return stale; }

    // Moves the history on by the samples, when there are no more than N of them.
    void AddSamples(std::span<const std::int16_t> samples);
    void Transform();
    // Of the last transform.
    std::span<const std::complex<double>> Bins() const { return work; }
    double Scale() const { return scale; }

private:
    bool stale = true;
    int size = 0;
    int sampleRate = 0;
    int stages = 0;
    double scale = 0;
    std::vector<std::uint16_t> bitReverse;
    std::vector<std::complex<double>> work;
    std::vector<std::vector<std::complex<double>>> twiddles;  // One table per stage, from the first.
    std::vector<double> history;                              // Oldest first.
};

}  // namespace Tintora
