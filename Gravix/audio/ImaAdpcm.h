/*
 * Turns IMA ADPCM codes into 16-bit samples, one channel at a time. Each code is a signed
 * difference from the sample before, scaled by a step that the same code then makes larger or
 * smaller. Sample and step index thus depend on all earlier codes, so a channel needs its own
 * decoder and its codes in stream order.
 */
#pragma once

// IMA ADPCM, which the engine's sounds and those of Flash movies share.

#include <algorithm>
#include <array>
#include <cstdint>

// The step sizes of the 89 step indexes.
inline constexpr int kImaLastStep = 88;
inline constexpr std::array<int, kImaLastStep + 1> kImaSteps{
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

// One channel's decoder. Codes have 2 to 5 bits, the top one the sign.
class ImaChannel {
public:
    ImaChannel() = default;
    // An index from outside is brought into 0 to 88, since decode() uses it on the tables
    // unchecked.
    ImaChannel(int sample, int stepIndex) : mSample(sample), mStepIndex(std::clamp(stepIndex, 0, kImaLastStep)) {}

    std::int16_t sample() const { return static_cast<std::int16_t>(mSample); }
    int stepIndex() const { return mStepIndex; }

    // From the initial state, code 7 adds 7 + 3 + 1 + 0 = 11 and moves the index from 0 to 8, so
    // the next step is 16.
    std::int16_t decode(unsigned code, int codeBits = 4) {
        if (codeBits == 4) {
            mSample = std::clamp(mSample + kDeltas[mStepIndex][code & 0x0F], -32768, 32767);
            mStepIndex = std::clamp(mStepIndex + kIndexChanges[2][code & 7], 0, kImaLastStep);
            return sample();
        }
        const unsigned signMask = 1U << (codeBits - 1);
        int step = kImaSteps[mStepIndex];
        int difference = 0;
        for (unsigned bit = signMask >> 1; bit != 0; bit >>= 1, step >>= 1)
            if (code & bit) difference += step;
        // The loop has halved the step once per magnitude bit, and the rest is added whatever the
        // code. With 3 bits, step 16 and code 3 this makes 16 + 8 + 4 = 28.
        difference += step;
        mSample = std::clamp(code & signMask ? mSample - difference : mSample + difference, -32768, 32767);
        mStepIndex = std::clamp(mStepIndex + kIndexChanges[codeBits - 2][code & (signMask - 1)], 0, kImaLastStep);
        return sample();
    }

private:
    // The row is codeBits - 2 and the column the code without its sign.
    static constexpr int kIndexChanges[4][16] = {{-1, 2},
                                                 {-1, -1, 2, 4},
                                                 {-1, -1, -1, -1, 2, 4, 6, 8},
                                                 {-1, -1, -1, -1, -1, -1, -1, -1, 1, 2, 4, 6, 8, 10, 13, 16}};

    // What each 4-bit code adds at each step index, worked out once rather than for every sample.
    static constexpr auto kDeltas = [] {
        std::array<std::array<int, 16>, kImaLastStep + 1> deltas{};
        for (int index = 0; index <= kImaLastStep; ++index) {
            const int step = kImaSteps[index];
            for (int code = 0; code < 16; ++code) {
                // Each part is cut to a whole number by itself, as in decode()'s loop: step 7 and
                // code 7 give 11, where one division of 7 * 15 by 8 would give 13.
                const int difference =
                    (code & 4 ? step : 0) + (code & 2 ? step >> 1 : 0) + (code & 1 ? step >> 2 : 0) + (step >> 3);
                deltas[index][code] = code & 8 ? -difference : difference;
            }
        }
        return deltas;
    }();

    int mSample = 0;
    int mStepIndex = 0;
};
