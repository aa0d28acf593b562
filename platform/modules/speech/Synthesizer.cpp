/*
 * Turns text into sound samples with Flite, in one of four voices. A call finds the model by name,
 * loads its voice on first use and keeps the pointer in a table for later calls. Both entry points
 * hold the same mutex throughout, because the table and Flite's own state are shared. An unknown
 * name, a voice that does not load or a failed synthesis returns early and leaves the sound as it
 * was.
 */
#include "platform/modules/speech/Synthesizer.h"

#include <flite/flite.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <utility>

extern "C" {
cst_voice* register_cmu_us_slt(const char*);
cst_voice* register_cmu_us_rms(const char*);
cst_voice* register_cmu_us_awb(const char*);
cst_voice* register_cmu_us_kal16(const char*);
void unregister_cmu_us_slt(cst_voice*);
void unregister_cmu_us_rms(cst_voice*);
void unregister_cmu_us_awb(cst_voice*);
void unregister_cmu_us_kal16(cst_voice*);
}

namespace {

constexpr double kRecordedWordsPerMinute = 165;
// How far the usual melody strays from the pitch, as a part of it.
constexpr double kUsualPitchSpread = 0.14;

struct Model {
    std::string_view name;
    cst_voice* (*load)(const char*);
    void (*unload)(cst_voice*);
};
constexpr Model kModels[] = {{"slt", register_cmu_us_slt, unregister_cmu_us_slt},
                             {"rms", register_cmu_us_rms, unregister_cmu_us_rms},
                             {"awb", register_cmu_us_awb, unregister_cmu_us_awb},
                             {"kal16", register_cmu_us_kal16, unregister_cmu_us_kal16}};

// Flite shares its lexicon and its voices between calls.
constinit std::mutex sFlite;
// Each model's voice once it has been loaded, in the order of kModels.
constinit cst_voice* sLoaded[std::size(kModels)] = {};

// The pitch counts semitones, with 69 at 440 Hz: 57 gives 440 * 2^-1 = 220 Hz. A modulation of 100
// then spreads the melody by 220 * 0.14 = 30.8 Hz, and 0 makes it flat. The stretch is the inverse
// of speed, so a rate of 330 words gives 0.5, half the length.
void Tune(cst_features* features, const platform::VoiceTuning& tuning) {
    const double hertz = 440 * std::exp2((tuning.pitch - 69) / 12);
    feat_set_float(features, "int_f0_target_mean", hertz);
    feat_set_float(features, "int_f0_target_stddev", hertz * kUsualPitchSpread * tuning.modulation / 100);
    feat_set_float(features, "duration_stretch", kRecordedWordsPerMinute / tuning.rate);
}

}  // namespace

void CrayoniaSynthesize(const char* ascii, const char* model, const platform::VoiceTuning* tuning,
                        platform::SpokenSound* sound) {
    const std::scoped_lock lock(sFlite);
    [[maybe_unused]] static const int started = flite_init();
    // Compares the text, since the name is a string_view. Without a match the result is the
    // table's size, which must be ruled out before it is used as an index.
    const auto found = std::ranges::find(kModels, model, &Model::name) - std::begin(kModels);
    if (found == std::ssize(kModels)) return;
    // A reference, so that loading fills the table itself. A failed load leaves null there, and
    // the next call tries again.
    cst_voice*& voice = sLoaded[found];
    if (!voice) voice = kModels[found].load(nullptr);
    if (!voice) return;

    // The utterance's own features hide the voice's, which so stay as they were for the next call.
    const std::unique_ptr<cst_utterance, decltype(&delete_utterance)> utterance(new_utterance(), delete_utterance);
    utt_set_input_text(utterance.get(), ascii);
    utt_init(utterance.get(), voice);
    if (tuning) Tune(utterance->features, *tuning);
    if (!utt_synth(utterance.get())) return;
    const cst_wave* const wave = utt_wave(utterance.get());
    sound->rate = wave->sample_rate;
    // Copied, because the wave belongs to the utterance and goes with it on return.
    sound->samples.assign(wave->samples, wave->samples + wave->num_samples);
}

void CrayoniaForgetVoices() {
    const std::scoped_lock lock(sFlite);
    // Each slot is emptied as its voice is unloaded, so no later call can find a freed one.
    for (std::size_t model = 0; model < std::size(kModels); ++model)
        if (cst_voice* const voice = std::exchange(sLoaded[model], nullptr)) kModels[model].unload(voice);
}
