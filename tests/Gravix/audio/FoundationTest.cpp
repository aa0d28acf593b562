/*
 * Exercises the small building blocks of the audio code one by one: buffer lists, slice helpers,
 * the fader, format checks, the bounded data provider, the device manager and the listener for the
 * default output. Most tests call an object directly and compare exact samples, states or codes,
 * so no sound is rendered. The last test runs the longest path: a property change reported to the
 * device manager reaches a listener, which calls its own hook and posts a notice that an observer
 * collects. The device manager and the notification center are shared by the whole process, so
 * that test takes its observer away again.
 */
#include <gmock/gmock.h>

#include "Gravix/additions/CAException.h"
#include "Gravix/additions/CANotificationCenter.h"
#include "Gravix/audio/foundation/AU.h"
#include "Gravix/audio/foundation/AUAudioAliveListener.h"
#include "Gravix/audio/foundation/AUBufferListUtils.h"
#include "Gravix/audio/foundation/AUExtendedBufferList.h"
#include "Gravix/audio/foundation/AUFader.h"
#include "Gravix/audio/foundation/AULimitedDataProvider.h"

namespace {

using platform::AudioFormat;
using platform::AudioSlice;
using testing::ElementsAre;
using testing::FloatEq;

constexpr AudioFormat kStereo{};

TEST(AUBufferList, PreparesOwnOrOutsideBuffersAndRefusesTheRest) {
    AUExtendedBufferList list;
    EXPECT_THROW(list.GetBufferList(), CAException);  // Unprepared.
    list.Allocate(kStereo, 8);
    EXPECT_EQ(list.mAllocatedFrames, 8);
    // The room of 8 frames is fixed by Allocate; preparing 9 throws instead of growing it.
    EXPECT_THROW(list.PrepareBuffer(kStereo, 9), CAException);
    AudioSlice& own = list.PrepareBuffer(kStereo, 6);
    EXPECT_EQ(list.mPrepareState, AUBufferList::kPreparedOwnBuffers);
    EXPECT_EQ(own.Frames(), 6);
    EXPECT_NE(own.left.data(), own.right.data());
    own.left[4] = 1;
    // One argument means from that frame to the end of what is prepared: of 6 frames, those from 4
    // on are 2, and the first of them is the sample written through own. Both slices look at the
    // same memory.
    EXPECT_EQ(list.GetBufferList(4).left[0], 1);
    EXPECT_EQ(list.GetBufferList(4).Frames(), 2);
    EXPECT_EQ(list.GetBufferList(1, 2).Frames(), 2);
    // Frame 7 lies within the 8 allocated frames but behind the 6 prepared ones, and the prepared
    // count is the limit.
    EXPECT_THROW(list.GetBufferList(7), CAException);

    platform::SliceBuffer outside;
    AUBufferList view;
    EXPECT_THROW(view.PointAt(outside.Slice()), CAException);  // Not prepared for outside buffers.
    // Preparing for no frames at all switches the list to outside buffers, which PointAt demands.
    // The view then takes its length from the slice it is given, here 3 frames, and copies
    // nothing.
    view.PrepareNullBuffer(kStereo, 0);
    EXPECT_EQ(view.mPrepareState, AUBufferList::kPreparedOutsideBuffers);
    EXPECT_EQ(view.PointAt(outside.Slice(0, 3)).left.data(), outside.left.data());
    EXPECT_EQ(view.GetBufferList().Frames(), 3);

    EXPECT_THROW(list.PrepareBuffer({.channels = 3}, 1), CAException);
    EXPECT_THROW(list.PrepareBuffer({.bits = 16, .isFloat = false}, 1), CAException);
    list.Deallocate();
    EXPECT_EQ(list.mPrepareState, AUBufferList::kUnprepared);
    // Deallocate takes the room away as well as the state, so even one frame is refused until the
    // next Allocate.
    EXPECT_THROW(list.PrepareBuffer(kStereo, 1), CAException);
}

TEST(AUBufferListUtils, SilencesCopiesChecksAndMatchesChannels) {
    platform::SliceBuffer a;
    platform::SliceBuffer b;
    AudioSlice from = a.Slice(0, 4);
    // One frame shorter than the source, so the copy has to fit the destination: three of the four
    // frames arrive.
    AudioSlice to = b.Slice(0, 3);
    std::ranges::fill(from.left, 0.5F);
    std::ranges::fill(from.right, -0.5F);
    AUBufferListUtils::CopyContents(to, from);
    EXPECT_THAT(to.right, ElementsAre(-0.5F, -0.5F, -0.5F));
    EXPECT_FALSE(to.silent);

    EXPECT_TRUE(AUBufferListUtils::FixChannelCount(to, kStereo));
    EXPECT_THAT(to.right, ElementsAre(-0.5F, -0.5F, -0.5F));
    // For a mono format the left channel is copied over the right, so -0.5 becomes 0.5. For stereo
    // nothing changes, and six channels are refused with false.
    EXPECT_TRUE(AUBufferListUtils::FixChannelCount(to, {.channels = 1}));
    EXPECT_THAT(to.right, ElementsAre(0.5F, 0.5F, 0.5F));
    EXPECT_FALSE(AUBufferListUtils::FixChannelCount(to, {.channels = 6}));

    AUBufferListUtils::SilenceBuffer(from);
    EXPECT_TRUE(from.silent);
    EXPECT_THAT(from.left, ElementsAre(0, 0, 0, 0));
    EXPECT_TRUE(AUBufferListUtils::BufferIsValid(from));
    EXPECT_FALSE(AUBufferListUtils::BufferIsValid(AudioSlice{}));
    // A slice whose channels differ in length, here 4 and 2 frames, is invalid, as is an empty
    // one. A silent slice still counts as valid.
    EXPECT_FALSE(AUBufferListUtils::BufferIsValid({0, from.left, from.right.first(2)}));
}

TEST(AUFader, FadesInToFullAndOutToSilenceFromAnyOffset) {
    AUFader fader;
    // The curve has 4 steps, with a gain of i / 4 at step i.
    fader.Allocate(kStereo, 4);
    platform::SliceBuffer buffer;
    AudioSlice slice = buffer.Slice(0, 6);
    std::ranges::fill(slice.left, 1.0F);
    fader.Fade(slice, 6, 0, AUFader::kFadeIn);
    EXPECT_THAT(slice.left, ElementsAre(0, 0.25F, 0.5F, 0.75F, 1, 1));  // Past the curve: left alone.

    std::ranges::fill(slice.right, 1.0F);
    // The fade-out reads the same curve backwards. Offset 0 would begin at 0.75, so offset 1 gives
    // 0.5, 0.25 and 0; the count of 3 leaves the last three frames untouched.
    fader.Fade(slice, 3, 1, AUFader::kFadeOut);
    EXPECT_THAT(slice.right, ElementsAre(FloatEq(0.5F), FloatEq(0.25F), 0, 1, 1, 1));
}

TEST(AUFormat, OnlyHostOrderFloatsAreCanonical) {
    EXPECT_TRUE(AU::StreamFormatIsCanonical(kStereo));
    EXPECT_TRUE(AU::StreamFormatIsCanonical({.channels = 1}));
    EXPECT_FALSE(AU::StreamFormatIsCanonical({.bits = 16, .isFloat = false}));
    EXPECT_FALSE(AU::StreamFormatIsCanonical({.isBigEndian = true}));
}

class CountingProvider : public AULimitedDataProvider {
public:
    // One channel of 8 bits makes a frame one byte, so a frame's number, its byte offset and the
    // value read there are the same.
    CountingProvider() { PostConstructor({.channels = 1, .bits = 8, .isFloat = false}, 10); }
    Status ReadFrames(std::int64_t position, MutableByteSpan destination) override {
        for (std::size_t i = 0; i < destination.size(); ++i) destination[i] = static_cast<std::uint8_t>(position + i);
        return kNoError;
    }
};

TEST(AULimitedDataProvider, ReadsOnlyWithinTheData) {
    CountingProvider provider;
    // Of 5 frames asked for at position 8 of 10, 2 remain. Behind the end the answer is 0, not a
    // negative count.
    EXPECT_EQ(provider.ApplyMinFrameCount(8, 5), 2);
    EXPECT_EQ(provider.ApplyMinFrameCount(12, 5), 0);
    Bytes bytes(5, 0xEE);
    std::int64_t frames = -1;
    EXPECT_EQ(provider.ProvideInput(8, bytes, frames), kNoError);
    EXPECT_EQ(frames, 2);
    // Bytes behind the frames provided keep their old value; clearing them is left to the caller.
    EXPECT_THAT(bytes, ElementsAre(8, 9, 0xEE, 0xEE, 0xEE));
    EXPECT_EQ(provider.GetRawData(10, bytes, frames), platform::kEndOfFileError);
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(provider.GetRawData(-1, bytes, frames), platform::kEndOfFileError);
}

TEST(AUHardwareDeviceManager, KnowsItsTwoDevicesAndNoOthers) {
    AUHardwareDeviceManager& manager = AUHardwareDeviceManager::GetDefaultManager();
    EXPECT_EQ(manager.GetDevice(7), nullptr);
    EXPECT_EQ(manager.GetDevice(AUHardwareDevice::kOutputDeviceID)->GetIOBufferSize(), 512);
    // An unknown selector yields 0, which stands for no device, as the next check uses it too.
    EXPECT_EQ(manager.GetDefaultDeviceID("dev?"_cc), 0U);
    EXPECT_EQ(manager.GetDefaultDeviceID(AUHardwareDeviceManager::kDefaultInputDevice) != 0,
              platform::Microphone::IsPresent());
}

// A listener of the default output whose next device the test decides. It posts as a device of its own.
class TestAliveListener final : public AUAudioAliveListener<AUHardwareDeviceManager::kDefaultOutputDevice> {
public:
    static constexpr char kObject[] = "TestDevice";

    TestAliveListener() : AUAudioAliveListener(kObject, 1) {}

    std::uint32_t mNextDevice = 1;
    std::vector<std::string> mHooks;

private:
    // The listener asks for the device anew at each property change, so the test steers it by
    // setting mNextDevice before reporting one.
    std::uint32_t GetUpdatedDeviceID() const override { return mNextDevice; }
    void DeviceDidChange() override { mHooks.emplace_back("change"); }
    void DeviceDidDie() override { mHooks.emplace_back("die"); }
};

TEST(AUAudioAliveListener, TellsOfTheDefaultDeviceDyingComingBackAndChanging) {
    AUHardwareDeviceManager& manager = AUHardwareDeviceManager::GetDefaultManager();
    CANotificationCenter& center = CANotificationCenter::GetDefaultCenter();
    std::vector<std::string> heard;
    // Filtering by the test's own object name keeps notices posted for other objects out of the
    // list.
    center.AddObserver(
        &heard, [&](const CANotification& notice) { heard.emplace_back(notice.name); }, center.EveryName,
        TestAliveListener::kObject);
    {
        TestAliveListener listener;
        // Another selector, or no listener, tells nothing.
        EXPECT_EQ(TestAliveListener::HardwarePropertyListener(AUHardwareDeviceManager::kDefaultInputDevice, &listener),
                  kNoError);
        EXPECT_EQ(TestAliveListener::HardwarePropertyListener(AUHardwareDeviceManager::kDefaultOutputDevice, nullptr),
                  kNoError);
        // Starting from device 1, the first 0 is a death, the second 0 a plain change, 1 a revival
        // and 3 a change. Each report is told, even when the id is the same as before.
        for (const std::uint32_t device : {0, 0, 1, 3}) {
            listener.mNextDevice = device;
            manager.HardwarePropertyChanged(AUHardwareDeviceManager::kDefaultOutputDevice);
        }
        // Revival is a change to the hook.
        EXPECT_THAT(listener.mHooks, ElementsAre("die", "change", "change", "change"));
    }
    // A listener that is gone is not told.
    manager.HardwarePropertyChanged(AUHardwareDeviceManager::kDefaultOutputDevice);
    // The observer's closure refers to heard, so it has to go before that vector does.
    center.RemoveObserver(&heard);
    EXPECT_THAT(heard, ElementsAre(kAUAudioDidDieNotification, kAUAudioDidChangeNotification,
                                   kAUAudioDidReviveNotification, kAUAudioDidChangeNotification));
}

}  // namespace
