/*
 * Drives waveIn recording against a synthetic microphone and checks the recorded bytes, then
 * checks how a WAVEFORMAT turns into a stream format. SetUp writes a 440 Hz tone to a file that
 * SDL plays as its capture device; Open installs a callback that counts messages, and Queue hands
 * over buffers that the tests later read back. Recording runs in real time, so the tests wait on a
 * semaphore or poll the position. The order that works is open, prepare, add, start, then reset
 * before unpreparing and closing.
 */
#include <gmock/gmock.h>

#include <deque>
#include <fstream>
#include <numbers>
#include <semaphore>
#include <thread>

#include "Gravix/audio/audio.h"
#include "Gravix/audio/recording/waveIn.h"
#include "platform/base/BigEndian.h"
#include "tests/support/Folders.h"
#include "tests/support/Sounds.h"

namespace {

using namespace test;

// The fields agree with each other: one channel of 16 bits is 2 bytes a frame, and 22050 frames of
// 2 bytes are 44100 bytes a second.
constexpr WAVEFORMAT kVoice{
    .channels = 1, .samplesPerSec = 22050, .avgBytesPerSec = 44100, .blockAlign = 2, .bitsPerSample = 16};

// The microphone is SDL's disk driver, which hears a file of floats at the output rate, in real time.
class Recording : public testing::Test {
protected:
    void SetUp() override {
        // Four seconds at 44100 Hz, at half of full scale. The first test needs about 0.28 seconds
        // of it and the second about 0.45, so neither reaches the end.
        std::vector<float> tone(44100 * 4);
        for (std::size_t i = 0; i < tone.size(); ++i)
            tone[i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 440 * static_cast<double>(i) / 44100));
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before audioInit can lead SDL to it.
        std::ofstream(mFolder / "voice.raw", std::ios::binary)
            .write(reinterpret_cast<const char*>(tone.data()),
                   static_cast<std::streamsize>(tone.size() * sizeof(float)));
        // SDL picks its driver from the environment when audio is initialised, so these must be
        // set before audioInit. They last for the whole process, which is why the test without a
        // microphone sets the driver again.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILEIN", (mFolder / "voice.raw").c_str(), 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        platform::UseTestClock();
        ASSERT_EQ(audioInit(), kNoError);
    }
    // Reset comes first because closing is refused with kWaveStillRecording while a buffer is
    // still being recorded. The results are ignored: a test may have closed the device already and
    // left mDevice null.
    void TearDown() override {
        waveInReset(mDevice);
        waveInClose(mDevice);
        audioTerminate();
    }

    void Open(const WAVEFORMAT& format = kVoice) {
        ASSERT_EQ(waveInOpen(
                      &mDevice, kWaveAnyDevice, &format,
                      [this](waveInHandle, waveInMessage message, std::uintptr_t instance, WAVEHDR* header,
                             std::uint32_t bytes) {
                          // The 7 given to waveInOpen below comes back with each message.
                          EXPECT_EQ(instance, 7U);
                          // A kData message with a header hands over a full buffer; one without a
                          // header is counted apart. Only the first kind releases the semaphore.
                          // The test blocks in acquire meanwhile, so the callback has to come from
                          // another thread, hence the atomic counters.
                          if (message != waveInMessage::kData) return;
                          if (header) {
                              EXPECT_EQ(bytes, header->bufferLength);
                              ++mFull;
                              mFilled.release();
                          } else {
                              ++mGivenBack;
                          }
                      },
                      7, kWaveCallbackFunction),
                  kNoError);
    }
    void Queue(std::size_t count, std::uint32_t bytes) {
        for (std::size_t i = 0; i < count; ++i) {
            // The device keeps working on this memory and header after Queue returns. A deque
            // leaves references to its elements valid when more are added at the end, which a
            // vector would not. The 0xAA filling shows later which bytes were written.
            auto& memory = mMemory.emplace_back(bytes, std::byte{0xAA});
            WAVEHDR& header = mHeaders.emplace_back(WAVEHDR{.data = memory.data(), .bufferLength = bytes});
            EXPECT_EQ(waveInPrepareHeader(mDevice, &header, sizeof header), kNoError);
            EXPECT_EQ(waveInAddBuffer(mDevice, &header, sizeof header), kNoError);
        }
    }
    // Reads the samples as signed 16-bit big-endian and scales them to -1 up to just under 1: the
    // bytes 40 00 are 16384, which gives 0.5. It goes by bufferLength, not bytesRecorded, so it
    // suits full buffers only.
    static std::vector<float> Decoded(const WAVEHDR& header) {
        platform::BigEndianReader in({reinterpret_cast<const std::uint8_t*>(header.data), header.bufferLength});
        std::vector<float> samples(header.bufferLength / 2);
        for (float& sample : samples) sample = static_cast<float>(static_cast<std::int16_t>(in.U16())) / 32768;
        return samples;
    }

    TemporaryFolder mFolder;
    waveInHandle mDevice = nullptr;
    std::deque<std::vector<std::byte>> mMemory;
    std::deque<WAVEHDR> mHeaders;
    std::counting_semaphore<> mFilled{0};
    std::atomic<int> mFull = 0;
    std::atomic<int> mGivenBack = 0;
};

TEST_F(Recording, TheMicrophoneFillsEachQueuedBufferInTurnInTheAskedFormat) {
    Open();
    // 4096 bytes are 2048 frames, or about 93 milliseconds for each buffer.
    Queue(3, 4096);
    ASSERT_EQ(waveInStart(mDevice), kNoError);
    for (int i = 0; i < 3; ++i) mFilled.acquire();
    // The microphone hears on past the last buffer until it is stopped, and must write over none of them.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_EQ(waveInStop(mDevice), kNoError);
    EXPECT_EQ(mFull, 3);
    EXPECT_EQ(mGivenBack, 3);

    WAVETIME time;
    EXPECT_EQ(waveInGetPosition(mDevice, &time), kNoError);
    // The position counts frames, not bytes. It may exceed the 6144 frames queued, since the
    // device went on hearing after the last buffer was full.
    EXPECT_GE(time.value, 3 * 2048U);
    for (const WAVEHDR& header : mHeaders) {
        EXPECT_EQ(header.bytesRecorded, header.bufferLength);
        // Once the resampler has settled: the tone's level, and its pitch by the crossings of zero.
        const std::vector<float> samples = Decoded(header);
        const auto settled = std::span(samples).last(1024);
        EXPECT_NEAR(Peak(settled), 0.5, 0.02);
        int crossings = 0;
        for (std::size_t i = 1; i < settled.size(); ++i) crossings += (settled[i - 1] < 0) != (settled[i] < 0);
        // 440 periods a second cross zero 880 times, so 1024 samples at 22050 Hz hold 40.9
        // crossings. The integer division makes that 40, and 39 to 41 pass.
        EXPECT_NEAR(crossings, 2 * 440 * 1024 / 22050, 1);
    }
}

TEST_F(Recording, StoppingInTheMiddleOfABufferSilencesTheRest) {
    Open();
    // Each buffer holds 100000 frames, about 4.5 seconds, so a reset soon after frame 10000 falls
    // well inside the first one.
    Queue(2, 200000);
    ASSERT_EQ(waveInStart(mDevice), kNoError);
    WAVETIME time;
    do {
        std::this_thread::yield();
        ASSERT_EQ(waveInGetPosition(mDevice, &time), kNoError);
    } while (time.value < 10000);
    EXPECT_EQ(waveInReset(mDevice), kNoError);
    // Read again after the reset, when the position no longer moves. Twice this value is the
    // offset of the first byte not recorded: at 10000 frames, bytes 0 to 19999 hold sound and the
    // zeros begin at 20000.
    ASSERT_EQ(waveInGetPosition(mDevice, &time), kNoError);
    EXPECT_EQ(mFull, 0);
    // A buffer cut short is not reported as full, and its header claims no recorded bytes although
    // sound was written to it.
    EXPECT_EQ(mHeaders[0].bytesRecorded, 0U);
    const auto& first = mMemory[0];
    EXPECT_NE(first[2 * time.value - 1], std::byte{0xAA});
    EXPECT_TRUE(
        std::all_of(first.begin() + 2 * time.value, first.end(), [](std::byte b) { return b == std::byte{0}; }));
    // Recording never reached the second buffer, yet the reset replaced its 0xAA filling too.
    EXPECT_TRUE(std::ranges::all_of(mMemory[1], [](std::byte b) { return b == std::byte{0}; }));
}

TEST_F(Recording, CallsOutOfOrderGiveTheirResults) {
    // The bytes of a frame tell the size of a sample: three in mono would be 24 bits, which the microphone does not
    // give.
    WAVEFORMAT threeBytes = kVoice;
    threeBytes.blockAlign = 3;
    // With kWaveFormatQuery only the format is judged, so no handle is needed. bitsPerSample still
    // says 16 here; the frame size alone causes the refusal.
    EXPECT_EQ(waveInOpen(nullptr, kWaveAnyDevice, &threeBytes, {}, 0, kWaveFormatQuery), kWaveBadFormat);
    EXPECT_EQ(waveInOpen(nullptr, kWaveAnyDevice, &kVoice, {}, 0, kWaveFormatQuery), kNoError);
    EXPECT_EQ(waveInOpen(nullptr, kWaveAnyDevice, nullptr, {}, 0, 0), kWaveBadFormat);
    EXPECT_EQ(waveInStart(nullptr), kWaveInvalidHandle);

    Open();
    waveInHandle second = nullptr;
    EXPECT_EQ(waveInOpen(&second, kWaveAnyDevice, &kVoice, {}, 0, kWaveCallbackFunction), kWaveAlreadyOpen);
    // The second open fails but still hands out the handle of the device that is already open.
    EXPECT_EQ(second, mDevice);
    // Nothing queued: nothing recorded.
    EXPECT_EQ(waveInStart(mDevice), kNoError);
    WAVEHDR unprepared{};
    EXPECT_EQ(waveInAddBuffer(mDevice, &unprepared, sizeof unprepared), kWaveUnprepared);

    // About 24 seconds of sound, so the buffer is still being filled when the next calls arrive.
    Queue(1, 1 << 20);
    ASSERT_EQ(waveInStart(mDevice), kNoError);
    EXPECT_EQ(waveInClose(mDevice), kWaveStillRecording);
    EXPECT_EQ(waveInUnPrepareHeader(mDevice, &mHeaders[0], sizeof(WAVEHDR)), kWaveStillRecording);
    EXPECT_EQ(waveInGetLastResult(), kWaveStillRecording);
    // The reset ends the recording, after which the same unprepare call that was just refused
    // succeeds and clears kPrepared.
    EXPECT_EQ(waveInReset(mDevice), kNoError);
    EXPECT_EQ(waveInUnPrepareHeader(mDevice, &mHeaders[0], sizeof(WAVEHDR)), kNoError);
    EXPECT_EQ(mHeaders[0].flags & WAVEHDR::kPrepared, 0U);
    EXPECT_EQ(waveInClose(mDevice), kNoError);
    // Keeps TearDown from using the closed handle.
    mDevice = nullptr;
}

TEST(RecordingWithoutMicrophone, OpeningSaysThereIsNoDevice) {
    // Initialising still succeeds with this driver name; the absence of a microphone shows only
    // when one is opened.
    setenv("SDL_AUDIODRIVER", "none", 1);
    platform::UseTestClock();
    ASSERT_EQ(audioInit(), kNoError);
    waveInHandle device = nullptr;
    EXPECT_EQ(waveInOpen(&device, kWaveAnyDevice, &kVoice, {}, 0, kWaveCallbackFunction), kWaveNoDevice);
    audioTerminate();
}

}  // namespace

namespace {

TEST(WaveFormat, AStreamIsDescribedByTheBytesOfAFrameOrByTheBitsOfASample) {
    // By block align, the bits are the frame's bytes times 8, divided by the channels: 4 * 8 / 2 =
    // 16. avgBytesPerSec is left at zero in these records, and the result does not depend on it.
    const struct {
        WAVEFORMAT record;
        WaveFormatBits bits;
        int channels;
        int bitsPerChannel;
        std::size_t bytesPerFrame;
    } cases[] = {
        {{.channels = 2, .samplesPerSec = 44100, .blockAlign = 4, .bitsPerSample = 16},
         WaveFormatBits::kByBlockAlign,
         2,
         16,
         4},
        {{.channels = 2, .samplesPerSec = 44100, .blockAlign = 4, .bitsPerSample = 16},
         WaveFormatBits::kByBitsPerSample,
         2,
         16,
         4},
        {{.channels = 1, .samplesPerSec = 11025, .blockAlign = 1, .bitsPerSample = 8},
         WaveFormatBits::kByBlockAlign,
         1,
         8,
         1},
        // A record whose two fields disagree is read by the one asked for.
        {{.channels = 1, .samplesPerSec = 22050, .blockAlign = 2, .bitsPerSample = 8},
         WaveFormatBits::kByBlockAlign,
         1,
         16,
         2},
        {{.channels = 1, .samplesPerSec = 22050, .blockAlign = 2, .bitsPerSample = 8},
         WaveFormatBits::kByBitsPerSample,
         1,
         8,
         1},
    };
    for (const auto& each : cases) {
        for (const bool bigEndian : {false, true}) {
            const std::optional<platform::AudioFormat> stream =
                audioWaveFormatToStreamFormat(each.record, each.bits, bigEndian);
            ASSERT_TRUE(stream);
            EXPECT_EQ(stream->sampleRate, static_cast<int>(each.record.samplesPerSec));
            EXPECT_EQ(stream->channels, each.channels);
            EXPECT_EQ(stream->bits, each.bitsPerChannel);
            EXPECT_EQ(stream->BytesPerFrame(), each.bytesPerFrame);
            EXPECT_FALSE(stream->isFloat);
            EXPECT_EQ(stream->isBigEndian, bigEndian);
        }
    }
    // The same channel, rate and frame size are accepted above; format tag 2 makes the result
    // empty.
    EXPECT_FALSE(audioWaveFormatToStreamFormat({.formatTag = 2, .channels = 1, .samplesPerSec = 22050, .blockAlign = 2},
                                               WaveFormatBits::kByBlockAlign, true));
}

}  // namespace
