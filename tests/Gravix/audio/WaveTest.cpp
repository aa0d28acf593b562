/*
 * Sounds a few bytes long are built in memory, opened as wave objects and decoded, so that each
 * expected sample can be worked out by hand. The decoders must be registered before a wave object
 * is created, as the encoding in the sound's header selects one from the registry. Later tests
 * chain audio units to an input whose samples are their own times, which makes any misplaced frame
 * visible as a wrong number. The last ones cover the notification centre and the volume curve.
 */
#include <gmock/gmock.h>

#include "Gravix/additions/CAException.h"
#include "Gravix/additions/CANotificationCenter.h"
#include "Gravix/audio/audioErrors.h"
#include "Gravix/audio/foundation/CAVolumeCurve.h"
#include "Gravix/audio/units/BufferUnit.h"
#include "Gravix/audio/units/TimeManagerUnit.h"
#include "Gravix/audio/waves/waveObj.h"
#include "tests/support/Sounds.h"

namespace {

using namespace test;
using testing::ElementsAre;

// Keeps a built sound together with the wave object that reads it.
struct Wave {
    explicit Wave(const SoundRecipe& recipe) : handle(memMakeHandle(recipe.Build())) {
        audioRegisterStandardDecoders();
        wave = waveObjCreate(handle.get(), {}, nullptr, 0);
    }

    std::vector<std::int16_t> Decode(std::int64_t position, std::size_t count) {
        // Filled with 999 first, so that a sample the decoder leaves untouched is not taken for
        // silence.
        std::vector<std::int16_t> samples(count, 999);
        // The position counts frames, while the span counts bytes, two for each sample.
        EXPECT_EQ(wave->GetDecoder().Read({reinterpret_cast<std::uint8_t*>(samples.data()), 2 * count}, position),
                  kNoError);
        return samples;
    }

    // Members are destroyed in reverse order, so the wave object goes before the handle it was
    // created from. Swapping these two lines would reverse that.
    OwnedHandle handle;
    std::unique_ptr<waveObj> wave;
};

TEST(AudioWaves, AWrittenHeadReadsBackWithItsSamples) {
    const waveHeader written{.sampleRate = 11025,
                             .frameCount = 3,
                             .bitsPerSample = 16,
                             .channels = 1,
                             .loopCount = 2,
                             .loopStart = 1,
                             .loopEnd = 3};
    const Bytes samples{0x00, 0x01, 0xFF, 0xFF, 0x7F, 0xFF};
    // The head is given the length of the samples in bytes, and the samples must follow it
    // directly. Six bytes are 3 frames of 16-bit mono.
    Bytes sound = waveMakeHead(written, samples.size());
    sound.insert(sound.end(), samples.begin(), samples.end());
    audioRegisterStandardDecoders();
    const OwnedHandle handle = memMakeHandle(sound);
    const std::unique_ptr<waveObj> owned = waveObjCreate(handle.get(), {}, nullptr, 0);
    waveObj& wave = *owned;

    const waveHeader& read = wave.GetHeader();
    EXPECT_EQ(
        std::tie(read.sampleRate, read.frameCount, read.bitsPerSample, read.channels, read.loopCount),
        std::tie(written.sampleRate, written.frameCount, written.bitsPerSample, written.channels, written.loopCount));
    // The loop's end may equal the frame count: it is the frame after the last one in the loop.
    EXPECT_EQ(std::pair(read.loopStart, read.loopEnd), std::pair(1U, 3U));
    Bytes decoded(samples.size());
    EXPECT_EQ(wave.GetDecoder().Read(decoded, 0), kNoError);
    EXPECT_EQ(decoded, samples);
}

TEST(AudioWaves, AdpcmDecodesFromAnyFrameAndIsSilentPastItsData) {
    // Nibble 7 adds 11 at step 7, 30 at step 16 and 63 at step 34; 15 takes 136 at step 73.
    Wave mono({.data = {0x77, 0x7F}, .frames = 4'000'000'000, .encoding = 1});
    // The header claims four billion frames, but two bytes hold just four codes. The frames after
    // them are zeros.
    EXPECT_THAT(mono.Decode(0, 6), ElementsAre(11, 41, 104, -32, 0, 0));
    // An ADPCM code is a difference from the sample before it, so starting at frame 1 still needs
    // the value 11 of frame 0.
    EXPECT_THAT(mono.Decode(1, 2), ElementsAre(41, 104));
    // This position does not fit in a signed 32-bit number.
    EXPECT_THAT(mono.Decode(3'000'000'000, 2), ElementsAre(0, 0));
    // Into the silence past the data in one read, and back.
    EXPECT_THAT(mono.Decode(2, 4), ElementsAre(104, -32, 0, 0));
    EXPECT_THAT(mono.Decode(0, 1), ElementsAre(11));
    // In stereo one byte holds a code for each channel, the high half first: 7 adds 11 on the left
    // and 15 takes 11 on the right.
    EXPECT_THAT(Wave({.data = {0x7F}, .frames = 1, .channels = 2, .encoding = 1}).Decode(0, 2), ElementsAre(11, -11));
}

TEST(AudioWaves, AdpcmSeeksByItsTableWhoseStepIndexesAreClamped) {
    const Bytes table{'A', 'D', 'P', 'C', 0, 0, 0, 12, 0, 9, 0, 1, 0, 0, 0, 2, 0, 100, 0x7F, 0xFF};
    Wave sound({.data = {0x00, 0x07}, .frames = 4, .encoding = 1, .chunks = table});
    // The largest step is 32767, so an index beyond the step table was held at its last entry.
    // From 100, code 0 adds an eighth of that step, 4095, which gives 4195. Code 7 would then go
    // far beyond 16 bits, and the sample is held at 32767.
    EXPECT_THAT(sound.Decode(2, 2), ElementsAre(100 + 32767 / 8, 32767));
}

TEST(AudioWaves, TheLatestDecoderOfAnEncodingIsUsedUntilItIsUnregistered) {
    struct Sevens final : waveXDec {
        using waveXDec::waveXDec;
        Status Init(platform::AudioFormat& /*format*/, std::uint32_t /*dataBytes*/) override { return kNoError; }
        Status Read(MutableByteSpan destination, std::int64_t /*position*/) override {
            std::ranges::fill(destination, 7);
            return kNoError;
        }
    };
    audioRegisterStandardDecoders();
    const OwnedHandle sound = memMakeHandle(SoundRecipe{.data = {1, 1}, .frames = 1}.Build());
    // A new wave object is made on every call, because an existing one keeps the decoder it was
    // created with.
    const auto first = [&] {
        Bytes frame(2);
        EXPECT_EQ(waveObjCreate(sound.get(), {}, nullptr, 0)->GetDecoder().Read(frame, 0), kNoError);
        return frame;
    };
    EXPECT_THAT(first(), ElementsAre(1, 1));
    // The returned entry is the key for taking the decoder out again. Until then the newer entry
    // hides the standard one for this encoding without replacing it.
    const audioDecoderEntry* sevens =
        audioRegisterDecoder(kPcmEncoding, [](const waveObj& wave) { return std::make_unique<Sevens>(wave); });
    EXPECT_THAT(first(), ElementsAre(7, 7));
    // The registry outlives this test, so the entry has to go or later sounds of this encoding
    // would decode to sevens.
    EXPECT_EQ(audioUnregisterDecoder(sevens), kNoError);
    EXPECT_THAT(first(), ElementsAre(1, 1));
    // An entry that is already gone, like a null one, is answered with an error.
    EXPECT_EQ(audioUnregisterDecoder(sevens), kAudioInvalidObject);
    EXPECT_EQ(audioUnregisterDecoder(nullptr), kAudioInvalidObject);
}

TEST(AudioWaves, APartialReadIsFilledWithSilence) {
    Wave sound({.data = {1, 2}, .frames = 100, .bits = 8});
    Bytes bytes(4, 9);
    EXPECT_EQ(sound.wave->ReadBytes(bytes, 1), kNoError);
    // Only one byte is left at position 1. The rest is 0x80, the middle value of unsigned 8-bit
    // samples, where zero would be a loud click.
    EXPECT_THAT(bytes, ElementsAre(2, 0x80, 0x80, 0x80));
    // At position 2 not even one byte remains, so this is the end of the file, not silence.
    EXPECT_EQ(sound.wave->ReadBytes(bytes, 2), platform::kEndOfFileError);
}

// Each frame's value is its time.
struct Counter : platform::AUBase {
    Status DoRender(platform::AudioSlice& slice) override {
        // A float holds whole numbers exactly up to 2^24, far above the times used below, so the
        // samples can be compared for equality.
        for (int i = 0; i < slice.Frames(); ++i) slice.left[i] = slice.right[i] = static_cast<float>(slice.time + i);
        return kNoError;
    }
};

TEST(AudioUnits, TheTimelineLoopsItsCountAndSkipsLoopsThatCannotBePlayed) {
    const struct {
        int count, start, end, position, expected;
    } cases[] = {
        {2, 0, 1024, 0, 4095 - 2048},
        {TimeManagerUnit::kEndless, 100, 200, 0, 96 + (4095 - 192) % 96},
        {TimeManagerUnit::kEndless, 0, 64, 1000, 992 + 4095},
        {TimeManagerUnit::kEndless, 33, 47, 0, 4095},
    };
    // Eight slices of 512 frames end at offset 4095. Two loops of 1024 take 2048 from that. The
    // loop from 100 to 200 is rounded to 96 to 192 and gives 96 + 3903 % 96 = 159. Starting at
    // 992, past a loop that ends at 64, the time runs straight on to 5087. The ends 33 and 47 both
    // round to 32, which leaves an empty loop, and it is skipped.
    for (const auto& one : cases) {
        Counter input;
        TimeManagerUnit unit;
        unit.SetInput(&input);
        for (const auto& [id, value] : {std::pair{TimeManagerUnit::kTimeManagerParam_IsLooped, 1},
                                        {TimeManagerUnit::kTimeManagerParam_LoopCount, one.count},
                                        {TimeManagerUnit::kTimeManagerParam_LoopStartTime, one.start},
                                        {TimeManagerUnit::kTimeManagerParam_LoopEndTime, one.end},
                                        {TimeManagerUnit::kTimeManagerParam_CurrentTime, one.position}})
            ASSERT_EQ(unit.SetParameter(id, platform::kAudioUnitScopeGlobal, 0, static_cast<float>(value)), kNoError);
        platform::SliceBuffer buffer;
        for (int i = 0; i < 8; ++i) {
            platform::AudioSlice slice = buffer.Slice();
            (void)unit.Render(slice);
        }
        // The buffer is reused by each render, so its last sample is the final frame of the eighth
        // slice.
        EXPECT_EQ(buffer.left.back(), one.expected) << one.start << " to " << one.end;
    }
}

TEST(AudioUnits, TheBufferGivesTheRightFramesAfterAnyJumpAndMayGoWhileItIsFilled) {
    Counter input;
    for (int round = 0; round < 200; ++round) {
        // The unit dies at the end of each round, possibly while it is still being filled. The
        // input is declared outside the loop because it must outlive the unit that reads from it.
        const auto unit = std::make_unique<BufferUnit>();
        unit->SetInput(&input);
        ASSERT_EQ(unit->Initialize(), kNoError);
        // The capacity grows from 1000 to 20900 frames over the rounds, to vary how the buffer
        // wraps and fills.
        const std::uint32_t frames = 1000 + round * 100;
        ASSERT_EQ(unit->SetProperty(kBufferProperty_Capacity, 0, 0, &frames, sizeof frames), kNoError);
        // The times run on in steps of a whole slice, then jump back, far ahead and back again, so
        // both buffered and unbuffered frames are asked for.
        for (const int time : {0, 500, 1000, 1500, 2000, 100, 441000, 441500, 7}) {
            platform::SliceBuffer buffer;
            platform::AudioSlice slice = buffer.Slice(time, 500);
            (void)unit->Render(slice);
            for (int i = 0; i < 500; ++i) ASSERT_EQ(slice.right[i], time + i) << round;
        }
    }
}

TEST(AudioSupport, ObserversHearOnlyWhatTheyAskedForUntilTheyAreRemoved) {
    CANotificationCenter center;
    std::string heard;
    // Only the addresses matter, as identities; the values are never read.
    const int first = 0, second = 0, sender = 0;
    center.AddObserver(
        &first,
        [&](const CANotification&) {
            heard += "1";
            // The second observer is removed while the notification is being delivered, and must
            // not hear it any more.
            center.RemoveObserver(&second);
        },
        "a", &sender);
    center.AddObserver(
        &second, [&](const CANotification&) { heard += "2"; }, CANotificationCenter::EveryName);
    center.PostNotification({"a"});
    center.PostNotification({"b", &sender});
    center.PostNotification({"a", &sender});
    // The first post has no sender and the second has another name, so the first observer misses
    // both and the second hears both. The third reaches the first observer, which silences the
    // second.
    EXPECT_EQ(heard, "221");
}

TEST(AudioSupport, AVolumeCurveIsStraightWithinEachRange) {
    CAVolumeCurve curve;
    curve.AddRange(100, 200, 0, 1);
    curve.AddRange(200, 600, 1, 0);
    // Halfway through 100 to 200 the gain is 0.5. The ranges meet at 200 with the value 1, and 300
    // is a quarter of the way down from there, 0.75. Times outside both ranges give 0 here.
    for (const auto& [time, gain] : {std::pair{0, 0.0F}, {150, 0.5F}, {200, 1.0F}, {300, 0.75F}, {900, 0.0F}})
        EXPECT_FLOAT_EQ(curve.ConvertRawToDB(time), gain) << time;
}

}  // namespace
