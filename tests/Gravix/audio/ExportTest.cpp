/*
 * Exports sounds to AIFF and WAV files and checks them with ffprobe, ffmpeg and sox, so that other
 * programs judge what was written. The AudioExport tests run between audioInit and audioTerminate
 * and write to one output path in the fixture's temporary folder. They go through
 * audioExportHandle or audioExportFile, except one that drives GXExportPlayer directly with a
 * source that fails. The last two tests need no such setup: one asks a stopped FileOutputUnit and
 * its track sources for properties and data, the other turns stream descriptions into
 * SoundComponentData and back.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <iterator>
#include <string>

#include "Gravix/Sources/OS/files/tFilePath.h"
#include "Gravix/audio/audio.h"
#include "Gravix/audio/audioExport.h"
#include "Gravix/audio/export/FileOutputUnit.h"
#include "Gravix/audio/export/TrackSource.h"
#include "Gravix/audio/foundation/AU.h"
#include "Gravix/audio/sources/AULimitedSource.h"
#include "platform/audio/SoundFile.h"
#include "tests/support/Folders.h"
#include "tests/support/Programs.h"
#include "tests/support/SoundFiles.h"
#include "tests/support/Sounds.h"

namespace {

using namespace test;

// The count of frames in a WAV file's 'fact' chunk, which tells where block-coded sound ends; -1 without one.
std::int64_t WaveFactFrames(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const auto little = [&](std::size_t at) {
        std::uint32_t value = 0;
        // Builds the value from the highest byte down. Without the cast, a byte of 0x80 or more
        // would be sign-extended where char is signed and spoil the bits above it.
        for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
        return value;
    };
    // Chunks start after the 12 bytes of RIFF, size and WAVE. Each has an 8-byte header and a body
    // padded to an even length: a size of 5 advances by 8 + 6, a size of 4 by 8 + 4.
    for (std::size_t at = 12; at + 8 <= bytes.size(); at += 8 + ((little(at + 4) + 1) & ~1U))
        if (bytes.compare(at, 4, "fact") == 0 && at + 12 <= bytes.size()) return little(at + 8);
    return -1;
}

class AudioExport : public testing::Test {
protected:
    void SetUp() override {
        platform::UseTestClock();
        ASSERT_EQ(audioInit(), kNoError);
    }
    void TearDown() override { audioTerminate(); }

    Status Export(const SoundRecipe& recipe, FourCC compression, GXExportProgressProc progress = {}) {
        const OwnedHandle data = memMakeHandle(recipe.Build());
        return audioExportHandle(data.get(), mOutput, "AIFF"_cc, compression, std::move(progress));
    }

    static std::string Probe(const std::filesystem::path& file) {
        return RunProgram("ffprobe", {"-v", "error", "-show_entries", "stream=codec_name,sample_rate,channels", "-of",
                                      "csv=p=0", file})
            .output;
    }
    // The samples as another program reads them, from -1 to 1. This sox reads no compressed AIFF-C.
    std::vector<float> Samples(const std::filesystem::path& file, bool compressed = false) const {
        const std::filesystem::path raw = mFolder / "samples.f32";
        // Removes the last call's samples, so a program that fails cannot leave old ones to be
        // read as new.
        std::filesystem::remove(raw);
        if (compressed)
            EXPECT_EQ(RunProgram("ffmpeg", {"-v", "error", "-i", file, "-f", "f32le", raw}).exitStatus, 0);
        else
            EXPECT_EQ(RunProgram("sox", {file, "-t", "f32", "-e", "floating-point", raw}).exitStatus, 0);
        std::ifstream in(raw, std::ios::binary);
        // Throws if the program wrote no file, which fails the test even though the exit status
        // above is only an EXPECT.
        std::vector<float> samples(std::filesystem::file_size(raw) / sizeof(float));
        in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
        return samples;
    }

    TemporaryFolder mFolder;
    std::filesystem::path mOutput = mFolder / "out.aiff";
};

TEST_F(AudioExport, EverySoundIsWrittenWholeAtItsOwnRateInTheAskedCompression) {
    const struct {
        FourCC compression;
        const char* probe;
        // The largest error allowed at one sample, on a scale from -1 to 1: one 16-bit step for
        // plain samples, more for the lossy codes.
        double tolerance;
        std::size_t settled;  // ADPCM takes its first block to find the step.
    } kCases[] = {
        {platform::kNativeCompression, "pcm_s16be,22050,1\n", 1.0 / 32768, 0},
        {"ulaw"_cc, "pcm_mulaw,22050,1\n", 0.02, 0},
        {"ima4"_cc, "adpcm_ima_qt,22050,1\n", 0.05, 64},
    };
    const SoundRecipe tone = Tone(11025, 22050);
    for (const auto& row : kCases) {
        SCOPED_TRACE(platform::FourCCToText(row.compression));
        ASSERT_EQ(Export(tone, row.compression), kNoError);
        EXPECT_EQ(Probe(mOutput), row.probe);
        const std::vector<float> samples = Samples(mOutput, row.compression != platform::kNativeCompression);
        // Every frame, the last ones too; ima4 fills its last block of 64.
        ASSERT_GE(samples.size(), 11025U);
        // 11025 frames fill 172 blocks of 64 and part of another, so 173 * 64 = 11072 is the most
        // ima4 may give.
        ASSERT_LE(samples.size(), row.compression == "ima4"_cc ? 11072U : 11025U);
        double worst = 0;
        for (std::size_t i = row.settled; i < 11025; ++i)
            worst = std::max(worst, std::abs(samples[i] - ToneAt(static_cast<double>(i), 22050)));
        EXPECT_LE(worst, row.tolerance);
    }
}

// Every frame of every sound reaches the file, the last ones too, at the sound's own rate where it divides the
// output rate; a plain file gives back each sample as it was, in the sound's own 8 or 16 bits.
TEST_F(AudioExport, ASoundFileOfAnyShapeReachesEveryKindOfFileWhole) {
    const struct {
        FourCC fileType;
        FourCC compression;
        const char* extension;
    } kKinds[] = {
        {"AIFF"_cc, platform::kNativeCompression, "aiff"},
        {"WAVE"_cc, platform::kNativeCompression, "wav"},
        {"AIFF"_cc, "ulaw"_cc, "aiff"},
        {"WAVE"_cc, "alaw"_cc, "wav"},
        {"AIFF"_cc, "ima4"_cc, "aiff"},
        {"WAVE"_cc, "ima4"_cc, "wav"},
    };
    for (const SoundFileShape& shape : SoundFileShapes()) {
        if (shape.looped) continue;
        SCOPED_TRACE(Describe(shape));
        const std::filesystem::path source = mFolder / (std::string("source.") + shape.container);
        MakeSoundFile(source, shape);
        // The source goes first and is read in the same way as the exports: read[0] is the source,
        // and read[i + 1] belongs to kKinds[i].
        std::vector<std::filesystem::path> files{source};
        for (const auto& kind : kKinds) {
            // Compression and extension together differ for each row, so no export overwrites
            // another of the same shape; the next shape uses the same names again.
            files.push_back(mFolder / (platform::FourCCToText(kind.compression) + "." + kind.extension));
            ASSERT_EQ(audioExportFile(tFilePath(source), files.back(), kind.fileType, kind.compression), kNoError);
        }
        const std::vector<ReadSound> read = ReadSounds(files);
        const std::vector<float>& heard = read[0].samples;
        ASSERT_EQ(read[0].Frames(), shape.frames);
        const bool resampled = shape.rate > 44100;
        for (std::size_t i = 0; i < std::size(kKinds); ++i) {
            const auto& kind = kKinds[i];
            const ReadSound& sound = read[i + 1];
            SCOPED_TRACE(platform::FourCCToText(kind.compression) + " in " + kind.extension);
            const bool plain = kind.compression == platform::kNativeCompression;
            const bool wave = kind.fileType == "WAVE"_cc;
            EXPECT_EQ(sound.rate, resampled ? 44100 : shape.rate);
            EXPECT_EQ(sound.channels, shape.channels);
            if (plain) {
                // Eight-bit samples are unsigned in WAV and signed in AIFF; 16-bit ones are
                // little-endian in WAV and big-endian in AIFF. A shape of any width but 8 is
                // expected as 16 bits.
                EXPECT_EQ(sound.codec, shape.bits == 8 ? (wave ? "pcm_u8" : "pcm_s8")
                                       : wave          ? "pcm_s16le"
                                                       : "pcm_s16be");
            }
            // Halving is right for 88200 Hz brought down to 44100; a shape at another rate above
            // 44100 would need its own ratio here.
            const std::int64_t frames = resampled ? shape.frames / 2 : shape.frames;
            // IMA ADPCM fills its last block: of 64 frames in an AIFF file; in a WAV file of a size of its own, whose
            // 'fact' chunk still counts the sound's frames alone.
            if (kind.compression == "ima4"_cc) {
                EXPECT_GE(sound.Frames(), frames);
                if (wave)
                    EXPECT_EQ(WaveFactFrames(files[i + 1]), frames);
                else
                    EXPECT_LT(sound.Frames(), frames + 64);
                continue;
            }
            if (resampled) {
                EXPECT_NEAR(static_cast<double>(sound.Frames()), static_cast<double>(frames), 1);
                continue;
            }
            ASSERT_EQ(sound.Frames(), shape.frames);
            if (plain) {
                EXPECT_EQ(sound.samples, heard) << "sample for sample";
                continue;
            }
            double worst = 0;
            for (std::size_t s = 0; s < heard.size(); ++s)
                worst = std::max(worst, static_cast<double>(std::abs(sound.samples[s] - heard[s])));
            // Only ulaw and alaw get here. Near full scale their steps are 1024 of 32768, so
            // rounding alone can be off by 512 / 32768, about 0.016.
            EXPECT_LE(worst, 0.03);
        }
    }

    // Wider samples and more channels than a file of the program's own takes come down to 16 bits and two channels.
    const std::filesystem::path wide = mFolder / "wide.wav";
    // In sox, 1000s is a length of 1000 samples, not seconds, which is the frame count expected
    // below.
    ASSERT_EQ(RunProgram("sox", {"-r", "44100", "-c", "6", "-n", "-b", "24", wide, "synth", "1000s", "sine", "300"})
                  .exitStatus,
              0);
    ASSERT_EQ(audioExportFile(tFilePath(wide), mOutput, "AIFF"_cc, platform::kNativeCompression), kNoError);
    const ReadSound narrowed = ReadSounds({mOutput}).at(0);
    EXPECT_EQ(narrowed.codec, "pcm_s16be");
    EXPECT_EQ(narrowed.channels, 2);
    EXPECT_EQ(narrowed.Frames(), 1000);
}

TEST_F(AudioExport, ProgressIsToldInOrderAndACancelLeavesNoFile) {
    std::vector<std::pair<GXExportPhase, double>> told;
    ASSERT_EQ(Export(Tone(44100, 44100), platform::kNativeCompression,
                     [&](GXExportPhase phase, double fraction) {
                         told.emplace_back(phase, fraction);
                         return false;
                     }),
              kNoError);
    ASSERT_GT(told.size(), 80U);
    EXPECT_EQ(told.front(), std::pair(GXExportPhase::kStart, 0.0));
    EXPECT_EQ(told.back(), std::pair(GXExportPhase::kEnd, 1.0));
    EXPECT_TRUE(std::ranges::is_sorted(told, {}, [](const auto& entry) { return entry.second; }));

    for (const GXExportPhase cancelAt : {GXExportPhase::kStart, GXExportPhase::kProgress}) {
        // Clears what an earlier export left, so that a file found below can only come from the
        // cancelled one.
        std::filesystem::remove(mOutput);
        // A cancel in the middle comes on the tenth slice.
        int calls = 0;
        const int cancelOn = cancelAt == GXExportPhase::kStart ? 1 : 10;
        // The count moves only in the chosen phase, as && skips ++calls in the others: the first
        // kStart call or the tenth kProgress call returns true, which cancels.
        EXPECT_EQ(Export(Tone(44100, 44100), platform::kNativeCompression,
                         [&](GXExportPhase phase, double) { return phase == cancelAt && ++calls == cancelOn; }),
                  -88);
        EXPECT_EQ(audioGetLastError(), -88);
        EXPECT_FALSE(std::filesystem::exists(mOutput));
    }
}

TEST_F(AudioExport, WhatCannotBeExportedGivesItsCodeAndNoFile) {
    SoundRecipe midi = SteadySound(100);
    Bytes notWave = midi.Build();
    // Spoils the last letter of the four at offset 8 and leaves every other byte as built, so that
    // tag alone causes the refusal.
    notWave[11] = 'I';  // 'WAVI'
    const OwnedHandle foreign = memMakeHandle(notWave);
    EXPECT_EQ(audioExportHandle(foreign.get(), mOutput, "AIFF"_cc, platform::kNativeCompression), kAudioNotASound);
    EXPECT_EQ(audioGetLastError(), kAudioNotASound);

    const std::filesystem::path garbage = mFolder / "noise.aiff";
    // The temporary stream closes at the end of the statement, so all 5000 bytes are written
    // before the export opens the file. The .aiff name must not help: the content decides.
    std::ofstream(garbage) << std::string(5000, 'x');
    EXPECT_EQ(audioExportFile(tFilePath(garbage), mOutput, "AIFF"_cc, platform::kNativeCompression),
              kAudioUnsupportedFormat);

    EXPECT_NE(audioExportFile(tFilePath(mFolder / "missing.aiff"), mOutput, "AIFF"_cc, platform::kNativeCompression),
              kNoError);
    // Covers all three refusals at once, as nothing in between removes the output.
    EXPECT_FALSE(std::filesystem::exists(mOutput));
}

TEST_F(AudioExport, ASoundWithoutFramesGivesAFileWithoutSamples) {
    ASSERT_EQ(Export(SteadySound(0), platform::kNativeCompression), kNoError);
    EXPECT_EQ(Probe(mOutput), "pcm_s16be,44100,1\n");
    EXPECT_TRUE(Samples(mOutput, true).empty());
}

// A header that claims three thousand million frames once left a 6 GB file whose sizes had wrapped, after 37 s.
TEST_F(AudioExport, ASoundLongerThanAFileCanHoldIsRefusedBeforeAnythingIsWritten) {
    SoundRecipe damaged = SteadySound(1000);
    // At 2 bytes a frame this makes 6,000,000,000 bytes, more than the 4,294,967,295 a 32-bit size
    // can hold, while the count itself still fits in 32 bits.
    damaged.frames = 3'000'000'000U;
    EXPECT_EQ(Export(damaged, platform::kNativeCompression), kAudioFailed);
    EXPECT_FALSE(std::filesystem::exists(mOutput));
}

TEST_F(AudioExport, AFailureInTheMiddleOfASoundRemovesTheFile) {
    // Promises 44100 frames but refuses the later reads, so the error comes after sound has
    // already been delivered and not when the source is opened.
    class FailingSource : public AULimitedSource {
    public:
        using AULimitedSource::AULimitedSource;
        static AUSourceBase* Create(void* /*refCon*/, platform::AUBase* unit) { return new FailingSource(unit); }

    private:
        std::unique_ptr<AULimitedDataProvider> CreateDataProvider() override {
            struct Provider : AULimitedDataProvider {
                Provider() {
                    PostConstructor({.sampleRate = 44100, .channels = 1, .bits = 16, .isFloat = false}, 44100);
                }
                Status ReadFrames(std::int64_t position, MutableByteSpan destination) override {
                    // Both bytes of a sample are 0x10, so it reads as 0x1010 = 4112, about 0.125,
                    // in either byte order.
                    std::ranges::fill(destination, 0x10);
                    // Judged by where a read starts: one that begins at 19900 and runs past 20000
                    // still succeeds, and the next one fails.
                    return position < 20000 ? kNoError : platform::kInputOutputError;
                }
            };
            return std::make_unique<Provider>();
        }
    };
    GXExportPlayer player;
    player.SetSource(AUSourceCreatorInfo{&FailingSource::Create, nullptr});
    // The lambda drops any return value, so the status can only be what CatchStatus catches. The
    // provider's own error must come through unchanged, not as a general failure.
    const Status status = CatchStatus([&] { player.ExportToFile(mOutput, "AIFF"_cc, "ulaw"_cc, {}); });
    EXPECT_EQ(status, platform::kInputOutputError);
    EXPECT_FALSE(std::filesystem::exists(mOutput));
}

TEST_F(AudioExport, AnEngineSoundFileIsExportedWholeWhateverPartAndFadesAreAsked) {
    const std::filesystem::path source = mFolder / "tone.grvx";
    const Bytes sound = Tone(22050, 22050).Build();
    std::ofstream(source, std::ios::binary)
        .write(reinterpret_cast<const char*>(sound.data()), static_cast<std::streamsize>(sound.size()));
    ASSERT_EQ(
        audioExportFile(tFilePath(source), mOutput, "AIFF"_cc, platform::kNativeCompression, {}, 0.25, 0.75, 0.5, 0.5),
        kNoError);
    EXPECT_EQ(Probe(mOutput), "pcm_s16be,22050,1\n");
    const std::vector<float> samples = Samples(mOutput);
    // Half of the sound would be 11025 frames, so the full count shows that the part from 0.25 to
    // 0.75 was not applied; the comparison below would reveal a fade.
    ASSERT_EQ(samples.size(), 22050U);
    double worst = 0;
    for (std::size_t i = 0; i < 22050; ++i)
        worst = std::max(worst, std::abs(samples[i] - ToneAt(static_cast<double>(i), 22050)));
    EXPECT_LE(worst, 1.0 / 32768);
}

TEST_F(AudioExport, ASoundFileIsCutFadedAndKeepsARateThatDividesTheOutputRate) {
    const struct {
        // 44100 is no multiple of 48000, so that file is converted to 44100 Hz; 44100 = 4 * 11025,
        // so the other keeps its rate.
        int rate;
        const char* probe;
    } kCases[] = {{48000, "pcm_s16be,44100,1\n"}, {11025, "pcm_s16be,11025,1\n"}};
    for (const auto& row : kCases) {
        const std::filesystem::path source = mFolder / "tone.wav";
        ASSERT_EQ(RunProgram("sox", {"-n", "-r", std::to_string(row.rate), "-c", "1", "-b", "16", source, "synth", "2",
                                     "sine", "440", "vol", "0.5"})
                      .exitStatus,
                  0);
        // The part runs from 0.25 to 0.75 of the file. The fades are shares of that part: the
        // sound rises until 0.5, and 1 leaves its end at full level.
        ASSERT_EQ(audioExportFile(tFilePath(source), mOutput, "AIFF"_cc, platform::kNativeCompression, {}, 0.25, 0.75,
                                  0.5, 1),
                  kNoError);
        EXPECT_EQ(Probe(mOutput), row.probe);
        const std::vector<float> samples = Samples(mOutput);
        // The middle half of two seconds, to the frame.
        EXPECT_EQ(samples.size(), row.rate == 48000 ? 44100U : 11025U);
        // Silent at first, full from the middle on.
        EXPECT_LT(Peak(std::span(samples).first(samples.size() / 20)), 0.1);
        EXPECT_NEAR(Peak(std::span(samples).last(samples.size() / 3)), 0.5, 0.02);
    }
}

}  // namespace

namespace {

// Outside an export: the unit's properties, what the file's writer is told of a track, and that a unit that is not
// running gives no data.
TEST(FileOutputUnit, ATrackSourceAnswersTheUnitsFormatAndGivesNoDataWhileTheUnitIsStopped) {
    const TemporaryFolder folder;
    FileOutputUnit unit;
    const std::filesystem::path file = folder / "out.aiff";
    const FourCC type = "AIFC"_cc;
    constexpr auto kOutput = platform::kAudioUnitScopeOutput;
    ASSERT_EQ(unit.SetProperty(kFileOutputProperty_File, kOutput, 0, &file, sizeof file), kNoError);
    // Setting the property is enough to create the file; no format or start is needed yet.
    EXPECT_TRUE(std::filesystem::exists(file));
    ASSERT_EQ(unit.SetProperty(kFileOutputProperty_FileType, kOutput, 0, &type, sizeof type), kNoError);
    ASSERT_EQ(unit.SetFileFormat("ulaw"_cc, {.sampleRate = 22050, .channels = 1}, 1000), kNoError);
    std::filesystem::path told;
    FourCC toldType = 0;
    // Starts as true, and toldType as 0, so the checks below can pass only if GetProperty writes
    // them.
    bool running = true;
    EXPECT_EQ(unit.GetProperty(kFileOutputProperty_File, kOutput, 0, &told), kNoError);
    EXPECT_EQ(unit.GetProperty(kFileOutputProperty_FileType, kOutput, 0, &toldType), kNoError);
    EXPECT_EQ(unit.GetProperty(kAudioOutputUnitProperty_IsRunning, kOutput, 0, &running), kNoError);
    EXPECT_EQ(told, file);
    EXPECT_EQ(toldType, type);
    EXPECT_FALSE(running);
    EXPECT_EQ(unit.SetProperty(kAudioOutputUnitProperty_IsRunning, kOutput, 0, &running, sizeof running), -10865);

    HostAudioTrackSource host(unit, 0);
    AudioTrackSource plain(unit, 0);
    const struct {
        FourCC type;
        // What the host source must answer. The ssrt row has the rate in the upper 16 bits: 22050
        // * 65536 = 1445068800.
        std::uint32_t host;
        // False where the plain source must refuse with -50; where it answers, only its status is
        // checked.
        bool plainAnswers;
    } properties[] = {{"tmsc"_cc, 22050, true}, {"ucfg"_cc, 0, true},   {"ssct"_cc, "ulaw"_cc, false},
                      {"sscc"_cc, 1, false},    {"ssss"_cc, 16, false}, {"ssrt"_cc, 22050U << 16, false},
                      {"cdec"_cc, 0, false}};
    for (const auto& property : properties) {
        // 7 is none of the expected values, so it tells a written 0 from a value left alone.
        std::uint32_t value = 7;
        EXPECT_EQ(host.GetProperty(property.type, value), kNoError);
        EXPECT_EQ(value, property.host);
        value = 7;
        EXPECT_EQ(plain.GetProperty(property.type, value), property.plainAnswers ? kNoError : -50);
        if (!property.plainAnswers) {
            EXPECT_EQ(value, 7u) << "left untouched";
        }
    }
    std::uint32_t value = 7;
    EXPECT_EQ(host.GetProperty("wxyz"_cc, value), -50);
    EXPECT_EQ(value, 7u);

    const std::vector<float> stale(4);
    // Starts with four samples in view; a refused call must empty both the view and the count, so
    // that a caller cannot take old sound for new.
    TrackData data{stale, 4};
    EXPECT_EQ(host.GetData(data), -39);
    EXPECT_TRUE(data.samples.empty());
    EXPECT_EQ(data.frames, 0);
    platform::SliceBuffer buffer;
    platform::AudioSlice slice = buffer.Slice();
    EXPECT_EQ(unit.Render(1, slice), -10877);

    FileOutputUnit nowhere;
    // The unit was given no file, and Export must report that by its status.
    QTExporter exporter(nowhere, "AIFF"_cc);
    EXPECT_EQ(exporter.Export(), -10869);
}

}  // namespace

namespace {

TEST(SoundComponentData, PlainSamplesAreToldByTheirFormAndACompressionByItsCodeBothWays) {
    using platform::AudioFormat;
    const struct {
        AudioFormat stream;
        FourCC compression;
        FourCC told;
        // Follows the stream for plain samples but is 16 for ima4, though the stream in that row
        // has 32 bits.
        int sampleSize;
    } cases[] = {
        {{.bits = 32, .isFloat = true}, platform::kNativeCompression, "fl32"_cc, 32},
        {{.bits = 16, .isFloat = false, .isBigEndian = true}, platform::kNativeCompression, "twos"_cc, 16},
        {{.bits = 16, .isFloat = false, .isBigEndian = false}, platform::kNativeCompression, "sowt"_cc, 16},
        {{.bits = 8, .isFloat = false, .isBigEndian = true}, platform::kNativeCompression, "raw "_cc, 8},
        {{.bits = 32, .isFloat = true}, "ima4"_cc, "ima4"_cc, 16},
    };
    for (const auto& each : cases) {
        const SoundComponentData sound =
            AU::AudioStreamBasicDescriptionToSoundComponentData({.sampleRate = 22050,
                                                                 .channels = 1,
                                                                 .bits = each.stream.bits,
                                                                 .isFloat = each.stream.isFloat,
                                                                 .isBigEndian = each.stream.isBigEndian},
                                                                each.compression);
        EXPECT_EQ(sound.format, each.told);
        EXPECT_EQ(sound.sampleSize, each.sampleSize);
        EXPECT_EQ(sound.numChannels, 1);
        EXPECT_EQ(sound.sampleRate, 22050);

        // Starts as 0, so the conversion back has to fill it; all four plain codes must lead to
        // kNativeCompression again.
        FourCC compression = 0;
        const AudioFormat back = AU::SoundComponentDataToAudioStreamBasicDescription(sound, compression);
        EXPECT_EQ(compression, each.compression);
        EXPECT_EQ(back.sampleRate, 22050);
        EXPECT_EQ(back.channels, 1);
        // Compared with the described size, not the stream's: the ima4 row goes in with 32 bits
        // and comes back with 16.
        EXPECT_EQ(back.bits, each.sampleSize);
        if (each.compression == platform::kNativeCompression) {
            EXPECT_EQ(back.isFloat, each.stream.isFloat);
        }
    }
}

}  // namespace
