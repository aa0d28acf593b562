#pragma once

// Text to samples. The synthesiser and its voices are loaded by a Synthesize and given back to the system once no
// speech has been made for kSpeechKeptIdle: with four voices some 15 MiB, most of it pages of the voices' files, which
// would otherwise stay resident for good. Loading them again takes a few milliseconds.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Clock.h"

namespace platform {

struct Voice {
    enum class Gender { kNeuter, kMale, kFemale };

    const char* name = "";
    const char* model = "";  // What the synthesiser calls it.
    Gender gender = Gender::kNeuter;
    bool wantsTuning = false;
};

struct VoiceTuning {
    double pitch = 0;       // A note number: 60 is middle C.
    double rate = 0;        // Words a minute.
    double modulation = 0;  // 0 is a monotone, 100 the usual melody.
};

// One channel, in host order.
struct SpokenSound {
    int rate = 0;
    std::vector<std::int16_t> samples;
};

// The first is the default. Empty when speech is not installed.
std::span<const Voice> SpeechVoices();

// The voices are English: letters lose their accents, and what has no plain form becomes a space.
std::string ToSpeakableText(std::string_view utf8);

// Longer than the pause between two sentences of one reading.
inline constexpr Duration kSpeechKeptIdle = std::chrono::seconds(20);

// Takes a good part of the time that saying it would. Any thread may call this. No samples on failure.
SpokenSound Synthesize(std::string_view utf8, const Voice& voice, const std::optional<VoiceTuning>& tuning);

// Whether the synthesiser is loaded now.
bool SpeechLoaded();

}  // namespace platform
