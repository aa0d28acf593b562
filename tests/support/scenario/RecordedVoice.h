// A voice for the brushes that listen, without a microphone.
#pragma once

#include "Tintora/tools/brushes/voice/RVoiceBrush.h"

namespace test {

// A note of ordinary loudness with two overtones, in band 1 or above; band 0 is silence. Other tools hear nothing.
inline void SingTo(Tintora::RTool& tool, int band, std::uint16_t level = 90) {
    Tintora::VoiceSpectrum spectrum{};
    for (int overtone = 1; overtone <= 3; ++overtone) spectrum[band * overtone] = level / overtone;
    if (band > 0) spectrum[band - 1] = level / 4;
    if (auto* brush = dynamic_cast<Tintora::RVoiceBrush*>(&tool)) brush->Hear(spectrum);
}

}  // namespace test
