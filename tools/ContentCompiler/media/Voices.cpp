/*
 * Produces raw samples in three ways: computed waveforms and noise, notes played by FluidSynth
 * from a sound font, and speech from the flite program. The first two work at the caller's rate,
 * while speech comes at the voice's own. Sweep turns notes or frequencies into a curve over
 * progress from 0 to 1, and KeyOf reads note names for both Sweep and PlayNotes.
 */
#include "tools/ContentCompiler/media/Voices.h"

#include <fluidsynth.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>

#include "platform/system/Programs.h"
#include "tools/ContentCompiler/manifest/Files.h"
#include "tools/ContentCompiler/media/Random.h"

namespace content {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr int kSemitones = 12;
constexpr int kConcertKey = 69;
constexpr double kConcertPitch = 440;
constexpr double kLongestLayer = 120;

// "C4" is 60; a plain number is itself.
int KeyOf(const QString& note, const Node& source) {
    const QRegularExpressionMatch match = QRegularExpression(R"(^(?:([A-G])([#b]?)(\d)|(\d+))$)").match(note);
    if (!match.hasMatch()) source.Fail("has a strange note: " + note);
    if (!match.captured(4).isEmpty()) return match.captured(4).toInt();
    // The letter's position in the string is its distance from C in semitones, with the spaces
    // standing for the black keys. "A4" gives 5 * 12 + 9 = 69, the concert key, and "Bb3" gives 48
    // + 11 - 1 = 58.
    const auto step = static_cast<int>(QString("C D EF G A B").indexOf(match.captured(1)));
    const int accidental = match.captured(2) == "#" ? 1 : match.captured(2) == "b" ? -1 : 0;
    return (match.captured(3).toInt() + 1) * kSemitones + step + accidental;
}

using Waveform = double (*)(double phase);

// The functions take a phase in radians that may grow without limit. Noise has no phase, so
// Oscillate deals with it before it calls this.
Waveform WaveformOf(const Node& wave) {
    // Square and saw keep their first few harmonics only: the rest would be harsh, and would alias.
    const QString name = wave.Text();
    if (name == "sine") return [](double p) { return std::sin(p); };
    // The arcsine spans a quarter turn either way, so 4 / kTurn brings it to -1 to 1.
    if (name == "triangle") return [](double p) { return std::asin(std::sin(p)) * 4 / kTurn; };
    if (name == "square") {
        return [](double p) { return std::sin(p) + std::sin(3 * p) / 3 + std::sin(5 * p) / 5 + std::sin(7 * p) / 7; };
    }
    if (name != "saw") wave.Fail("must be sine, triangle, square, saw or noise");
    return [](double p) {
        double sum = 0;
        for (int harmonic = 1; harmonic <= 6; ++harmonic) sum += std::sin(harmonic * p) / harmonic;
        // The full series would peak at a quarter turn, hence the same factor as for the triangle.
        return sum * 4 / kTurn;
    };
}

// One FluidSynth instance that plays on channel 0. Choose must come before Play. Each Play appends
// to the samples, and notes released by one call go on fading in the next.
class Synthesizer {
public:
    explicit Synthesizer(int rate) : mRate(rate) {
        // The first synthesizer fills the library's global tables, unguarded.
        static std::mutex startUp;
        std::unique_lock lock(startUp);
        // It warns that it cannot pin the samples in memory.
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        // The settings must be complete before the synthesizer is created from them.
        fluid_settings_setnum(mSettings.get(), "synth.sample-rate", rate);
        // Loads the samples of the chosen instrument instead of the whole font.
        fluid_settings_setint(mSettings.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(mSettings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(mSettings.get(), "synth.reverb.active", 0);
        mSynth.reset(new_fluid_synth(mSettings.get()));
        // Loading the font is slow and needs no guard, so other threads may start meanwhile.
        lock.unlock();
        // A synthesizer that could not be created ends in the same error as a missing font.
        mFont = mSynth ? fluid_synth_sfload(mSynth.get(), kSoundFont, 0) : FLUID_FAILED;
        if (mFont == FLUID_FAILED) throw ContentError(QString("cannot load ") + kSoundFont);
    }

    void Choose(const Node& instrument) {
        const bool drums = instrument.Text("") == "drums";
        // Without an instrument this is program 0 of bank 0; drums are program 0 of their own
        // bank.
        const int program = drums || !instrument ? 0 : instrument.IntIn(0, 127);
        fluid_synth_program_select(mSynth.get(), 0, mFont, drums ? kDrumBank : 0, program);
    }

    void Play(const std::vector<int>& keys, double seconds, Samples& samples) {
        for (const int key : keys) fluid_synth_noteon(mSynth.get(), 0, key, kVelocity);
        // Fractions of a sample are dropped: 0.15 s at 22050 is 3307 samples.
        const auto count = static_cast<int>(seconds * mRate);
        Samples left(count);
        Samples right(count);
        fluid_synth_write_float(mSynth.get(), count, left.data(), 0, 1, right.data(), 0, 1);
        for (int i = 0; i < count; ++i) samples.push_back((left[i] + right[i]) * kMakeUpGain);
        // Releasing after the rendering leaves the fade to the next call, so notes overlap
        // slightly instead of being cut. Empty keys render only such fades, or silence.
        for (const int key : keys) fluid_synth_noteoff(mSynth.get(), 0, key);
    }

private:
    static constexpr char kSoundFont[] = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
    static constexpr int kDrumBank = 128;
    static constexpr int kVelocity = 100;
    // Brings notes to about the level of an oscillator.
    static constexpr float kMakeUpGain = 8;

    int mRate = 0;
    int mFont = FLUID_FAILED;
    // Must be declared before mSynth: members are destroyed in reverse, and the synthesizer has to
    // go before its settings.
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> mSettings{new_fluid_settings(),
                                                                             delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> mSynth{nullptr, delete_fluid_synth};
};

}  // namespace

Sweep::Sweep(const Node& frequencies) {
    for (const Node& item : frequencies.Items()) {
        // Text is a note and a number is hertz, so "60" means middle C, about 261.6 Hz, while 60
        // means 60 Hz.
        const double hertz =
            item.IsText() ? kConcertPitch * std::exp2(double(KeyOf(item.Text(), item) - kConcertKey) / kSemitones)
                          : item.Number();
        // At divides by these values and takes powers of their ratios, which needs them positive.
        if (hertz <= 0) item.Fail("must be above 0");
        mHertz.push_back(hertz);
    }
    if (mHertz.empty()) frequencies.Fail("is missing");
}

// The frequencies are spaced evenly over the progress, and between two of them the ratio is
// constant. For 220 and 880, halfway gives 220 * 4^0.5 = 440, one octave from each. Progress must
// not be negative.
double Sweep::At(double progress) const {
    const double place = progress * static_cast<double>(mHertz.size() - 1);
    const auto from = static_cast<std::size_t>(place);
    // Covers both a single frequency and a progress of 1, where no next entry exists.
    if (from + 1 >= mHertz.size()) return mHertz.back();
    return mHertz[from] * std::pow(mHertz[from + 1] / mHertz[from], place - static_cast<double>(from));
}

Samples Oscillate(const Node& layer, int rate) {
    const double length = layer["length"].Number();
    if (length <= 0 || length > kLongestLayer) layer["length"].Fail("must be a number of seconds");
    Samples samples(static_cast<std::size_t>(length * rate));
    if (layer["wave"].Text() == "noise") {
        const int seed = layer["seed"].Int(0);
        // Each value depends only on its index and the seed, so a layer is the same in every
        // build. The range 0 to 1 is stretched to -1 to 1.
        for (std::uint32_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(NoiseAt(i, 0, seed) * 2 - 1);
        return samples;
    }

    const Waveform waveform = WaveformOf(layer["wave"]);
    const Sweep pitch(layer["pitch"]);
    const std::vector<double> vibrato = layer["vibrato"] ? layer["vibrato"].Numbers(2) : std::vector<double>{0, 0};
    // The phase is summed step by step, because computing it from the time would make the wave
    // jump whenever the pitch changes.
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / rate;
        samples[i] = static_cast<float>(waveform(phase));
        // Vibrato is [hertz, semitones]: a depth of 0.5 bends the frequency by a factor between
        // about 0.972 and 1.029.
        const double bend = std::exp2(vibrato[1] * std::sin(kTurn * vibrato[0] * time) / kSemitones);
        // At 441 Hz and a rate of 22050 this adds a fiftieth of a turn per sample.
        phase += kTurn * pitch.At(time / length) * bend / rate;
    }
    return samples;
}

// Words are notes joined by "+", with an optional length in beats after ":". "C4+E4:2" holds two
// keys for 0.3 s at the default beat, and "-" is a rest.
Samples PlayNotes(const Node& layer, int rate) {
    Synthesizer synthesizer(rate);
    synthesizer.Choose(layer["instrument"]);
    const double beat = layer["beat"].Number(0.15);
    Samples samples;
    for (const QString& word : layer["notes"].Text().split(' ', Qt::SkipEmptyParts)) {
        const double beats = word.contains(':') ? word.section(':', 1).toDouble() : 1;
        // A length that is not a number reads as 0, so it is refused here as well.
        if (beats * beat <= 0) layer["notes"].Fail("has a strange length: " + word);
        std::vector<int> keys;
        for (const QString& note : word.section(':', 0, 0).split('+')) {
            if (note != "-") keys.push_back(KeyOf(note, layer["notes"]));
        }
        synthesizer.Play(keys, beats * beat, samples);
    }
    // Without keys this renders the fading of the last notes, which would otherwise break off.
    synthesizer.Play({}, std::max(0.0, layer["tail"].Number(0.3)), samples);
    return samples;
}

Samples Speak(const Node& text) {
    // A process for each text: the library draws on the shared random generator, so threads would not repeat.
    const QTemporaryDir folder;
    const QString words = folder.filePath("words.txt");
    const QString sound = folder.filePath("sound.wav");
    WriteFileIfChanged(words, text.Text().toUtf8());
    if (platform::RunProgram("flite", {"-voice", "slt", "-f", words.toStdString(), "-o", sound.toStdString()}) != 0)
        text.Fail("cannot be spoken");

    // The samples follow the header as 16-bit little-endian values; the loop ignores an odd byte
    // at the end.
    constexpr qsizetype kWaveHeaderSize = 44;
    const QByteArray data = ReadFile(sound);
    Samples samples;
    for (qsizetype at = kWaveHeaderSize; at + 1 < data.size(); at += 2) {
        samples.push_back(static_cast<float>(qFromLittleEndian<qint16>(data.constData() + at)) / 32768);
    }
    return samples;
}

}  // namespace content
