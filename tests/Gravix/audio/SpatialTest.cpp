/*
 * Checks how positions become stereo pan, first on single half mixers and then on sounds in a
 * running engine. A half mixer maps a point within its view to the pan of one mixer bus, and
 * players feed it from fixed positions, glides or the position provider. The engine tests advance
 * a test clock in slices of 512 frames, so the expected pans and frame counts are exact. Notices
 * about devices and the spatial switch travel through the distributed notifications, which a test
 * must deliver before it looks at their effect. The default view, the spatial switch and the
 * provider are shared state that the fixtures set up or put back.
 */
#include <gmock/gmock.h>

#include "Gravix/Sources/OS/sysServices.h"
#include "Gravix/additions/CANotificationCenter.h"
#include "Gravix/audio/audio.h"
#include "Gravix/audio/audioDevices.h"
#include "Gravix/audio/audioErrors.h"
#include "Gravix/audio/foundation/AUDeviceMonitor.h"
#include "Gravix/audio/graphs/AU2DHalfMixer.h"
#include "Gravix/audio/graphs/GXPlayerRoot.h"
#include "Gravix/audio/players/GXSoundPlayer.h"
#include "Gravix/resources/memory/memory.h"
#include "platform/audio/StereoMixer.h"
#include "platform/events/EventLoop.h"
#include "platform/system/DistributedNotifications.h"
#include "tests/support/Sounds.h"

namespace {

using namespace test;

// A stereo mixer that counts what it is sent.
class CountingMixer final : public platform::StereoMixer {
public:
    int mSent = 0;

    Status SetParameter(platform::AudioUnitParameterID id, platform::AudioUnitScope scope,
                        platform::AudioUnitElement element, float value) override {
        // Counted before the call is passed on, so a refused parameter would count as well.
        ++mSent;
        return StereoMixer::SetParameter(id, scope, element, value);
    }
    float Pan(int bus) const {
        // Not a pan that any test expects, so a value that GetParameter did not write fails the
        // comparison.
        float pan = -1;
        (void)GetParameter(kStereoMixerParam_Pan, platform::kAudioUnitScopeInput, bus, pan);
        return pan;
    }
};

// The half mixers copy the default view when they are made; each test starts from the program's first one.
class HalfMixer : public testing::Test {
protected:
    void SetUp() override { AU2DHalfMixer::sDefaultViewRect = {0, 0, 800, 600}; }
    void TearDown() override { AU2DHalfMixer::sDefaultViewRect = {0, 0, 800, 600}; }

    CountingMixer mMixer;
};

TEST_F(HalfMixer, OnTheStereoMixerTheViewsWidthSpansTheMiddleHalfOfThePan) {
    // Bus 3 rather than 0, so that the last check can tell whether another bus was touched.
    const auto halfMixer = AU2DHalfMixer::Create(mMixer, 3);
    ASSERT_TRUE(halfMixer);
    // Made in the middle, where the bus is already: nothing is sent, and it follows a point.
    EXPECT_EQ(mMixer.mSent, 0);
    EXPECT_EQ(halfMixer->GetSpatialType(), 1U);
    EXPECT_EQ(halfMixer->GetPosition(), (platform::PointF{400, 300}));
    // The pan is 0.25 + 0.5 * x / width: x = 200 in a view 800 wide gives 0.25 + 0.125 = 0.375.
    // Points outside the view are held at its edges, so -100 gives 0.25 and 1e9 gives 0.75. The
    // height plays no part.
    for (const auto& [x, y, pan] : {std::tuple{0.0, 300.0, 0.25F},
                                    {800, 300, 0.75F},
                                    {200, 150, 0.375F},
                                    {400, 0, 0.5F},
                                    {-100, 900, 0.25F},
                                    {1e9, 0, 0.75F}}) {
        halfMixer->SetPosition(x, y);
        EXPECT_EQ(mMixer.Pan(3), pan) << x << ", " << y;
        EXPECT_EQ(halfMixer->mPan, pan);
        // The position is kept as it was given; only the pan is limited to the view.
        EXPECT_EQ(halfMixer->GetPosition(), (platform::PointF{x, y}));
    }
    // The same point, or another one with the same pan, sends nothing.
    const int sent = mMixer.mSent;
    // First the very point set last, then a new one that is also beyond the right edge, where the
    // pan is 0.75 again.
    halfMixer->SetPosition(1e9, 0);
    halfMixer->SetPosition(2e9, 50);
    EXPECT_EQ(mMixer.mSent, sent);
    EXPECT_EQ(mMixer.Pan(0), 0.5F);  // Other buses are left alone.
}

TEST_F(HalfMixer, KeepsItsTypeWhenAnotherTypeIsRefused) {
    const auto halfMixer = AU2DHalfMixer::Create(mMixer, 0);
    ASSERT_TRUE(halfMixer);
    // The values on either side of the two valid types, 1 and 2.
    for (const std::uint32_t refused : {0U, 3U}) {
        try {
            halfMixer->SetSpatialType(refused);
            // Reached only if nothing was thrown.
            ADD_FAILURE() << refused;
        } catch (const CAException& exception) {
            EXPECT_EQ(exception.GetError(), kBadSpatialTypeError);
        }
        EXPECT_EQ(halfMixer->GetSpatialType(), 1U);
    }
    halfMixer->SetSpatialType(2);
    EXPECT_EQ(halfMixer->GetSpatialType(), 2U);
}

TEST_F(HalfMixer, AViewChangeIsHeardFromTheNextNewPoint) {
    const auto halfMixer = AU2DHalfMixer::Create(mMixer, 0);
    ASSERT_TRUE(halfMixer);
    // The view now spans x from 800 to 1600. The pan stays at 0.5 because changing the view does
    // not place the sound again.
    halfMixer->SetViewRect({800, 0, 800, 600}, true);
    EXPECT_EQ(mMixer.Pan(0), 0.5F);
    halfMixer->SetPosition(1000, 0);
    // 1000 lies 200 into a view 800 wide, a quarter of the way: 0.25 + 0.5 * 0.25 = 0.375.
    EXPECT_EQ(mMixer.Pan(0), 0.375F);
}

TEST_F(HalfMixer, AViewWithoutWidthPutsEverySoundInTheMiddle) {
    // Has to be set before Create, which copies the default view. With a width of zero the
    // position cannot be divided by it, and the pan takes the middle instead.
    AU2DHalfMixer::sDefaultViewRect = {10, 10, 0, 0};
    const auto halfMixer = AU2DHalfMixer::Create(mMixer, 0);
    ASSERT_TRUE(halfMixer);
    halfMixer->SetPosition(0, 0);
    EXPECT_EQ(halfMixer->mPan, 0.5F);
}

TEST_F(HalfMixer, OnlyAMixerGetsOne) {
    platform::AUBase effect;
    // A unit that is no mixer gives a null result, not an exception.
    EXPECT_EQ(AU2DHalfMixer::Create(effect, 0), nullptr);
}

// The spatial functions on the sounds of a running engine.
class SpatialSound : public testing::Test {
protected:
    // The test clock is in place before the engine starts. The space set here becomes the default
    // view of the half mixers, 800 by 600 from the origin, on which the pans below are based.
    void SetUp() override {
        platform::UseTestClock();
        ASSERT_EQ(audioInit(), kNoError);
        (void)audioSetSpatialEnabled(true);
        const Rect space{0, 0, 800, 600};
        (void)audioSetSpatialSpace(&space);
    }
    // Spatial sound is switched on again and the provider taken away while the engine still runs.
    // The test that switches spatial sound off leaves its provider set, and relies on this.
    void TearDown() override {
        (void)audioSetSpatialEnabled(true);
        (void)sysSetPositionProvider({});
        audioTerminate();
    }

    // Opens and starts a steady sound and returns the player that the engine gave it. The sound
    // gets a plain handle while mData keeps owning the memory, which therefore lasts until after
    // TearDown. The sound's own handle goes into mSounds for tests that dispose of it early.
    GXSoundPlayer* Play(std::uint32_t frames, int type, std::optional<Point> position = {}) {
        const audioHandle sound =
            audioNewFromHandle(mData.emplace_back(memMakeHandle(SteadySound(frames).Build())).get(), type, position);
        EXPECT_EQ(audioOpen(sound), kNoError);
        EXPECT_EQ(audioPlay(sound), kNoError);
        mSounds.push_back(sound);
        return audioGetPlayer(sound);
    }

    // Runs what was posted on the distributed notifications so far.
    static void DeliverNotifications() {
        bool delivered = false;
        const platform::NotificationObserver marker("SpatialTestMarker", "",
                                                    [&](const platform::Notification&) { delivered = true; });
        platform::PostNotification({"SpatialTestMarker"});
        platform::WaitUntil([&] { return delivered; });
    }

    std::vector<OwnedHandle> mData;
    std::vector<audioHandle> mSounds;
};

TEST_F(SpatialSound, ASoundGlidesToItsSecondPositionInStepsOfMoreThan1024Frames) {
    GXSoundPlayer* player = Play(10240, kAudioStaysInPlace, Point{0, 0});
    // Placed at x = 0 as soon as it plays, before any slice has been rendered.
    EXPECT_FLOAT_EQ(player->GetPan(), 0.25F);
    // Ten steps' worth of frames are left, so each step is a tenth of the way; one comes every third slice.
    EXPECT_EQ(audioSetSpatialSecondPosition(player, Point{100, 200}), kNoError);
    EXPECT_TRUE(player->IsMoving());
    Listen(20);
    // Twenty slices hold six steps of 10, which puts the sound at x = 60 and the pan at 0.2875.
    EXPECT_FLOAT_EQ(player->GetPan(), (60.0F - 400) / 400 * 0.25F + 0.5F);
}

TEST_F(SpatialSound, ASoundThatFollowsThePointerFollowsTheProvider) {
    // The player that plays it next glided before.
    (void)audioSetSpatialSecondPosition(Play(10240, kAudioStaysInPlace, Point{0, 0}), Point{100, 0});
    Listen(6);
    // Disposing of the sound frees its player in the middle of the glide, so the next sound shows
    // whether anything of the glide is left behind.
    audioDispose(mSounds.back());
    (void)sysSetPositionProvider([] { return Point{800, 0}; });
    GXSoundPlayer* player = Play(44100, kAudioFollowsPointer);
    Listen(3);
    EXPECT_FLOAT_EQ(player->GetPan(), 0.75F);
    // A point that the provider never gives, so the check below proves it was overwritten.
    Point point{7, 7};
    EXPECT_EQ(audioGetTrackingPoint(&point), kNoError);
    EXPECT_EQ(point, (Point{800, 0}));
    (void)sysSetPositionProvider({});
    // Without a provider the call fails and leaves the caller's point as it was.
    EXPECT_EQ(audioGetTrackingPoint(&point), kAudioNoTrackingPoint);
    EXPECT_EQ(point, (Point{800, 0}));
}

TEST_F(SpatialSound, APlainSoundKeepsItsPositionsWithoutBeingPlaced) {
    GXSoundPlayer* player = Play(44100, kAudioPlain);
    // A plain sound accepts positions, even none, and stores them without an error. They do not
    // reach the pan, which stays in the middle at 0.5.
    EXPECT_EQ(audioSetSpatialFirstPosition(player, std::nullopt), kNoError);
    EXPECT_EQ(audioSetSpatialFirstPosition(player, Point{0, 0}), kNoError);
    EXPECT_EQ(audioSetSpatialSecondPosition(player, Point{800, 0}), kNoError);
    Listen(6);
    EXPECT_FLOAT_EQ(player->GetPan(), 0.5F);
    try {
        // Placing the sound directly does throw, because the plain type is not one that the half
        // mixer takes.
        player->ApplyFirstPosition();
        ADD_FAILURE();
    } catch (const CAException& exception) {
        EXPECT_EQ(exception.GetError(), kBadSpatialTypeError);
    }
    // A type is refused by the half mixer, after it was stored.
    EXPECT_EQ(audioSetSpatialType(player, 3), audioMapError(kBadSpatialTypeError));
    // The refused type stays readable even though the call reported an error, so a caller cannot
    // take the error to mean that nothing changed.
    EXPECT_EQ(audioGetSpatialType(player), 3);
    EXPECT_EQ(audioSetSpatialType(player, kAudioStaysInPlace), kNoError);
    EXPECT_EQ(audioSetSpatialFirstPosition(player, Point{0, 0}), kNoError);
    // With a valid type, setting the first position moves the pan at once, without waiting for a
    // slice.
    EXPECT_FLOAT_EQ(player->GetPan(), 0.25F);
}

TEST_F(SpatialSound, CallsWithoutAPlayerGiveFive) {
    (void)audioSetLastError(kNoError);
    EXPECT_EQ(audioSetSpatialType(nullptr, kAudioFollowsPointer), kAudioNoPlayer);
    EXPECT_EQ(audioSetSpatialFirstPosition(nullptr, Point{}), kAudioNoPlayer);
    EXPECT_EQ(audioSetSpatialSecondPosition(nullptr, Point{}), kAudioNoPlayer);
    // The three setters return their error and leave the last error alone. audioGetSpatialType
    // returns a type and has no room for an error, so it reports through the last error instead.
    EXPECT_EQ(audioGetLastError(), kNoError);
    EXPECT_EQ(audioGetSpatialType(nullptr), kAudioPlain);
    EXPECT_EQ(audioGetLastError(), kAudioNoPlayer);
}

TEST_F(SpatialSound, SwitchingSpatialSoundOffTellsThePlayersOnceAndTakesThemOutOfPlacement) {
    int told = 0;
    const platform::NotificationObserver observer(std::string(kGXSpatialEnableDidChange), "",
                                                  [&](const platform::Notification&) { ++told; });
    (void)sysSetPositionProvider([] { return Point{800, 0}; });
    GXSoundPlayer* player = Play(44100, kAudioFollowsPointer);
    ASSERT_EQ(audioSetSpatialType(player, kAudioFollowsPointer), kNoError);
    Listen(8);
    // Cleared by hand to show that switching on what is already on still sets the default again,
    // though it tells no one.
    AU2DHalfMixer::sDefaultFlipped = false;
    EXPECT_EQ(audioSetSpatialEnabled(true), kNoError);
    EXPECT_TRUE(AU2DHalfMixer::sDefaultFlipped);
    DeliverNotifications();
    EXPECT_EQ(told, 0);
    (void)audioSetSpatialEnabled(false);
    (void)audioSetSpatialEnabled(false);
    DeliverNotifications();
    // The second call changed nothing, so only the first one was announced.
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(audioIsSpatialEnabled());
    EXPECT_EQ(audioGetSpatialType(player), kAudioPlain);
    // The sound went on through the change, still on the right of its bus, but no longer followed by the pan unit.
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_FALSE(player->IsPanEnabled());
    const platform::HeardSound heard = Listen(8);
    // The bus keeps the pan it was last sent, with the right side twice as loud as the left. The
    // last sample is taken so that the change itself is over.
    EXPECT_EQ(heard.left.back(), 0.125F);
    EXPECT_EQ(heard.right.back(), 0.25F);
    // While spatial sound is off, setting a type reports success but the player stays plain.
    EXPECT_EQ(audioSetSpatialType(player, kAudioFollowsPointer), kNoError);
    EXPECT_EQ(audioGetSpatialType(player), kAudioPlain);
    (void)audioSetSpatialEnabled(true);
    DeliverNotifications();
    EXPECT_EQ(told, 2);
    EXPECT_EQ(audioGetSpatialType(player), kAudioPlain);  // Until its owner sets a type again.
}

TEST_F(SpatialSound, TheSpaceStartsAtItsFirstCornerAndNullLeavesIt) {
    // The first corner lies to the right of the second. The view begins at x = 800 and gets the
    // distance between the corners, 800, as its width; the corners are not swapped.
    const Rect reversed{800, 0, 0, 600};
    EXPECT_EQ(audioSetSpatialSpace(&reversed), kNoError);
    EXPECT_EQ(audioSetSpatialSpace(nullptr), kNoError);
    const platform::RectF& view = AU2DHalfMixer::sDefaultViewRect;
    EXPECT_EQ((std::array{view.x, view.y, view.width, view.height}), (std::array{800.0, 0.0, 800.0, 600.0}));
    EXPECT_TRUE(audioIsSpatialPseudoMode());
}

TEST_F(SpatialSound, PlayersAndRootsFollowTheOutputDevice) {
    // Four seconds are far more than the slices used here, so silence can only come from the
    // device's notice and not from the sound's end.
    GXSoundPlayer* player = Play(44100 * 4, kAudioPlain);
    Listen(2);
    CANotificationCenter& center = CANotificationCenter::GetDefaultCenter();
    const auto heard = [] { return platform::TakeHeardSound().left.size(); };
    // Drops what was heard so far, so that the next count starts from nothing.
    heard();

    center.PostNotification({kAUAudioDidDieNotification, kAUAudioOutputDeviceObject});
    // The player stops waiting for render cycles at once; the root stops once the main thread hears of it.
    EXPECT_FALSE(player->WaitsForActions());
    DeliverNotifications();
    // 512 frames at 44100 Hz last just under 11610 microseconds, so this advance covers four whole
    // slices, or 2048 frames when the root is running.
    platform::AdvanceTestClock(platform::Duration(11610 * 4));
    EXPECT_EQ(heard(), 0U);

    center.PostNotification({kAUAudioDidReviveNotification, kAUAudioOutputDeviceObject});
    EXPECT_TRUE(player->WaitsForActions());
    DeliverNotifications();
    platform::AdvanceTestClock(platform::Duration(11610 * 4));
    EXPECT_EQ(heard(), 4U * 512);

    // Another sender's notices are not the output's.
    const int other = 0;
    center.PostNotification({kAUAudioDidDieNotification, &other});
    EXPECT_TRUE(player->WaitsForActions());
    DeliverNotifications();
    platform::AdvanceTestClock(platform::Duration(11610 * 4));
    EXPECT_EQ(heard(), 4U * 512);
}

TEST_F(SpatialSound, TheDevicesNoticesReachTheDistributedNotificationsWhileTheMonitoringRuns) {
    int forwarded = 0;
    const platform::NotificationObserver observer(std::string(kAUAudioDidDieNotification), kAUAudioInputDeviceObject,
                                                  [&](const platform::Notification&) { ++forwarded; });
    CANotificationCenter& center = CANotificationCenter::GetDefaultCenter();
    const int other = 0;
    center.PostNotification({kAUAudioDidDieNotification, kAUAudioInputDeviceObject});
    center.PostNotification({kAUAudioDidDieNotification, &other});
    // The monitoring already runs after SetUp, and of the two notices only the input device's is
    // counted.
    DeliverNotifications();
    EXPECT_EQ(forwarded, 1);
    audioStopDeviceMonitor();
    center.PostNotification({kAUAudioDidDieNotification, kAUAudioInputDeviceObject});
    DeliverNotifications();
    EXPECT_EQ(forwarded, 1);
    audioStartDeviceMonitor();
    // Starting twice must not forward a notice twice: the count below goes from 1 to 2, not to 3.
    audioStartDeviceMonitor();
    center.PostNotification({kAUAudioDidDieNotification, kAUAudioInputDeviceObject});
    DeliverNotifications();
    EXPECT_EQ(forwarded, 2);
}

TEST_F(SpatialSound, ARootThatWasStoppedStaysStoppedWhenTheDeviceComesBack) {
    GXPlayerRoot root;
    // The notices are given to the root directly, without the notification center. It was not
    // playing when the device died, so there is nothing to resume on revival.
    root.AudioDidDie();
    root.AudioDidRevive();
    EXPECT_FALSE(root.IsPlaying());
}

}  // namespace
