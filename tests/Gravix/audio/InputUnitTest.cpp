/*
 * Drives the file input unit and its sources with made-up data in place of sound files. A creator
 * set as a property makes a source for the unit, the source makes a data provider, and the
 * provider answers reads with a constant or an error. From there the tests read lengths, formats
 * and parameters back through the unit's property calls, or fill slices straight from a source.
 * Rates matter throughout: the data has its own, and lengths are told at the unit's output rate.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Gravix/audio/graphs/AUUnitWrapper.h"
#include "Gravix/audio/sources/AULimitedSource.h"
#include "Gravix/audio/units/FileInputUnit.h"

namespace {

using platform::AudioSlice;
using platform::kAudioUnitScopeGlobal;
using platform::kAudioUnitScopeInput;
using platform::kAudioUnitScopeOutput;

// A mono ramp of 16-bit frames at its own rate; a read from `failFrom` on fails.
class RampProvider : public AULimitedDataProvider {
public:
    RampProvider(int rate, std::int64_t frames, std::int64_t failFrom) : mFailFrom(failFrom) {
        PostConstructor({.sampleRate = rate, .channels = 1, .bits = 16, .isFloat = false}, frames);
    }
    Status ReadFrames(std::int64_t position, MutableByteSpan destination) override {
        // Only the start of a read is compared, so a read that begins before mFailFrom succeeds
        // whole, even if it reaches beyond it.
        if (position >= mFailFrom) return platform::kInputOutputError;
        // Every byte is 0x10, which makes each 16-bit sample the same nonzero value and easy to
        // tell from silence.
        std::ranges::fill(destination, 0x10);
        return platform::kNoError;
    }

private:
    std::int64_t mFailFrom;
};

struct Ramp {
    int rate = 22050;
    std::int64_t frames = 22050;
    // Far behind the end of any data used here, so by default no read fails.
    std::int64_t failFrom = 1 << 30;
    int made = 0;
};

class RampSource : public AULimitedSource {
public:
    RampSource(platform::AUBase* unit, const Ramp& ramp) : AULimitedSource(unit), mRamp(ramp) {}
    // Serves as the creator's callback; refCon is the test's Ramp, which has to live as long as
    // the unit may ask for a new source. The count goes up before the length is looked at, so a
    // call that makes nothing, for negative frames, is counted too.
    static AUSourceBase* Create(void* refCon, platform::AUBase* unit) {
        auto& ramp = *static_cast<Ramp*>(refCon);
        ++ramp.made;
        return ramp.frames < 0 ? nullptr : new RampSource(unit, ramp);
    }

private:
    std::unique_ptr<AULimitedDataProvider> CreateDataProvider() override {
        return std::make_unique<RampProvider>(mRamp.rate, mRamp.frames, mRamp.failFrom);
    }
    // A copy, since some tests pass a temporary that is gone after the constructor.
    Ramp mRamp;
};

float Duration(FileInputUnit& unit) {
    // Starts at a value that no duration has, so an answer that was never written shows.
    float duration = -1;
    EXPECT_EQ(unit.GetParameter(AULimitedInput::kLimitedInputParam_Duration, kAudioUnitScopeGlobal, 0, duration),
              platform::kNoError);
    return duration;
}

// Setting the property makes the source at once; the unit need not be initialized or rendered for
// that.
Status SetCreator(FileInputUnit& unit, Ramp* ramp) {
    const AUSourceCreatorInfo info{&RampSource::Create, ramp};
    return unit.SetProperty(kAUInputProperty_SourceCreator, kAudioUnitScopeInput, 0, &info, sizeof info);
}

}  // namespace

TEST(AUInputBase, MakesItsSourceFromItsCreatorAndTellsItsLengthAtItsOwnRate) {
    FileInputUnit unit;
    Ramp ramp;
    ASSERT_EQ(SetCreator(unit, &ramp), platform::kNoError);
    EXPECT_EQ(ramp.made, 1);
    // 22050 frames at 22050 Hz last one second, which is 44100 frames at the output rate.
    EXPECT_FLOAT_EQ(Duration(unit), 44100.0F);
    platform::AudioFormat input;
    ASSERT_EQ(unit.GetProperty(platform::kAudioUnitProperty_StreamFormat, kAudioUnitScopeInput, 0, &input), 0);
    EXPECT_EQ(input.sampleRate, 22050);

    // A new format makes a new source for it; the length follows the new rate.
    platform::AudioFormat output;
    ASSERT_EQ(unit.GetProperty(platform::kAudioUnitProperty_StreamFormat, kAudioUnitScopeOutput, 0, &output), 0);
    output.sampleRate = 22050;
    EXPECT_EQ(
        unit.SetProperty(platform::kAudioUnitProperty_StreamFormat, kAudioUnitScopeOutput, 0, &output, sizeof output),
        platform::kNoError);
    EXPECT_EQ(ramp.made, 2);
    // At the new output rate of 22050 Hz the same second is 22050 frames long.
    EXPECT_FLOAT_EQ(Duration(unit), 22050.0F);
    // The input format belongs to the source and can be read but not set.
    EXPECT_EQ(
        unit.SetProperty(platform::kAudioUnitProperty_StreamFormat, kAudioUnitScopeInput, 0, &output, sizeof output),
        platform::kAudioPropertyNotWritable);

    // A creator that makes nothing leaves the unit silent, which is no failure.
    Ramp none{.frames = -1};
    EXPECT_EQ(SetCreator(unit, &none), platform::kNoError);
    platform::SliceBuffer buffer;
    // Ones beforehand show that the unit writes zeros itself and does not merely report silence.
    buffer.left.fill(1);
    AudioSlice slice = buffer.Slice();
    EXPECT_EQ(unit.Render(slice), platform::kNoError);
    EXPECT_TRUE(slice.silent);
    EXPECT_EQ(buffer.left[0], 0.0F);
    // Sound comes from the creator's source alone, so connecting another unit to the input is
    // refused.
    EXPECT_EQ(unit.SetInputConnection(0, &unit), platform::kAudioPropertyNotWritable);
}

TEST(AUInputBase, AnswersForItsPropertiesOnlyInTheirScopes) {
    FileInputUnit unit;
    std::uint32_t size = 0;
    bool writable = false;
    // A scope where the property does not live is no error: the call succeeds with size 0.
    EXPECT_EQ(unit.GetPropertyInfo(kAUInputProperty_SourceCreator, kAudioUnitScopeOutput, 0, size, writable), 0);
    EXPECT_EQ(size, 0U);
    EXPECT_EQ(unit.GetPropertyInfo(kAUInputProperty_SourceCreator, kAudioUnitScopeInput, 0, size, writable), 0);
    EXPECT_EQ(size, sizeof(AUSourceCreatorInfo));
    EXPECT_TRUE(writable);

    // The address of size is just a marker. Reading in the wrong scope reports success but writes
    // nothing, so callers cannot tell from the status alone.
    AUSourceCreatorInfo untouched{nullptr, &size};
    EXPECT_EQ(unit.GetProperty(kAUInputProperty_SourceCreator, kAudioUnitScopeOutput, 0, &untouched), 0);
    EXPECT_EQ(untouched.refCon, &size);

    std::filesystem::path path;
    EXPECT_EQ(unit.GetProperty(kFileInputProperty_FilePath, kAudioUnitScopeInput, 0, &path), -10869);
    const std::filesystem::path missing = "/nonexistent/sound.aiff";
    // Setting a path that cannot be opened fails, yet the path is kept and can be read back
    // afterwards.
    EXPECT_NE(unit.SetProperty(kFileInputProperty_FilePath, kAudioUnitScopeGlobal, 0, &missing, sizeof missing),
              platform::kNoError);
    EXPECT_EQ(unit.GetProperty(kFileInputProperty_FilePath, kAudioUnitScopeInput, 0, &path), 0);
    EXPECT_EQ(path, missing);

    const std::uint32_t quality = 64;
    EXPECT_EQ(unit.SetProperty(platform::kAudioUnitProperty_RenderQuality, kAudioUnitScopeGlobal, 0, &quality, 4), 0);
    std::uint32_t read = 0;
    // Set in the global scope and read in the output scope: the quality is one value for the unit.
    EXPECT_EQ(unit.GetProperty(platform::kAudioUnitProperty_RenderQuality, kAudioUnitScopeOutput, 0, &read), 0);
    EXPECT_EQ(read, 64U);
    EXPECT_EQ(unit.GetProperty(12345, kAudioUnitScopeGlobal, 0, &read), platform::kAudioInvalidProperty);

    // The wrapper throws what the unit refuses and checks the room for the data.
    AUUnitWrapper wrapper(unit);
    // Two bytes of room for a four-byte value: the wrapper throws instead of writing past the
    // buffer.
    std::uint32_t room = 2;
    EXPECT_THROW(wrapper.GetProperty(platform::kAudioUnitProperty_RenderQuality, 0, 0, &read, &room), CAException);
    room = 4;
    wrapper.GetProperty(platform::kAudioUnitProperty_RenderQuality, 0, 0, &read, &room);
    EXPECT_THROW(wrapper.SetProperty(12345, 0, 0, &read, 4), CAException);
}

TEST(AULimitedInput, TellsItsDurationsInformationAndOnlyFlagsForOtherIds) {
    FileInputUnit unit;
    Ramp ramp{.frames = 1000};
    ASSERT_EQ(SetCreator(unit, &ramp), platform::kNoError);
    platform::AudioUnitParameterInfo info;
    EXPECT_EQ(unit.GetParameterInfo(kAudioUnitScopeGlobal, 0, info), platform::kNoError);
    EXPECT_STREQ(info.name.data(), "Duration");
    EXPECT_EQ(info.unit, platform::kAudioUnitParameterUnit_SampleFrames);
    // 1000 frames at 22050 Hz become 2000 at the output rate of 44100 Hz.
    EXPECT_FLOAT_EQ(info.maxValue, 2000.0F);
    EXPECT_EQ(info.flags, 0x40000001U);
    platform::AudioUnitParameterInfo other;
    // An id the unit does not have still succeeds, with the flags filled in and an empty name.
    EXPECT_EQ(unit.GetParameterInfo(kAudioUnitScopeGlobal, 7, other), platform::kNoError);
    EXPECT_EQ(other.flags, 0x40000001U);
    EXPECT_EQ(other.name[0], '\0');
    EXPECT_STREQ(unit.GetParameterCName(7), "Parameter 7");
    // Compares pointers, not text: the made-up name is stored once, and asking again gives the
    // same string.
    EXPECT_EQ(unit.GetParameterCName(7), unit.GetParameterCName(7));
}

TEST(AULimitedSource, FillsShortDataWithSilenceAndKeepsAFailureAsOne) {
    FileInputUnit unit;
    // A source needs a unit from the start; a null one throws in the constructor.
    EXPECT_THROW(RampSource(nullptr, {}), CAException);
    // Unprepared: silent, and the buffers are left alone.
    RampSource idle(&unit, {});
    platform::SliceBuffer buffer;
    buffer.left.fill(1);
    AudioSlice slice = buffer.Slice();
    platform::AudioUnitRenderActionFlags flags = 0;
    EXPECT_EQ(idle.Fill(flags, slice), platform::kNoError);
    EXPECT_EQ(flags, platform::kAudioUnitRenderActionOutputIsSilence);
    EXPECT_EQ(buffer.left[0], 1.0F);
    EXPECT_EQ(idle.GetQuality(), kHighestRenderQuality);

    // 50 frames at 44100 Hz, asked for 512: the rest is silence, and the slice is not silent.
    RampSource shortOne(&unit, {.rate = 44100, .frames = 50});
    shortOne.Prepare();
    flags = 0;
    EXPECT_EQ(shortOne.Fill(flags, slice), platform::kNoError);
    EXPECT_EQ(flags, 0U);
    // The left channel held ones before, so frame 49 shows the last data and the zero at frame 50
    // was written by the source.
    EXPECT_NE(buffer.left[49], 0.0F);
    EXPECT_EQ(buffer.left[50], 0.0F);
    EXPECT_EQ(buffer.right[511], 0.0F);
    // Past the end: silence and no error.
    AudioSlice after = buffer.Slice(512);
    EXPECT_EQ(shortOne.Fill(flags, after), platform::kNoError);
    EXPECT_EQ(flags, platform::kAudioUnitRenderActionOutputIsSilence);

    // A read that fails before any frame came is still a failure, through the render callback too.
    RampSource failing(&unit, {.rate = 44100, .frames = 44100, .failFrom = 0});
    failing.Prepare();
    flags = 0;
    // Reading fails at frame 0, so there is nothing to pad with silence and the provider's own
    // error comes out unchanged.
    EXPECT_EQ(AUSourceBase::RenderCallback(&failing, &flags, slice), platform::kInputOutputError);
    EXPECT_EQ(AUSourceBase::RenderCallback(nullptr, &flags, slice), kMissingObjectError);
}
