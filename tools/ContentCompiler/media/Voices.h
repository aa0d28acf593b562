// The three sources of sound. Samples are mono, from -1 to 1.
#pragma once

#include <vector>

#include "tools/ContentCompiler/manifest/Node.h"

namespace content {

using Samples = std::vector<float>;

// The voice's own rate.
inline constexpr int kSpeechRate = 16000;

Samples Oscillate(const Node& layer, int rate);
Samples PlayNotes(const Node& layer, int rate);
Samples Speak(const Node& text);

// A frequency, or a list of them that is swept through evenly in pitch.
class Sweep {
public:
    explicit Sweep(const Node& frequencies);
    double At(double progress) const;

private:
    std::vector<double> mHertz;
};

}  // namespace content
