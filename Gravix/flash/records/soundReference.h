#pragma once

#include <vector>

#include "Gravix/flash/streams/stream.h"

namespace swf {

// Which sound to start or stop, and how. Places in a sound count frames at 44100 a second, whatever its rate.
struct soundReference {
    static constexpr int kPointRate = 44100;

    enum flag : unsigned {
        kHasInPoint = 0x01,
        kHasOutPoint = 0x02,
        kHasLoops = 0x04,
        kHasEnvelope = 0x08,
        kNoMultiple = 0x10,
        kStop = 0x20,
    };

    struct envelopePoint {
        std::uint32_t position = 0;
        int leftLevel = 0;  // Full at 32768.
        int rightLevel = 0;
    };

    int soundId = 0;  // 0 names no sound, and nothing follows it in the file.
    unsigned flags = 0;
    std::uint32_t inPoint = 0;
    std::uint32_t outPoint = 0;
    int loopCount = 0;
    std::vector<envelopePoint> envelope;

    static soundReference read(stream& in);
    void write(stream& out) const;
};

}  // namespace swf
