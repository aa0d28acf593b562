#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <semaphore>
#include <thread>

#include "Gravix/audio/units/BufferUnit.h"

namespace {

using platform::AudioSlice;
using platform::kNoError;

// Each frame holds its own time; from `silentFrom` on the input is silent. Counts the frames that the test's own
// thread pulled.
struct Timeline : platform::AUBase {
    std::int64_t silentFrom = 1LL << 40;
    const std::thread::id reader = std::this_thread::get_id();
    std::atomic<std::int64_t> pulled = 0;
    // The first pull of another thread waits at the gate once it has said so.
    std::atomic<bool> gated = false;
    std::binary_semaphore entered{0};
    std::binary_semaphore gate{0};
    std::atomic<std::int64_t> pulledElsewhere = 0;

protected:
    platform::Status DoRender(AudioSlice& slice) override {
        if (std::this_thread::get_id() == reader) {
            pulled += slice.Frames();
        } else {
            pulledElsewhere += slice.Frames();
            if (gated.exchange(false)) {
                entered.release();
                gate.acquire();
            }
        }
        if (slice.time >= silentFrom) {
            slice.Silence();
            return kNoError;
        }
        for (int i = 0; i < slice.Frames(); ++i) slice.left[i] = slice.right[i] = static_cast<float>(slice.time + i);
        return kNoError;
    }
};

struct Buffered {
    explicit Buffered(std::uint32_t capacity = 44100) {
        unit.SetInput(&input);
        EXPECT_EQ(unit.Initialize(), kNoError);
        EXPECT_EQ(unit.SetProperty(kBufferProperty_Capacity, 0, 0, &capacity, sizeof capacity), kNoError);
    }
    ~Buffered() { unit.Cleanup(); }
    std::uint32_t Capacity() {
        std::uint32_t capacity = 0;
        EXPECT_EQ(unit.GetProperty(kBufferProperty_Capacity, 0, 0, &capacity), kNoError);
        return capacity;
    }
    std::pair<std::int64_t, std::int64_t> Held() {
        std::int64_t range[2] = {};
        EXPECT_EQ(unit.GetProperty(kBufferProperty_HeldRange, 0, 0, range), kNoError);
        return {range[0], range[1]};
    }
    AudioSlice Render(std::int64_t time) {
        AudioSlice slice = buffer.Slice(time);
        EXPECT_EQ(unit.Render(slice), kNoError);
        return slice;
    }

    Timeline input;
    BufferUnit unit;
    platform::SliceBuffer buffer;
};

}  // namespace

TEST(BufferUnit, SizesItsRingInWholeBlocksAndReadsByTime) {
    for (const auto& [asked, capacity] : {std::pair{1000U, 1536U}, std::pair{1024U, 1536U}, std::pair{0U, 512U}}) {
        Buffered buffered(asked);
        EXPECT_EQ(buffered.Capacity(), capacity) << asked;
    }

    Buffered buffered;
    buffered.unit.Stop();
    // A miss fills at least 9216 frames before it answers; a read within them pulls nothing more.
    EXPECT_EQ(buffered.Render(0).left[5], 5);
    EXPECT_GE(buffered.Held().second, RoundBufferListQueue::kMinimumFill);
    const std::int64_t pulled = buffered.input.pulled;
    EXPECT_EQ(buffered.Render(4000).right[511], 4511);
    EXPECT_EQ(buffered.input.pulled, pulled);

    // Started, the puller fills the whole ring in the background, keeping every frame from the reader's on. How far
    // ahead of the reader it ends depends on how far the reader had come when it filled: it is not woken again while
    // half of the ring lies ahead.
    buffered.Render(8000);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    const auto held = [&] {
        const auto [first, write] = buffered.Held();
        return write - first;
    };
    while (held() < 45056 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    buffered.unit.Stop();
    EXPECT_EQ(held(), 45056);
    EXPECT_LE(buffered.Held().first, 8512);

    // Ten seconds ahead the ring starts again there; before the stop, the puller may already have written over the
    // frames just read.
    EXPECT_EQ(buffered.Render(441000).left[0], 441000);
    buffered.unit.Stop();
    const std::int64_t first = buffered.Held().first;
    EXPECT_GE(first, 441000);
    EXPECT_LE(first, 441512);

    // A seek inside the held range keeps it; one outside starts the ring at a multiple of 16 frames.
    std::int64_t position = 442000;
    EXPECT_EQ(buffered.unit.SetProperty(kBufferProperty_Position, 0, 0, &position, sizeof position), kNoError);
    EXPECT_EQ(buffered.Held().first, first);
    position = 100007;
    EXPECT_EQ(buffered.unit.SetProperty(kBufferProperty_Position, 0, 0, &position, sizeof position), kNoError);
    const std::pair<std::int64_t, std::int64_t> rounded{100000, 100000};
    EXPECT_EQ(buffered.Held(), rounded);
    EXPECT_EQ(buffered.unit.SetProperty(kBufferProperty_HeldRange, 0, 0, &position, 16),
              platform::kAudioPropertyNotWritable);
}

TEST(BufferUnit, IsSilentFromTheEndOfItsInputAndKeepsItsRingOnlyWhenAsked) {
    Buffered buffered;
    buffered.input.silentFrom = 2048;
    const AudioSlice before = buffered.Render(1536);
    EXPECT_FALSE(before.silent);
    EXPECT_EQ(before.left[511], 2047);
    const AudioSlice after = buffered.Render(2048);
    EXPECT_TRUE(after.silent);
    EXPECT_EQ(after.left[0], 0);
    EXPECT_EQ(buffered.Render(5000).right[100], 0);
    buffered.unit.Stop();

    // Prefetching runs only while the unit is stopped, and needs a time.
    std::int64_t time = 0;
    EXPECT_EQ(buffered.unit.Prefetch(nullptr, 0), platform::kParameterError);
    buffered.unit.Reset();
    EXPECT_EQ(buffered.Held().second, 0);
    EXPECT_EQ(buffered.unit.Prefetch(&time, 1024), kNoError);
    EXPECT_EQ(buffered.Held().second, 2048);
    ASSERT_EQ(buffered.unit.Start(), kNoError);
    EXPECT_EQ(buffered.unit.Prefetch(&time, 0), platform::kAudioCannotDoInCurrentContext);
    buffered.unit.Stop();

    const bool keep = true;
    EXPECT_EQ(buffered.unit.SetProperty(kBufferProperty_KeepOnReset, 0, 0, &keep, sizeof keep), kNoError);
    buffered.unit.Reset();
    EXPECT_EQ(buffered.Held().second, 2048);

    // The ring holds the host's floats only.
    const platform::AudioFormat words{.bits = 16, .isFloat = false};
    EXPECT_EQ(buffered.unit.SetProperty(platform::kAudioUnitProperty_StreamFormat, platform::kAudioUnitScopeInput, 0,
                                        &words, sizeof words),
              platform::kAudioFormatNotSupported);

    // Before its unit is initialized the queue has nothing to read from.
    BufferUnit idle;
    platform::SliceBuffer buffer;
    AudioSlice slice = buffer.Slice();
    EXPECT_EQ(idle.Render(slice), platform::kAudioUninitialized);
    EXPECT_TRUE(slice.silent);
}

TEST(BufferUnit, AStopWaitsForTheFillThatThePullerIsInAndNothingIsPulledAfterIt) {
    Buffered buffered;
    buffered.unit.Stop();
    // The read fills on this thread and then hands the rest of the ring to the puller.
    buffered.input.gated = true;
    buffered.Render(0);
    buffered.input.entered.acquire();

    std::future<void> stopped = std::async(std::launch::async, [&] { buffered.unit.Stop(); });
    EXPECT_EQ(stopped.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    buffered.input.gate.release();
    stopped.get();
    const std::int64_t pulled = buffered.input.pulledElsewhere;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(buffered.input.pulledElsewhere, pulled);
}
