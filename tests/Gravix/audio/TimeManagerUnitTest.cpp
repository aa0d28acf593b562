/*
 * A source whose samples equal their own time feeds the unit under test, and a fixture wires that
 * source in, registers itself for notifications and collects the events it hears. The tests then
 * set parameters, render slice after slice and look at the events, the current time and the
 * silence that come out. The unit advances its own time with each render, so the order of sets and
 * renders decides the result. Calls expected to fail go straight to the unit, since the fixture's
 * helpers expect success.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Gravix/audio/units/TimeManagerUnit.h"

namespace {

using platform::kAudioUnitScopeGlobal;
using platform::kNoError;
using Unit = TimeManagerUnit;

// Each frame holds its own time.
struct Timeline : platform::AUBase {
protected:
    platform::Status DoRender(platform::AudioSlice& slice) override {
        for (int i = 0; i < slice.Frames(); ++i) slice.left[i] = slice.right[i] = static_cast<float>(slice.time + i);
        return kNoError;
    }
};

struct Timed {
    // The unit is handed this object's address as its refCon, so a Timed has to stay where it was
    // built. The mask picks which events are sent.
    explicit Timed(std::uint32_t mask = 0x1F) {
        unit.SetInput(&input);
        const AUTimeNotification notification{&Heard, this, mask};
        EXPECT_EQ(unit.SetProperty(kTimeManagerProperty_Notification, 0, 0, &notification, sizeof notification), 0);
    }
    static platform::Status Heard(void* refCon, const AUTimeEvent& event) {
        static_cast<Timed*>(refCon)->events.push_back(event);
        return kNoError;
    }
    void Set(platform::AudioUnitParameterID id, float value) {
        EXPECT_EQ(unit.SetParameter(id, kAudioUnitScopeGlobal, 0, value), kNoError);
    }
    float Get(platform::AudioUnitParameterID id) {
        // A time is never negative here, so a read that left the value alone would show.
        float value = -1;
        EXPECT_EQ(unit.GetParameter(id, kAudioUnitScopeGlobal, 0, value), kNoError);
        return value;
    }
    platform::AudioSlice Render() {
        platform::AudioSlice slice = buffer.Slice();
        EXPECT_EQ(unit.Render(slice), kNoError);
        return slice;
    }
    // One notification can carry several event bits, so this counts the notifications that contain
    // the bit, not the notifications that equal it.
    int Count(unsigned event) const {
        return static_cast<int>(
            std::ranges::count_if(events, [event](const auto& each) { return each.events & event; }));
    }

    Timeline input;
    Unit unit;
    platform::SliceBuffer buffer;
    std::vector<AUTimeEvent> events;
};

}  // namespace

TEST(TimeManagerUnit, KeepsItsTimelineInParametersRoundedToSixteenFramesButItsStartAndEndToTheFrame) {
    Timed timed;
    // The fraction goes first and then the rest above a multiple of 16: 1000.7 becomes 1000, and
    // 62 * 16 is 992.
    timed.Set(Unit::kTimeManagerParam_CurrentTime, 1000.7F);
    EXPECT_EQ(timed.Get(Unit::kTimeManagerParam_CurrentTime), 992);
    EXPECT_EQ(timed.Get(Unit::kTimeManagerParam_EndTime), Unit::kNoEnd);
    // A start beyond the current time moves it on; an end before it moves it back. Both keep every frame.
    timed.Set(Unit::kTimeManagerParam_StartTime, 2001.7F);
    EXPECT_EQ(timed.Get(Unit::kTimeManagerParam_StartTime), 2001);
    // The nearest multiple of 16 below is 2000, so 2001 shows that a current time moved by the
    // start escapes the rounding that a directly set one gets.
    EXPECT_EQ(timed.Get(Unit::kTimeManagerParam_CurrentTime), 2001);
    timed.Set(Unit::kTimeManagerParam_EndTime, 1500.7F);
    EXPECT_EQ(timed.Get(Unit::kTimeManagerParam_EndTime), 1500);
    EXPECT_EQ(timed.Get(Unit::kTimeManagerParam_CurrentTime), 1500);
    float value = 0;
    EXPECT_EQ(timed.unit.SetParameter(7, kAudioUnitScopeGlobal, 0, 1), platform::kAudioInvalidParameter);
    EXPECT_EQ(timed.unit.GetParameter(7, kAudioUnitScopeGlobal, 0, value), platform::kAudioInvalidParameter);

    platform::AudioUnitParameterInfo info;
    EXPECT_EQ(timed.unit.GetParameterInfo(kAudioUnitScopeGlobal, Unit::kTimeManagerParam_LoopEndTime, info), 0);
    EXPECT_STREQ(info.name.data(), "Loop Start Time");
    // The greatest value offered for a loop time follows the end time, which was set to 1500
    // above.
    EXPECT_EQ(info.maxValue, 1500);
    EXPECT_EQ(info.flags, 0xC0000001U);
    EXPECT_EQ(timed.unit.GetParameterInfo(kAudioUnitScopeGlobal, Unit::kTimeManagerParam_LoopCount, info), 0);
    EXPECT_EQ(info.minValue, 1048576);
    EXPECT_EQ(info.unit, platform::kAudioUnitParameterUnit_Indexed);
}

TEST(TimeManagerUnit, TellsItsEventsLoopsItsCountAndIsSilentPastItsEnd) {
    // A time set anew is told before the next render; the same time again is no news.
    Timed timed(0x1F);
    timed.Set(Unit::kTimeManagerParam_CurrentTime, 0);
    timed.Render();
    EXPECT_EQ(timed.Count(AUTimeEvent::kTimeSet), 0);
    timed.Set(Unit::kTimeManagerParam_CurrentTime, 1024);
    timed.Render();
    EXPECT_EQ(timed.Count(AUTimeEvent::kTimeSet), 1);

    Timed looped;
    looped.Set(Unit::kTimeManagerParam_IsLooped, 1);
    looped.Set(Unit::kTimeManagerParam_LoopEndTime, 1024);
    looped.Set(Unit::kTimeManagerParam_LoopCount, 2);
    // A render advances 512 frames, so eight ask for 4096. A loop count of 2 means two jumps back
    // of 1024 frames each, that is three passes over the loop, and the timeline ends at 4096 -
    // 2048 = 2048.
    for (int i = 0; i < 8; ++i) looped.Render();
    EXPECT_EQ(looped.Count(AUTimeEvent::kLooped), 2);
    EXPECT_EQ(looped.Get(Unit::kTimeManagerParam_CurrentTime), 8 * 512 - 2048);
    // A reset plays the loop its whole count again.
    looped.unit.Reset();
    // The time stood at 2048, beyond the loop's end, so it has to go back before the loop can be
    // met again. The events of the first run are still in the list, hence 4 below.
    looped.Set(Unit::kTimeManagerParam_CurrentTime, 0);
    for (int i = 0; i < 8; ++i) looped.Render();
    EXPECT_EQ(looped.Count(AUTimeEvent::kLooped), 4);

    // At the end: zeros, the silence flag and the past-end event; a mask without it hears nothing.
    for (const std::uint32_t mask : {0x1FU, 0x2U}) {
        Timed ended(mask);
        ended.Set(Unit::kTimeManagerParam_EndTime, 512);
        // This slice takes frames 0 to 511 and so reaches the end exactly; the next one starts at
        // the end and has nothing to play.
        ended.Render();
        const platform::AudioSlice past = ended.Render();
        EXPECT_TRUE(past.silent);
        // The first render left the input's value 7 in this frame of the shared buffer, so a zero
        // proves that it was cleared. Frame 0 would prove nothing, as its value was zero already.
        EXPECT_EQ(past.left[7], 0);
        EXPECT_EQ(ended.Count(AUTimeEvent::kPastEnd), mask == 0x1F ? 1 : 0);
        EXPECT_EQ(ended.Count(AUTimeEvent::kReachedEnd), mask == 0x1F ? 1 : 0);
    }
}

TEST(TimeManagerUnit, ListsItsFourPropertiesButKeepsOnlyTheNotificationAndTheFlag) {
    Unit unit;
    const struct {
        platform::AudioUnitPropertyID id;
        std::uint32_t size;
        platform::Status access;
    } cases[] = {{kTimeManagerProperty_Notification, sizeof(AUTimeNotification), kNoError},
                 {kTimeManagerProperty_Unused1, 4, platform::kAudioInvalidProperty},
                 {kTimeManagerProperty_Unused2, 1, platform::kAudioInvalidProperty},
                 {kTimeManagerProperty_Flag, 1, kNoError}};
    // Asking about a property and using it are separate: all four are described as writable, but
    // two refuse both the read and the write.
    for (const auto& one : cases) {
        std::uint32_t size = 0;
        bool writable = false;
        ASSERT_EQ(unit.GetPropertyInfo(one.id, kAudioUnitScopeGlobal, 0, size, writable), kNoError) << one.id;
        EXPECT_EQ(size, one.size) << one.id;
        EXPECT_TRUE(writable) << one.id;
        AUTimeNotification room{};
        EXPECT_EQ(unit.GetProperty(one.id, kAudioUnitScopeGlobal, 0, &room), one.access) << one.id;
        // The size given is that of the largest value, so the one-byte flag is also accepted from
        // a longer buffer.
        EXPECT_EQ(unit.SetProperty(one.id, kAudioUnitScopeGlobal, 0, &room, sizeof room), one.access) << one.id;
    }
    // The flag is kept, in any scope, and changes nothing of the timeline.
    bool flag = true;
    ASSERT_EQ(unit.SetProperty(kTimeManagerProperty_Flag, platform::kAudioUnitScopeOutput, 0, &flag, 1), kNoError);
    // Cleared first, so that the true found below can only come from the unit.
    flag = false;
    ASSERT_EQ(unit.GetProperty(kTimeManagerProperty_Flag, platform::kAudioUnitScopeInput, 0, &flag), kNoError);
    EXPECT_TRUE(flag);
    EXPECT_EQ(unit.SetProperty(kTimeManagerProperty_Flag, kAudioUnitScopeGlobal, 0, nullptr, 1),
              platform::kParameterError);
}
