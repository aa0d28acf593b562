/*
 * Wrapper objects stand between callers and audio units here: they forward calls and turn a status
 * that is not success into a CAException. Small callbacks that write to one shared string show
 * which notifiers ran, in which pass and in what order. The remaining tests set values through a
 * wrapper and read them back from the unit itself, to see what arrived and when. Notifiers are
 * known by their callback together with their refCon, so the objects behind those pointers must
 * outlive the renders.
 */
#include <gmock/gmock.h>

#include <string>

#include "Gravix/additions/CAException.h"
#include "Gravix/audio/graphs/AUBufferWrapper.h"
#include "Gravix/audio/graphs/AUMixerWrapper.h"
#include "Gravix/audio/graphs/AUOutputWrapper.h"
#include "Gravix/audio/units/QNDStereoPanUnit.h"
#include "platform/audio/StereoMixer.h"

namespace {

using platform::AudioSlice;
using platform::AudioUnitRenderActionFlags;
using platform::Status;

// Writes its name and the pass into the log it is given.
struct Notifier {
    std::string name;
    std::string* log;
    Status answer = platform::kNoError;

    // The log is written before the throw, so a failing notifier still shows that it was called.
    // The flags tell the passes apart: "<" before the render and ">" after it.
    static Status Call(void* refCon, AudioUnitRenderActionFlags* flags, AudioSlice& /*data*/) {
        auto& notifier = *static_cast<Notifier*>(refCon);
        *notifier.log += notifier.name + (*flags & platform::kAudioUnitRenderActionPreRender ? "<" : ">");
        ThrowIfError(notifier.answer);
        return platform::kNoError;
    }
};

// A callback foreign to the adapter. Whether the unit accepts it tells if the unit's single
// notification place is free.
Status OtherCall(void* /*refCon*/, AudioUnitRenderActionFlags* /*flags*/, AudioSlice& /*data*/) {
    return platform::kNoError;
}

// The slice points into the local buffer, so only the status leaves this function.
Status RenderOnce(platform::AUBase& unit) {
    platform::SliceBuffer buffer;
    AudioSlice slice = buffer.Slice();
    return unit.Render(slice);
}

TEST(AUVersionAdapter, SharesTheUnitsOneNotificationAmongItsNotifiersInTheOrderTheyCame) {
    std::string log;
    Notifier first{"a", &log};
    Notifier second{"b", &log};
    platform::AUBase unit;
    AUUnitWrapper wrapper(unit);
    wrapper.AddRenderNotifier(Notifier::Call, &first);
    wrapper.AddRenderNotifier(Notifier::Call, &first);  // Listed once.
    wrapper.AddRenderNotifier(Notifier::Call, &second);
    // The unit's own notification is taken: the adapter installed its callback once.
    EXPECT_EQ(unit.AddRenderNotify(OtherCall, nullptr), platform::kParameterError);
    EXPECT_EQ(RenderOnce(unit), platform::kNoError);
    // Both notifiers run before the render and both run after it, in the order of adding each
    // time. Had the repeated pair been kept twice, "a<" would appear twice in a row.
    EXPECT_EQ(log, "a<b<a>b>");

    log.clear();
    wrapper.RemoveRenderNotifier(Notifier::Call, &first);
    wrapper.RemoveRenderNotifier(OtherCall, nullptr);  // Never added: nothing changes.
    RenderOnce(unit);
    EXPECT_EQ(log, "b<b>");

    wrapper.RemoveRenderNotifier(Notifier::Call, &second);
    log.clear();
    RenderOnce(unit);
    EXPECT_EQ(log, "");
    // The last notifier took the adapter's callback away with it.
    EXPECT_EQ(unit.AddRenderNotify(OtherCall, nullptr), platform::kNoError);

    // A null callback is refused at once, not when the next render would call it.
    EXPECT_THROW(wrapper.AddRenderNotifier(nullptr, nullptr), CAException);
}

TEST(AUVersionAdapter, ANotifierThatThrowsKeepsTheRestFromThatPassAndItsStatusIsTheAnswer) {
    std::string log;
    Notifier failing{"a", &log, -10};
    Notifier after{"b", &log};
    platform::AUBase unit;
    AUUnitWrapper wrapper(unit);
    wrapper.AddRenderNotifier(Notifier::Call, &failing);
    wrapper.AddRenderNotifier(Notifier::Call, &after);
    platform::SliceBuffer buffer;
    AudioSlice slice = buffer.Slice();
    // With the post-render flag alone, the callback makes a single pass, so the log can hold no
    // "<".
    AudioUnitRenderActionFlags flags = platform::kAudioUnitRenderActionPostRender;
    // The unit passes the adapter's own callback the adapter as its refCon; call it the same way.
    struct Exposed : AUUnitWrapper {
        using AUUnitWrapper::V2RenderCallback;
    };
    // The exception must not leave the callback, whose caller expects a status: the -10 thrown
    // inside comes back as the return value, and "b" is missing from the log.
    EXPECT_EQ(Exposed::V2RenderCallback(&wrapper, &flags, slice), -10);
    EXPECT_EQ(log, "a>");
    // A null refCon means there is no adapter to ask, and this too is answered with a status.
    EXPECT_EQ(Exposed::V2RenderCallback(nullptr, &flags, slice), kMissingObjectError);
}

TEST(AUUnitWrapper, ThrowsWhatTheUnitRefusesAndKeepsItsFirstUnit) {
    QNDStereoPanUnit pan;
    QNDStereoPanUnit other;
    AUUnitWrapper wrapper(pan);
    wrapper.Attach(other);  // Changes nothing.
    // The value has to land in the first unit. The second is read afterwards and still has its
    // centre value, which shows that the later Attach did not redirect the wrapper.
    wrapper.SetParameter(QNDStereoPanUnit::kStereoPanParam_Pan, platform::kAudioUnitScopeGlobal, 0, 0.25F, 0);
    float value = 0;
    wrapper.GetParameter(QNDStereoPanUnit::kStereoPanParam_Pan, platform::kAudioUnitScopeGlobal, 0, &value);
    EXPECT_EQ(value, 0.25F);
    (void)other.GetParameter(QNDStereoPanUnit::kStereoPanParam_Pan, platform::kAudioUnitScopeGlobal, 0, value);
    EXPECT_EQ(value, QNDStereoPanUnit::kCentre);

    try {
        // A plain try block is used because the status inside the exception matters, not just that
        // something was thrown.
        wrapper.SetParameter(7, platform::kAudioUnitScopeGlobal, 0, 1, 0);
        ADD_FAILURE() << "an unknown parameter was taken";
    } catch (const CAException& exception) {
        EXPECT_EQ(exception.GetError(), platform::kAudioInvalidParameter);
    }
    // The pan unit is no output unit.
    EXPECT_THROW(wrapper.StartOutput(), CAException);
    EXPECT_THROW(AUUnitWrapper().Reset(platform::kAudioUnitScopeGlobal, 0), CAException);  // Nothing attached.
}

TEST(AUMixerWrapper, DrivesItsOwnBusOfTheStereoMixerOnlyWhenApplied) {
    platform::StereoMixer mixer;
    (void)mixer.SetParameter(platform::StereoMixer::kStereoMixerParam_Volume, platform::kAudioUnitScopeInput, 3, 0.2F);
    // The wrapper starts with its own values and neither reads the mixer nor writes to it: its
    // volume is 1.0 while bus 3 still has the 0.2 set above.
    AUMixerWrapper bus(mixer, 3);
    EXPECT_EQ(bus.mBus, 3U);
    EXPECT_EQ(bus.mPan, 0.5F);
    EXPECT_EQ(bus.mVolume, 1.0F);
    float volume = 0;
    (void)mixer.GetParameter(platform::StereoMixer::kStereoMixerParam_Volume, platform::kAudioUnitScopeInput, 3,
                             volume);
    EXPECT_EQ(volume, 0.2F);  // Nothing sent yet.

    // The fields are plain storage. A new value reaches the mixer when the matching Apply method
    // is called, and each of them sends its own field.
    bus.mVolume = 1.5F;
    bus.ApplyVolume();
    bus.mPan = 0.9F;
    bus.ApplyPan();
    float pan = 0;
    (void)mixer.GetParameter(platform::StereoMixer::kStereoMixerParam_Volume, platform::kAudioUnitScopeInput, 3,
                             volume);
    (void)mixer.GetParameter(platform::StereoMixer::kStereoMixerParam_Pan, platform::kAudioUnitScopeInput, 3, pan);
    EXPECT_EQ(volume, 1.5F);
    EXPECT_EQ(pan, 0.9F);
    (void)mixer.GetParameter(platform::StereoMixer::kStereoMixerParam_Pan, platform::kAudioUnitScopeInput, 2, pan);
    EXPECT_EQ(pan, 0.5F);  // Its neighbour is left alone.

    // Buses count from 0, so this number is one past the last. Building the wrapper succeeds,
    // because the bus is first used when a value is applied.
    AUMixerWrapper outside(mixer, platform::StereoMixer::kBusCount);
    EXPECT_THROW(outside.ApplyVolume(), CAException);
}

TEST(AUBufferWrapper, RefusesAPrefetchWithoutATime) {
    BufferUnit unit;
    AUBufferWrapper wrapper(unit);
    try {
        // The missing time is reported by the wrapper as an exception that carries the parameter
        // error.
        wrapper.Prefetch(nullptr, 0);
        ADD_FAILURE() << "prefetched without a time";
    } catch (const CAException& exception) {
        EXPECT_EQ(exception.GetError(), platform::kParameterError);
    }
}

}  // namespace
