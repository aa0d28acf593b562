/*
 * Feeds a constant 1 through the stereo pan unit, so that each output sample is the gain applied
 * to its channel. A fixture sets quality, format and input callback, initializes the unit and then
 * renders one slice per call at a given pan. The unit remembers its last gains between slices, so
 * the order of the calls matters: a first render runs the ramp to a new pan, and the next one
 * shows the settled levels.
 */
#include <gtest/gtest.h>

#include "Gravix/audio/units/QNDStereoPanUnit.h"

namespace {

using platform::AudioSlice;

// Ones on both channels; silent when the reference value says so.
platform::Status Ones(void* silent, platform::AudioUnitRenderActionFlags* flags, AudioSlice& slice) {
    std::ranges::fill(slice.left, 1.0F);
    std::ranges::fill(slice.right, 1.0F);
    // Only the flag changes, the samples stay 1. Frames left alone by the unit can thus be told
    // from frames it scaled.
    if (*static_cast<bool*>(silent)) *flags |= platform::kAudioUnitRenderActionOutputIsSilence;
    return platform::kNoError;
}

struct PanFixture {
    explicit PanFixture(std::uint32_t quality = 0, platform::AudioFormat format = {}) {
        EXPECT_EQ(unit.SetProperty(platform::kAudioUnitProperty_RenderQuality, 0, 0, &quality, 4), 0);
        EXPECT_EQ(unit.SetProperty(platform::kAudioUnitProperty_StreamFormat, platform::kAudioUnitScopeGlobal, 0,
                                   &format, sizeof format),
                  0);
        // The callback gets the address of the fixture's own flag, so a test can switch silence on
        // or off between two renders.
        const platform::AURenderCallbackStruct ones{&Ones, &silent};
        EXPECT_EQ(unit.SetProperty(platform::kAudioUnitProperty_SetRenderCallback, platform::kAudioUnitScopeInput, 0,
                                   &ones, sizeof ones),
                  0);
        EXPECT_EQ(unit.Initialize(), 0);
    }
    // The slice returned looks into the fixture's one buffer, so the next render overwrites what
    // an earlier result shows.
    AudioSlice Render(float pan) {
        EXPECT_EQ(unit.SetParameter(QNDStereoPanUnit::kStereoPanParam_Pan, 0, 0, pan), 0);
        AudioSlice slice = buffer.Slice();
        EXPECT_EQ(unit.Render(slice), 0);
        return slice;
    }

    QNDStereoPanUnit unit;
    platform::SliceBuffer buffer;
    bool silent = false;
};

}  // namespace

TEST(QNDStereoPanUnit, TurnsTheFarChannelDownAfterARampOfItsQualitysLength) {
    struct Case {
        float pan;
        float left;
        float right;
    };
    // The near channel keeps 1 and the far one gets twice the distance from its edge: 2 x 0.25 =
    // 0.5 on the right, 2 x (1 - 0.75) = 0.5 on the left. In the middle both are 1.
    for (const Case& each : {Case{0.25F, 1, 0.5F}, Case{0.75F, 0.5F, 1}, Case{0, 1, 0}, Case{0.5F, 1, 1}}) {
        PanFixture fixture;
        fixture.Render(each.pan);
        const AudioSlice settled = fixture.Render(each.pan);
        EXPECT_FLOAT_EQ(settled.left[0], each.left) << each.pan;
        EXPECT_FLOAT_EQ(settled.right[0], each.right) << each.pan;
    }

    // The table holds each gain for two frames; the ramp lasts 16 frames at quality 0, 512 at 127, none at 100.
    for (const auto& [quality, ramp] : {std::pair{0U, 16}, std::pair{127U, 512}, std::pair{100U, 0}}) {
        PanFixture fixture(quality);
        const AudioSlice slice = fixture.Render(0);
        if (ramp > 0) {
            EXPECT_FLOAT_EQ(slice.right[0], 1) << quality;
            EXPECT_FLOAT_EQ(slice.right[1], 1) << quality;
            // Frames 0 and 1 share the first gain, so frame 2 is the first one that is lower.
            EXPECT_LT(slice.right[2], 1) << quality;
            EXPECT_GT(slice.right[ramp - 1], 0) << quality;
        }
        // A ramp of 512 frames fills the whole slice, so its end value is looked for at frame 0 of
        // the next slice (512 % 512). A shorter ramp ends within the first slice, at frame 16 or
        // 0.
        const AudioSlice settled = ramp < 512 ? slice : fixture.Render(0);
        EXPECT_FLOAT_EQ(settled.right[ramp % 512], 0) << quality;
        EXPECT_FLOAT_EQ(settled.left[ramp % 512], 1) << quality;
    }
}

TEST(QNDStereoPanUnit, CrossesThroughTheMiddleAndLeavesSilentAndMonoSoundAlone) {
    PanFixture fixture;
    // Two renders: one for the ramp to 0.25, one to be settled there before the crossing starts.
    fixture.Render(0.25F);
    fixture.Render(0.25F);
    // To the other side: the right comes up over the first 8 frames, then the left goes down over the next 8.
    const AudioSlice crossing = fixture.Render(0.75F);
    EXPECT_FLOAT_EQ(crossing.right[0], 0.5F);
    EXPECT_FLOAT_EQ(crossing.left[0], 1);
    EXPECT_FLOAT_EQ(crossing.right[8], 1);
    EXPECT_FLOAT_EQ(crossing.left[8], 1);
    EXPECT_LT(crossing.left[10], 1);
    EXPECT_FLOAT_EQ(crossing.left[16], 0.5F);

    // A silent slice keeps its samples and the ramp waits for the next one.
    PanFixture quiet;
    quiet.silent = true;
    // With a ramp applied, frame 100 would be 0, as the ramp ends at frame 16. The next audible
    // slice starts the ramp at its beginning, and the one after that is settled.
    EXPECT_FLOAT_EQ(quiet.Render(0).right[100], 1);
    quiet.silent = false;
    EXPECT_FLOAT_EQ(quiet.Render(0).right[1], 1);
    EXPECT_FLOAT_EQ(quiet.Render(0).right[1], 0);

    // With one channel there is nothing to pan, and even the right side keeps its 1.
    PanFixture mono(0, {.channels = 1});
    EXPECT_FLOAT_EQ(mono.Render(0).right[100], 1);

    std::uint32_t inPlace = 0;
    EXPECT_EQ(fixture.unit.GetProperty(platform::kAudioUnitProperty_InPlaceProcessing, 0, 0, &inPlace), 0);
    EXPECT_EQ(inPlace, 1U);
    EXPECT_EQ(fixture.unit.SetProperty(platform::kAudioUnitProperty_InPlaceProcessing, 0, 0, &inPlace, 4),
              platform::kAudioPropertyNotWritable);
    platform::AudioUnitParameterInfo info;
    EXPECT_EQ(fixture.unit.GetParameterInfo(platform::kAudioUnitScopeGlobal, 0, info), 0);
    EXPECT_STREQ(info.name.data(), "Pan");
    EXPECT_EQ(info.flags, 0xC0000000U);
    EXPECT_EQ(fixture.unit.GetParameterInfo(platform::kAudioUnitScopeGlobal, 1, info),
              platform::kAudioInvalidParameter);
}
