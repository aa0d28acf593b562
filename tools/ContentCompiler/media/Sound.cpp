/*
 * Renders a sound recipe to 16-bit mono samples and packs them for the engine. RenderLayer works
 * through the tree of layers from the inside out: each one mixes its sources and inner layers,
 * then filters, shapes and repeats the result. RenderSound picks the sample rate first, because
 * every later step counts in samples. It closes a loop before levelling, so the gain is measured
 * on exactly the samples that are kept.
 */
#include "tools/ContentCompiler/media/Sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Gravix/audio/waves/waveObj.h"
#include "platform/base/BigEndian.h"
#include "tools/ContentCompiler/media/Voices.h"

namespace content {
namespace {

constexpr int kEffectRate = 22050;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kLoudnessWindow = 0.1;
constexpr double kLoudness = 0.14;  // RMS of the loudest window
constexpr double kLoudestPeak = 0.85;
constexpr double kLoopOverlap = 0.04;
// The player loops at multiples of 16 frames of its output, which runs at twice the effects' rate.
constexpr std::size_t kLoopGrain = 8;

// Speak takes no rate, so one spoken layer at any depth puts the whole recipe at the voice's rate.
bool HasSpeech(const Node& layer) {
    return layer["say"] || std::ranges::any_of(layer["layers"].Items(), HasSpeech);
}

std::size_t SampleCount(double seconds, int rate) {
    return static_cast<std::size_t>(std::max(0.0, seconds) * rate);
}

// The mix grows with silence where needed and keeps its length otherwise, so layers of unequal
// length can be added in any order.
void MixInto(Samples& mix, const Samples& samples, std::size_t start) {
    mix.resize(std::max(mix.size(), start + samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i) mix[start + i] += samples[i];
}

// Two one-pole stages in a row.
void Filter(Samples& samples, const Node& cutoff, bool keepLow, int rate) {
    if (!cutoff) return;
    const Sweep hertz(cutoff);
    for (int stage = 0; stage < 2; ++stage) {
        double low = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double progress = static_cast<double>(i) / static_cast<double>(samples.size());
            // The share of the difference taken up per sample: a cutoff of 1000 Hz at 22050 gives
            // 1 - exp(-0.285), about 0.25. It stays between 0 and 1 for any positive cutoff, so
            // the filter cannot run away.
            low += (samples[i] - low) * (1 - std::exp(-kTurn * hertz.At(progress) / rate));
            samples[i] = static_cast<float>(keepLow ? low : samples[i] - low);
        }
    }
}

void Shape(Samples& samples, const Node& layer, int rate, bool loops) {
    // A sound must start and end at rest; a loop's ends are blended instead.
    const double attack = layer["attack"].Number(loops ? 0 : 0.003);
    const double release = layer["release"].Number(loops ? 0 : 0.015);
    const double decay = layer["decay"].Number(0);
    const double gain = layer["gain"].Number(1);
    const std::vector<double> tremolo = layer["tremolo"] ? layer["tremolo"].Numbers(2) : std::vector<double>{0, 0};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / rate;
        const double left = static_cast<double>(samples.size() - 1 - i) / rate;
        // Tremolo is [hertz, depth]. With a depth of 0.5 the level starts at 1, dips to 0.5 and
        // comes back.
        double level = gain * (1 - tremolo[1] * (1 - std::cos(kTurn * tremolo[0] * time)) / 2);
        // With an attack or release of 0 the test fails, which also avoids dividing by zero.
        if (time < attack) level *= time / attack;
        if (left < release) level *= left / release;
        // After "decay" seconds the level is down to 1/e, about 0.37.
        if (decay > 0) level *= std::exp(-time / decay);
        samples[i] *= static_cast<float>(level);
    }
}

Samples RenderLayer(const Node& layer, int rate, bool loops) {
    Samples samples;
    if (layer["wave"]) MixInto(samples, Oscillate(layer, rate), 0);
    if (layer["notes"]) MixInto(samples, PlayNotes(layer, rate), 0);
    if (layer["say"]) MixInto(samples, Speak(layer["say"]), 0);
    for (const Node& inner : layer["layers"].Items()) MixInto(samples, RenderLayer(inner, rate, loops), 0);
    if (samples.empty()) layer.Fail(R"(needs "wave", "notes", "say" or "layers")");

    // Filters run before the envelope, whose fades must have the last word on the first and last
    // samples.
    Filter(samples, layer["lowpass"], true, rate);
    Filter(samples, layer["highpass"], false, rate);
    const int repeats = layer["repeat"].Int(1);
    // A repeated or delayed layer begins or ends inside the loop, where nothing blends its ends,
    // so it keeps the default fades.
    Shape(samples, layer, rate, loops && repeats == 1 && !layer["start"]);

    const std::size_t start = SampleCount(layer["start"].Number(0), rate);
    const std::size_t every = layer["every"] ? SampleCount(layer["every"].Number(), rate) : samples.size();
    // In a loop the pause after the last repeat is part of the rhythm. Four repeats every 0.5 s at
    // 22050 reserve 44100 samples, however short the sound is.
    Samples placed(layer["every"] && loops ? start + every * repeats : 0);
    for (int i = 0; i < repeats; ++i) MixInto(placed, samples, start + every * i);
    return placed;
}

// Fades the end into the start, so that the first sample follows the last.
void CloseLoop(Samples& samples, int rate) {
    // Short loops give up at most a quarter. Of 10000 samples at 22050, 882 overlap, and the
    // remaining 9118 round down to 9112, a multiple of 8.
    const std::size_t overlap = std::min(SampleCount(kLoopOverlap, rate), samples.size() / 4);
    const std::size_t length = (samples.size() - overlap) / kLoopGrain * kLoopGrain;
    for (std::size_t i = 0; i < overlap; ++i) {
        // The first sample becomes samples[length], the natural successor of the last one kept;
        // from there the blend moves over to the original start.
        samples[i] = std::lerp(samples[length + i], samples[i], static_cast<float>(i) / static_cast<float>(overlap));
    }
    samples.resize(length);
}

// The loudest window sets the gain unless that would push the peak past kLoudestPeak. "level" is
// in decibels: 6 raises the wanted RMS from 0.14 to about 0.28.
double LevellingGain(const Samples& samples, const Node& recipe, int rate) {
    const std::size_t window = SampleCount(kLoudnessWindow, rate);
    double peak = 0;
    double energy = 0;
    double mostEnergy = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        peak = std::max<double>(peak, std::abs(samples[i]));
        energy += samples[i] * samples[i];
        // Dropping the sample that leaves the window keeps a running sum, so each window costs one
        // step.
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        mostEnergy = std::max(mostEnergy, energy);
    }
    // This also catches an empty mix, and keeps the divisions below away from zero.
    if (peak == 0) recipe.Fail("is silent");
    const double wanted = kLoudness * std::pow(10, recipe["level"].Number(0) / 20);
    return std::min(wanted / std::sqrt(mostEnergy / static_cast<double>(window)), kLoudestPeak / peak);
}

}  // namespace

Sound RenderSound(const Node& recipe) {
    Sound sound{HasSpeech(recipe) ? kSpeechRate : kEffectRate, {}, recipe["loop"].Bool()};
    Samples mix = RenderLayer(recipe, sound.rate, sound.loops);
    if (sound.loops) CloseLoop(mix, sound.rate);
    // The peak is at most 0.85 * 32767, about 27852, so rounding cannot overflow 16 bits.
    const double gain = LevellingGain(mix, recipe, sound.rate) * std::numeric_limits<std::int16_t>::max();
    for (const float sample : mix) sound.samples.push_back(static_cast<std::int16_t>(std::lround(sample * gain)));
    return sound;
}

Bytes EncodeSound(const Sound& sound) {
    constexpr int kBitsPerSample = 16;
    const auto frames = static_cast<std::uint32_t>(sound.samples.size());
    Bytes data = waveMakeHead({.sampleRate = sound.rate,
                               .frameCount = frames,
                               .bitsPerSample = kBitsPerSample,
                               .channels = 1,
                               .loopCount = sound.loops ? waveHeader::kEndless : 0,
                               .loopEnd = sound.loops ? frames : 0},
                              sound.samples.size() * sizeof(std::int16_t));
    platform::BigEndianWriter out(data);
    for (const std::int16_t sample : sound.samples) out.U16(sample);
    return data;
}

}  // namespace content
