/*
 * Plays small scripted animations on sprite objects and reads the resulting pixels back. New
 * starts a sequence, Frame lets a given number of milliseconds pass before an update, and CelAt
 * then samples a place. What pixels cannot tell, such as notices, periods and bounds, comes from
 * the object's fields and callbacks.
 */
#include "Gravix/Sources/OS/sysServices.h"
#include "tests/Tintora/Sources/vDriver/SpriteFixture.h"

namespace Tintora {
namespace {

using testing::ElementsAre;
using Animation = SpriteFixture;

TEST_F(Animation, LoopsAtItsPeriodWhereTheLayoutPutsIt) {
    New(kBlink);
    std::vector<Pixel> seen;
    // The frames fall at 0, 1, 100, 101 and 201 ms. Green appears at 1, still stands at 100, only
    // 99 ms later, and gives way at 101.
    for (const int wait : {0, 1, 99, 1, 100}) {
        Frame(wait);
        seen.push_back(CelAt(kPlace));
    }
    EXPECT_THAT(seen, ElementsAre(kRed, kGreen, kGreen, kRed, kGreen));
}

TEST_F(Animation, ScriptSetsThePeriodCuesASoundAndNotifies) {
    std::vector<int> notices;
    int status = 0;
    vObject& object = New(kBusy, vObject::kStopAtEnd);
    object.completionProc = [&](vObject&, int notice) { notices.push_back(notice); };
    object.statusWord = &status;
    dcRegion dirty;
    driver.clock = sysGetMilliseconds();
    object.step(dirty);
    EXPECT_GE(vdFindSoundChannel(150), 0);
    EXPECT_EQ(object.period, 30U);
    EXPECT_EQ(status, vObject::kRunning);
    // The bounds join the two parts, {5, 0, 15, 10} and {17, 6, 27, 16}, into {5, 0, 27, 16}.
    EXPECT_EQ(object.bounds, (Rect{5, 0, 27, 16}.Offset(kPlace)));

    Frame();
    object.cueWords[1] = 0;  // The sound is still playing.
    Frame(30);
    EXPECT_THAT(notices, ElementsAre(7, vObject::kScriptEnded));
    object.cueWords[1] = 150;
    Frame(30);
    EXPECT_THAT(notices, ElementsAre(7, vObject::kScriptEnded, vObject::kStopped));
    EXPECT_EQ(status, vObject::kStopped);
}

TEST_F(Animation, ReplacedAndMissingSequencesAreReported) {
    std::vector<int> notices;
    vObject& object = New(kBlink);
    Frame();
    // The listener given here hears first that kStill is replaced, then that 999, which does not
    // exist, has stopped.
    object.playAnimation(kStill, [&](vObject&, int notice) { notices.push_back(notice); });
    object.playAnimation(999);
    EXPECT_THAT(notices, ElementsAre(vObject::kReplaced, vObject::kStopped));
    EXPECT_FALSE(object.running);
}

TEST_F(Animation, ASequenceStartedByANoticeBeginsAtItsStart) {
    New(kStill).completionProc = [](vObject& object, int) {
        // Cleared first, so that a notice sent from within playAnimation does not come back in
        // here.
        object.completionProc = nullptr;
        object.playAnimation(kBlink);
    };
    Frame();
    Frame();
    EXPECT_EQ(CelAt(kPlace), kRed);
    Frame(100);
    EXPECT_EQ(CelAt(kPlace), kGreen);
}

TEST_F(Animation, FixedRateCatchesUp) {
    vObject& object = New(kBlink, vObject::kFixedRate);
    int steps = 0;
    object.framePartProc = [&](vObject&) { ++steps; };
    Frame(1);
    Frame(350);
    for (int i = 0; i < 10; ++i) Frame();
    // One step at 1 ms and four more by 351 ms, due at about 1, 101, 201 and 301, make five.
    EXPECT_EQ(steps, 5);
}

TEST_F(Animation, AParkedObjectSleepsForGood) {
    vObject& object = New(kBlink);
    Frame();
    object.nextFrameTime = vObject::kNever;
    Frame(29 * 3600 * 1000);
    EXPECT_EQ(CelAt(kPlace), kRed);
}

TEST_F(Animation, ADamagedScriptEndsWhereItBreaks) {
    const vObject& object = New(kBroken);
    Frame();
    EXPECT_EQ(CelAt(kPlace), kRed);
    EXPECT_EQ(CelAt(kPlace + Point{20, 0}), 0U);
    EXPECT_TRUE(object.scriptEnded);
}

TEST_F(Animation, UnloadingATwiceLoadedAnimationLeavesTheOthersRight) {
    ASSERT_EQ(vdLoadAnimation(kBlueSet), 1);
    // Loading it again gives back the slot it already holds, so the next new set gets 2.
    ASSERT_EQ(vdLoadAnimation(kBlink), 0);
    ASSERT_EQ(vdLoadAnimation(kGreenSet), 2);
    vObject* doomed = &New(kBlink);
    New(kBlueSet);
    New(kGreenSet);
    Frame();

    vdUnloadAnimation(kBlink);
    // The object outlives its animation for a moment, so deleting it must not depend on the
    // unloaded frames.
    vdDeleteObjectPtr(doomed);
    EXPECT_FALSE(vdFindFrameRecord(kBlink));
    vdInvalScreen();
    Frame(100);
    EXPECT_EQ(CelAt(kPlace), 0U);
    EXPECT_EQ(CelAt(kPlace + Point{100, 0}), kBlue);
    EXPECT_EQ(CelAt(kPlace + Point{200, 0}), kGreen);
}

TEST_F(Animation, ThereAreFourteenSlots) {
    EXPECT_EQ(vdLoadAnimation(999), -1);
    for (int slot = 1; slot <= 14; ++slot) {
        AddFrameSet(1000 + slot, {kRed});
        // Slot 0 is already taken and the failed load used none, so 1 to 13 succeed and the next
        // set is refused.
        EXPECT_EQ(vdLoadAnimation(1000 + slot), slot < 14 ? slot : -1);
    }
}

TEST_F(Animation, LoadsCompressedCelsAndLateRecords) {
    // Eight literal units: the offset of the cel, and a bitmap of one blue pixel.
    Bytes frameSet = Words({1, 0, 0, 0x400, 0x8000, 16, 0, 18, 0, 16});
    frameSet.push_back(8);
    platform::BigEndianWriter(frameSet).Write(Words({0, 12, 1, 1, 4, 5, 0xFF00, 0x00FF}));
    frameSet.push_back(0);
    Add("tBMH"_cc, 400, frameSet);
    AddRecord(400, 400, {0});
    vdLoadAnimation(400, 2, 1);
    // Added only after animation 400 was loaded, so New has to find a record that the load could
    // not have seen.
    AddRecord(400, 401, {0x1001, 1, 0, 0, 0});
    New(401);
    Frame();
    EXPECT_EQ(Shown(kPlace), kBlue);
}

TEST_F(Animation, CanBeMeasuredCentredAndDrawnIntoTheBackdrop) {
    EXPECT_THAT(vdGetAnimationPartRects(kBusy),
                ElementsAre(Rect{5, 0, 15, 10}.Offset(kPlace), Rect{17, 6, 27, 16}.Offset(kPlace)));
    EXPECT_EQ(vdFindSoundChannel(150), -1);

    vdCenterAnimationInRect({400, 400, 500, 500}, kBlink);
    // A 10 by 10 cel in a box 100 wide starts at 400 + (100 - 10) / 2 = 445. Centring through
    // kBlink moves kStill too.
    EXPECT_EQ(vdDrawAnimationOnce(kStill), (Rect{445, 445, 455, 455}));
    Frame();
    EXPECT_EQ(CelAt({445, 445}), kRed);
    EXPECT_TRUE(vdAllObjects().empty());

    const dcPortScope port(screen);
    EXPECT_EQ(vdDrawAnimationFrame(0, {50, 50}, 3), (Rect{47, 46, 57, 56}));
    // Cels count from one, so 0 and 4 lie outside this set and draw nothing.
    for (const int cel : {0, 4}) EXPECT_EQ(vdDrawAnimationFrame(0, {50, 50}, cel), Rect{});
}

}  // namespace
}  // namespace Tintora
