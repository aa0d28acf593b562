/*
 * Mixes the units added to it into slices, which SDL pulls from its own thread or the test clock
 * pulls as it advances. On the real clock a keeper thread opens the device, checks it about once a
 * second, reports when it or the microphone comes or goes, and renders slices unheard while there
 * is none. One recursive lock covers the list of units and the rendering. The device is opened and
 * closed outside that lock, since its callback takes it.
 */
#include "platform/audio/Speaker.h"

#include <condition_variable>
#include <cstdio>
#include <thread>
#include <utility>

#include "platform/audio/AUBase.h"
#include "platform/audio/Microphone.h"
#include "platform/audio/Sdl.h"
#include "platform/base/Immortal.h"
#include "platform/system/Clock.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using RealClock = std::chrono::steady_clock;

// Multiplied before dividing, so that only a fraction of a nanosecond is lost.
constexpr std::chrono::nanoseconds kSliceTime =
    std::chrono::nanoseconds(1s) * std::int64_t{kSliceFrames} / kOutputSampleRate;
constexpr auto kDeviceCheckInterval = 1s;
// An open device is fed even when nothing plays, so it is closed after this many checks that found it idle.
constexpr int kIdleChecksBeforeRest = 10;
constexpr std::size_t kMostHeardFrames = 60 * kOutputSampleRate;

class Speaker {
public:
    // Recursive because a unit may stop, and so call Remove, while RenderSlice holds the lock on
    // the same thread.
    std::recursive_mutex lock;
    std::atomic<bool> present = true;
    std::atomic<bool> triedDevice = false;
    HeardSound heard;
    bool keepHeard = true;

    void Open(std::function<void(bool)> changed, std::function<void(bool)> microphoneChanged) {
        // Ends an earlier keeper first: assigning to a thread that is still joinable would end the
        // program.
        Close();
        if (IsTestClockInUse()) {
            SetTestClockListener([](Duration passed) { Immortal<Speaker>().FollowTestClock(passed); });
            return;
        }
        mChanged = std::move(changed);
        mMicrophoneChanged = std::move(microphoneChanged);
        mMicrophonePresent = Microphone::IsPresent();
        mIdleChecks = 0;
        mStopping = false;
        // The keeper loads the sound library and opens the device at the first sound, or a second after opening, off
        // the start-up's path and the first screen's painting. Until then the output is taken to be there: a sound
        // waits in the mix, to be heard from its start once the device asks for slices, and whoever started it goes on
        // at once.
        mKeeper = std::thread([this] {
            // When stopped this early, the thread has not opened a device, and there is nothing of
            // SDL's to free for it.
            if (!OpenFirst()) return;
            Keep();
            ForgetSdlThread();
        });
    }

    void Close() {
        if (mKeeper.joinable()) {
            {
                // Set under the lock, so that the keeper cannot miss it between testing its
                // condition and going to sleep.
                const std::scoped_lock guard(lock);
                mStopping = true;
            }
            mWake.notify_all();
            mKeeper.join();
        }
        // With the keeper joined, no other thread changes the device number.
        CloseDevice();
    }

    void Add(AUBase& unit) {
        const std::scoped_lock guard(lock);
        // The first unit starts on a slice of its own, without the part of a slice left over from
        // earlier sounds.
        if (mUnits.empty()) mOwed = {};
        mIdleChecks = 0;
        // A unit that is started twice is still pulled once per slice.
        if (std::ranges::find(mUnits, &unit) == mUnits.end()) mUnits.push_back(&unit);
        mWake.notify_all();
    }

    void Remove(AUBase& unit) {
        const std::scoped_lock guard(lock);
        // Waits for a slice in progress on another thread, so after the return no other thread is
        // pulling the unit.
        std::erase(mUnits, &unit);
    }

    void HoldOpening(std::function<void()> hold) {
        const std::scoped_lock guard(lock);
        mBeforeOpening = std::move(hold);
    }

private:
    static void Feed(void* self, Uint8* stream, int size) {
        const SliceBuffer mix = static_cast<Speaker*>(self)->RenderSlice();
        auto* out = reinterpret_cast<float*>(stream);
        // A frame is two floats, so 8192 bytes make 1024 frames. No more than one slice is copied.
        const std::size_t frames = std::min(size / (2 * sizeof(float)), kSliceFrames);
        for (std::size_t i = 0; i < frames; ++i) {
            *out++ = mix.left[i];
            *out++ = mix.right[i];
        }
    }

    SliceBuffer RenderSlice() {
        const std::scoped_lock guard(lock);
        SliceBuffer mix;
        // By index, since a unit may leave during its own pull.
        for (std::size_t index = 0; index < mUnits.size(); ++index) {
            AudioSlice slice = mScratch.Slice();
            // A unit that fails adds nothing to the mix, and the others play on.
            if (mUnits[index]->Render(slice) != kNoError) continue;
            for (std::size_t i = 0; i < kSliceFrames; ++i) {
                // Clamped after each unit, so the order counts: 0.8 and 0.5 give 1, and a further
                // -0.4 gives 0.6.
                mix.left[i] = std::clamp(mix.left[i] + slice.left[i], -1.0F, 1.0F);
                mix.right[i] = std::clamp(mix.right[i] + slice.right[i], -1.0F, 1.0F);
            }
        }
        return mix;
    }

    void FollowTestClock(Duration passed) {
        const std::scoped_lock guard(lock);
        if (mUnits.empty()) return;
        // What is short of a slice stays owed: if a slice took 20 ms, 50 ms would render two and
        // leave 10 ms for the next call.
        for (mOwed += passed; mOwed >= kSliceTime; mOwed -= kSliceTime) {
            const SliceBuffer mix = RenderSlice();
            // Only the keeping is skipped. The slice has been rendered, so sounds still advance
            // and end.
            if (!keepHeard || heard.left.size() >= kMostHeardFrames) continue;
            heard.left.insert(heard.left.end(), mix.left.begin(), mix.left.end());
            heard.right.insert(heard.right.end(), mix.right.begin(), mix.right.end());
        }
    }

    // False when stopped before.
    bool OpenFirst() {
        std::function<void()> hold;
        {
            std::unique_lock guard(lock);
            mWake.wait_for(guard, kDeviceCheckInterval, [this] { return mStopping || !mUnits.empty(); });
            if (mStopping) return false;
            // Copied so that it runs without the lock: it may block, and sounds can be added
            // meanwhile.
            hold = mBeforeOpening;
        }
        if (hold) hold();
        CheckDevice();
        // Set after the check, so that whoever sees it true also finds the result in `present`.
        triedDevice = true;
        CheckMicrophone();
        if (!present) std::fputs("Crayonia: no sound output was found, so sounds will not be heard.\n", stderr);
        return true;
    }

    // Watches the sound card, and keeps time in its place while there is none.
    // Stopped by Close, under the lock.
    void Keep() {
        const auto mustStandIn = [this] { return mDevice == 0 && !mUnits.empty(); };
        for (;;) {
            const RealClock::time_point nextCheck = RealClock::now() + kDeviceCheckInterval;
            std::unique_lock guard(lock);
            mWake.wait_until(guard, nextCheck, [&] { return mStopping || mustStandIn(); });
            // Stands in only when the last check found no device. A device closed for rest leaves
            // `present` true, so a new sound skips this loop and goes straight on to reopening it.
            for (auto due = RealClock::now(); !present && due < nextCheck && mustStandIn() && !mStopping;) {
                RenderSlice();
                // The due time advances by whole slices rather than from the current time, so
                // delays do not add up. The wait also lets go of the lock between slices.
                mWake.wait_until(guard, due += kSliceTime, [this] { return mStopping; });
            }
            // Stops counting at the limit, where it stays until Add sets it back to 0.
            if (mUnits.empty() && mIdleChecks < kIdleChecksBeforeRest) ++mIdleChecks;
            const bool resting = mIdleChecks == kIdleChecksBeforeRest;
            const bool stopping = mStopping;
            // Released before the device is closed: closing waits for the callback, which may
            // itself be waiting for this lock.
            guard.unlock();
            if (stopping) return;
            if (resting)
                CloseDevice();
            else
                CheckDevice();
            CheckMicrophone();
        }
    }

    void CheckMicrophone() {
        if (!mMicrophoneChanged) return;
        const bool isPresent = HasSdlDevice(true);
        // Reports changes only; the first check is compared with what Open took for granted.
        if (std::exchange(mMicrophonePresent, isPresent) != isPresent) mMicrophoneChanged(isPresent);
    }

    void CloseDevice() { CloseSdlDevice(std::exchange(mDevice, 0)); }

    // Takes one step per call: a device that SDL reports as stopped is closed and counted as gone,
    // and opening one is tried again at the next check.
    void CheckDevice() {
        if (mDevice == 0)
            mDevice = OpenSdlDevice(false, 2, Feed, this);
        else if (Sdl()->SDL_GetAudioDeviceStatus(mDevice) == SDL_AUDIO_STOPPED)
            CloseDevice();
        const bool isPresent = mDevice != 0;
        if (present.exchange(isPresent) != isPresent && mChanged) mChanged(isPresent);
    }

    std::vector<AUBase*> mUnits;
    SliceBuffer mScratch;
    // Test clock time that has passed but is not yet rendered.
    std::chrono::nanoseconds mOwed{};
    int mIdleChecks = 0;
    // Belongs to the keeper while it runs, and to Close after the join.
    SDL_AudioDeviceID mDevice = 0;
    std::function<void(bool)> mChanged;
    std::function<void(bool)> mMicrophoneChanged;
    bool mMicrophonePresent = false;  // Only the keeper reads it once it runs.
    std::function<void()> mBeforeOpening;
    std::condition_variable_any mWake;
    bool mStopping = false;
    std::thread mKeeper;
};

}  // namespace

std::recursive_mutex& OutputLock() {
    return Immortal<Speaker>().lock;
}

void OpenSpeaker(std::function<void(bool)> changed, std::function<void(bool)> microphoneChanged) {
    Immortal<Speaker>().Open(std::move(changed), std::move(microphoneChanged));
}

void HoldSpeakerOpening(std::function<void()> hold) {
    Immortal<Speaker>().HoldOpening(std::move(hold));
}

void CloseSpeaker() {
    Immortal<Speaker>().Close();
}

bool IsSoundCardPresent() {
    return Immortal<Speaker>().present;
}

bool HasSpeakerTriedItsDevice() {
    return Immortal<Speaker>().triedDevice;
}

void AddToSpeaker(AUBase& unit) {
    Immortal<Speaker>().Add(unit);
}

void RemoveFromSpeaker(AUBase& unit) {
    Immortal<Speaker>().Remove(unit);
}

HeardSound TakeHeardSound() {
    const std::scoped_lock guard(OutputLock());
    // Leaves empty buffers behind, so the limit of a minute counts from here again.
    return std::exchange(Immortal<Speaker>().heard, {});
}

void KeepHeardSound(bool keep) {
    const std::scoped_lock guard(OutputLock());
    Speaker& speaker = Immortal<Speaker>();
    speaker.keepHeard = keep;
    if (!keep) speaker.heard = {};
}

}  // namespace platform
