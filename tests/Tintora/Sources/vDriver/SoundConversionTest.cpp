/*
 * Sox makes tones in several containers, and small writers build WAV and AIFF images byte by byte,
 * so the converter sees both real files and headers with chosen defects. Results are checked in
 * two ways: a reader takes the big-endian engine sound apart field by field, and the engine's own
 * decoder plays it back to compare with the sine that sox was asked for. Broken images are matched
 * to the status they must give. Flag value 4 asks for the converted bytes; with 0 the image is
 * only checked.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "Gravix/audio/waves/waveObj.h"
#include "Tintora/Sources/vDriver/sound/SoundConversion.h"
#include "platform/base/BigEndian.h"
#include "tests/support/Folders.h"
#include "tests/support/Programs.h"

namespace {

using namespace Tintora;
using platform::BigEndianReader;
using platform::BigEndianWriter;
using platform::Bytes;

// Made by another program.
Bytes SoxFile(const test::TemporaryFolder& folder, const std::string& name, std::vector<std::string> options,
              const std::string& length = "1001s") {
    // The tone is made at the file's rate, without the dither that would make its samples differ from run to run.
    std::vector<std::string> arguments{"-D", "-r", options.at(1), "-n"};
    // The options go after -n and so describe the output file, while the rate before -n applies to
    // the generated input. That rate is taken from options.at(1), so callers must put "-r" and its
    // value first.
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back(folder / name);
    for (const char* word : {"synth", "", "sine", "440", "vol", "0.5"}) arguments.emplace_back(word);
    // The empty word after "synth" holds the place of the length. With six words appended it is
    // the fifth from the end, so adding or removing a word above means changing this 5.
    arguments[arguments.size() - 5] = length;
    EXPECT_EQ(test::RunProgram("sox", arguments).exitStatus, 0);
    return test::ReadFile(folder / name);
}

// Appends the low bytes of the value, least significant first: 0x1234 with width 2 gives 34 12.
// Bytes above the width are dropped.
void Little(Bytes& bytes, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Writes a canonical 44-byte header followed by the data. extraRiff raises only the outer RIFF
// size, so the header can promise bytes that are absent while the data chunk's own size stays
// true.
Bytes Wav(int tag, int channels, int rate, int blockAlign, int bits, const Bytes& data, int extraRiff = 0) {
    Bytes wav{'R', 'I', 'F', 'F'};
    // The RIFF size leaves out its own 8-byte chunk header: 4 for WAVE, 8 + 16 for the fmt chunk
    // and 8 for the data chunk header, so 100 data bytes give 136.
    Little(wav, 4 + 8 + 16 + 8 + data.size() + extraRiff, 4);
    wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Little(wav, 16, 4);
    for (const auto& [value, width] :
         {std::pair{tag, 2}, {channels, 2}, {rate, 4}, {rate * blockAlign, 4}, {blockAlign, 2}, {bits, 2}})
        Little(wav, value, width);
    wav.insert(wav.end(), {'d', 'a', 't', 'a'});
    Little(wav, data.size(), 4);
    wav.insert(wav.end(), data.begin(), data.end());
    return wav;
}

// Frames and dataBytes are independent, which lets a caller declare more frames than the sound
// chunk holds.
Bytes Aiff(int channels, std::uint32_t frames, int bits, int exponent, std::size_t dataBytes) {
    Bytes aiff;
    BigEndianWriter out(aiff);
    out.U32("FORM"_cc);
    // 4 for the form type, 26 for COMM with its chunk header, and 16 for the SSND chunk header
    // with its offset and block size.
    out.U32(4 + 26 + 16 + dataBytes);
    out.U32("AIFF"_cc);
    out.U32("COMM"_cc);
    out.U32(18);
    out.U16(channels);
    out.U32(frames);
    out.U16(bits);
    out.U16(exponent);
    // The rate is an 80-bit extended float: the exponent just written, then this mantissa. 0xAC44
    // is 44100, so exponent 0x400E would mean 44100 Hz, and the 0x400D used below halves it to
    // 22050.
    out.U64(0xAC44000000000000);
    out.U32("SSND"_cc);
    out.U32(8 + dataBytes);
    out.U64(0);
    aiff.resize(aiff.size() + dataBytes, 0x11);
    return aiff;
}

// The header fields that differ between sounds. Those with one expected value are checked by Read
// itself and not kept.
struct Layout {
    std::uint32_t total, adpcSize, dataSize, frames;
    int records, rate, channels, loopCount;
    std::uint32_t loopEnd;
};

// Fields are read in file order, since each read moves the position. The checks don't stop the
// test, so a wrong tag is reported and reading goes on.
Layout Read(const Bytes& sound) {
    BigEndianReader in(sound);
    EXPECT_EQ(in.U32(), "GRVX"_cc);
    Layout layout{};
    layout.total = in.U32();
    EXPECT_EQ(in.U32(), "WAVE"_cc);
    EXPECT_EQ(in.U32(), "ADPC"_cc);
    layout.adpcSize = in.U32();
    layout.records = in.U16();
    // The ADPC payload starts at byte 20, and its size says where the Data chunk follows. Jumping
    // by it skips the records, whether there is one (size 12) or two (size 20).
    in.Seek(20 + layout.adpcSize);
    EXPECT_EQ(in.U32(), "Data"_cc);
    layout.dataSize = in.U32();
    layout.rate = in.U16();
    layout.frames = in.U32();
    EXPECT_EQ(in.U8(), 16);
    layout.channels = in.U8();
    EXPECT_EQ(in.U16(), 1);
    layout.loopCount = in.U16();
    EXPECT_EQ(in.U32(), 0U);
    layout.loopEnd = in.U32();
    return layout;
}

TEST(SoundConversion, AnAiffFileBecomesAnEngineSoundOfTheGivenLayout) {
    const test::TemporaryFolder folder;
    const Bytes aiff = SoxFile(folder, "tone.aiff", {"-r", "22050", "-c", "1", "-b", "16"});
    SoundConversion status{};
    const Bytes sound = ConvertSoundFileData(aiff, kProduceEngineSound, status);
    ASSERT_EQ(status, SoundConversion::kConverted);
    const Layout plain = Read(sound);
    // Samples begin at byte 60: 20 before the ADPC payload, 12 in it and 28 for the Data header.
    // At 4 bits each, 1001 frames need 501 bytes, and 32 zero bytes follow: 501 + 32 = 533, and 60
    // + 533 = 593.
    EXPECT_EQ(sound.size(), 593U);
    EXPECT_EQ(plain.total, 593U);
    EXPECT_EQ(plain.adpcSize, 12U);
    EXPECT_EQ(plain.dataSize, 533U);
    EXPECT_EQ(plain.frames, 1001U);
    EXPECT_EQ(plain.rate, 22050);
    EXPECT_EQ(plain.records, 1);
    EXPECT_EQ(plain.loopCount, 0);
    // The odd last frame fills the high nibble of the last byte.
    EXPECT_EQ(sound[48 + 12 + 500] & 0x0F, 0);
    EXPECT_TRUE(std::all_of(sound.begin() + 48 + 12 + 501, sound.end(), [](auto b) { return b == 0; }));

    // Looping adds a second 8-byte record, which starts at byte 32 with the frame number 1000.
    // That is the index of the last of the 1001 frames, and the loop end holds the same number.
    const Bytes looped = ConvertSoundFileData(aiff, kProduceEngineSound | kSoundLoops, status);
    const Layout loop = Read(looped);
    EXPECT_EQ(loop.adpcSize, 20U);
    EXPECT_EQ(loop.records, 2);
    EXPECT_EQ(loop.loopCount, 0xFFFF);
    EXPECT_EQ(loop.loopEnd, 1000U);
    EXPECT_EQ(BigEndianReader(looped, 28 + 4).U32(), 1000U);
    // A silent start: the first code is 7 and keeps the predictor at 0.
    EXPECT_EQ(sound[48 + 12] >> 4, 7);
}

TEST(SoundConversion, ConvertedSoundsPlayAsTheyWereRecorded) {
    const test::TemporaryFolder folder;
    const struct {
        const char* name;
        std::vector<std::string> options;
        int rate;
    } kCases[] = {
        {"pcm.aiff", {"-r", "22050", "-c", "1", "-b", "16"}, 22050},
        {"stereo.wav", {"-r", "44100", "-c", "2", "-b", "16"}, 44100},
        {"bytes.wav", {"-r", "11025", "-c", "1", "-b", "8"}, 11025},
        {"adpcm.wav", {"-r", "22050", "-c", "1", "-e", "ms-adpcm"}, 22050},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.name);
        SoundConversion status{};
        Bytes sound =
            ConvertSoundFileData(SoxFile(folder, row.name, row.options, "2206s"), kProduceEngineSound, status);
        ASSERT_EQ(status, SoundConversion::kConverted);
        audioRegisterStandardDecoders();
        const OwnedHandle handle = memMakeHandle(sound);
        const std::unique_ptr<waveObj> owned = waveObjCreate(handle.get(), {}, nullptr, 0);
        waveObj& wave = *owned;
        EXPECT_EQ(wave.GetHeader().sampleRate, row.rate);
        const int channels = wave.GetHeader().channels;
        const std::size_t frames = wave.GetHeader().frameCount;
        // Microsoft ADPCM pads its last block, which the fact chunk leaves out.
        EXPECT_EQ(frames, 2206U);
        // Samples of all channels are interleaved, so the buffer holds frames * channels values,
        // and Read is given its size in bytes.
        std::vector<std::int16_t> decoded(frames * channels);
        ASSERT_EQ(wave.GetDecoder().Read({reinterpret_cast<std::uint8_t*>(decoded.data()), decoded.size() * 2}, 0),
                  kNoError);
        double worst = 0;
        // Only the middle is compared, frames 220 to 1984 of 2206, so what a codec does in the
        // first and last tenth cannot fail the test. The index still counts from the file's start,
        // because the phase of the expected sine depends on it.
        for (std::size_t f = frames / 10; f < frames * 9 / 10; ++f) {
            const double expected = 0.5 * std::sin(2 * M_PI * 440 * static_cast<double>(f) / row.rate);
            worst = std::max(worst, std::abs(decoded[f * channels] / 32768.0 - expected));
        }
        // The samples are scaled to the range -1 to 1, so 0.03 allows an error of 6% of the tone's
        // amplitude of 0.5. For stereo only the first channel is compared.
        EXPECT_LT(worst, 0.03);
        audioUnregisterAllDecoders();
    }
}

TEST(SoundConversion, RatesAreRoundedToThoseTheEngineKnows) {
    const test::TemporaryFolder folder;
    // The container matters as well as the rate: 8000 Hz becomes 8012 from an AIFF but 22050 from
    // a WAV. The AIFF rows go to a close rate (16000 is 4975 from 11025 and 6050 from 22050),
    // while the WAV rows keep 11025 and turn 8000 and 48000 into 22050.
    const struct {
        const char* name;
        const char* rate;
        int stored;
    } kCases[] = {{"a.aiff", "8000", 8012}, {"b.aiff", "16000", 11025}, {"c.aiff", "44100", 44100},
                  {"d.wav", "8000", 22050}, {"e.wav", "11025", 11025},  {"f.wav", "48000", 22050}};
    for (const auto& row : kCases) {
        SoundConversion status{};
        const Bytes sound =
            ConvertSoundFileData(SoxFile(folder, row.name, {"-r", row.rate, "-c", "1", "-b", "16"}), 4, status);
        EXPECT_EQ(Read(sound).rate, row.stored) << row.name;
    }
}

TEST(SoundConversion, ImagesThatAreNotSoundsOrPromiseTooMuchGiveTheirStatus) {
    const Bytes shortAiff = Aiff(1, 1000, 16, 0x400D, 600);
    const Bytes shortWav = Wav(1, 1, 22050, 2, 16, Bytes(100, 0), 50);
    // An AIFF with no channels or with four-bit samples gives the same status as one without a
    // COMM chunk, whereas an unusable WAV format has a status of its own. The cuts at 38 and 36
    // bytes end the images just before the SSND and data chunks.
    const struct {
        const char* name;
        Bytes image;
        unsigned flags;
        SoundConversion status;
    } kCases[] = {
        {"both loop flags", shortAiff, 7, SoundConversion::kBothLoopFlags},
        {"empty", {}, 4, SoundConversion::kNoImage},
        {"neither", Bytes(64, 'X'), 4, SoundConversion::kNotAiffOrWav},
        {"no COMM", Bytes{'F', 'O', 'R', 'M', 0, 0, 0, 8, 'A', 'I', 'F', 'F', 'S', 'S', 'N', 'D', 0, 0, 0, 8}, 4,
         SoundConversion::kNoCommonChunk},
        {"no SSND", Bytes(shortAiff.begin(), shortAiff.begin() + 38), 4, SoundConversion::kNoSoundData},
        {"no channels", Aiff(0, 10, 16, 0x400D, 20), 4, SoundConversion::kNoCommonChunk},
        {"four bits", Aiff(1, 10, 4, 0x400D, 20), 4, SoundConversion::kNoCommonChunk},
        {"no fmt", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E', 'd', 'a', 't', 'a', 0, 0, 0, 0}, 4,
         SoundConversion::kNoFormatChunk},
        {"no data", Bytes(shortWav.begin(), shortWav.begin() + 36), 4, SoundConversion::kNoDataChunk},
        {"floats", Wav(3, 1, 22050, 4, 32, Bytes(40, 0)), 4, SoundConversion::kUnsupportedWav},
        {"no channels", Wav(1, 0, 22050, 2, 16, Bytes(40, 0)), 4, SoundConversion::kUnsupportedWav},
        {"adpcm without blocks", Wav(2, 1, 22050, 0, 4, Bytes(40, 0)), 4, SoundConversion::kUnsupportedWav},
        {"short wav", shortWav, 4, SoundConversion::kShortData},
        {"checked only", shortWav, 0, SoundConversion::kShortData},
    };
    for (const auto& row : kCases) {
        SoundConversion status{};
        const Bytes sound = ConvertSoundFileData(row.image, row.flags, status);
        EXPECT_EQ(status, row.status) << row.name;
        // Short data is the one failure here that still yields a sound, and only if the flags ask
        // for one.
        EXPECT_EQ(sound.empty(), row.status != SoundConversion::kShortData || row.flags == 0) << row.name;
    }
    SoundConversion status{};
    // Ten bytes of F are no sound file either, so this shows that conflicting loop flags are
    // reported ahead of anything wrong with the image.
    EXPECT_TRUE(ConvertSoundFileData(Bytes(10, 'F'), 3, status).empty());
    EXPECT_EQ(status, SoundConversion::kBothLoopFlags);

    // A header that promises more frames than there are keeps only those that are there.
    const Bytes sound = ConvertSoundFileData(shortAiff, 4, status);
    EXPECT_EQ(status, SoundConversion::kShortData);
    // 600 bytes of 16-bit mono hold 300 of the 1000 frames promised.
    EXPECT_EQ(Read(sound).frames, 300U);
}

TEST(SoundConversion, RawSamplesAreEncodedLikeAFilesSamples) {
    Bytes samples;
    BigEndianWriter out(samples);
    for (int i = 0; i < 1001; ++i)
        out.U16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.1))));
    SoundConversion status{};
    const Bytes sound = ConvertRawSoundData(samples, 16, 1, 22050, kProduceEngineSound, status);
    ASSERT_EQ(status, SoundConversion::kConverted);
    EXPECT_EQ(Read(sound).frames, 1001U);
    // The same size as the sound made from the 1001-frame AIFF file, so raw input gets the same
    // header and padding.
    EXPECT_EQ(sound.size(), 593U);
    EXPECT_TRUE(ConvertRawSoundData({}, 16, 1, 22050, 4, status).empty());
    EXPECT_EQ(status, SoundConversion::kNoImage);
}

}  // namespace
