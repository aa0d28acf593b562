#include <algorithm>

#include "Tintora/Sources/Text/RTextDrawerOwner.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/vDriver/vdAnimations.h"
#include "Tintora/Sources/vDriver/vdFrameRecord.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/help/RCoach.h"
#include "Tintora/application/help/RHelpManager.h"
#include "Tintora/application/settings/Settings.h"
#include "Tintora/easel/REasel.h"
#include "Tintora/easel/frames/REditFrame.h"
#include "content/ids/EaselHelp.h"
#include "platform/system/Clock.h"
#include "tests/scenario/objects/ObjectSteps.h"
#include "tests/support/scenario/Scenario.h"

namespace test {
namespace {

using namespace Tintora;
using namespace std::chrono_literals;

RCoach& Coach() {
    return *App().GetHelpManager().GetCoach();
}

// Waits until the coach has come, and says how long after `since` that was; `longest` when it did not come. A step of
// the script may itself take a while, until the screen is still.
platform::Duration CoachComesAfter(platform::Duration since, platform::Duration longest = 60s) {
    while (!Coach().IsShowing() && platform::Now() - since < longest) Wait(100ms);
    return Coach().IsShowing() ? platform::Now() - since : longest;
}

platform::Duration TimeUntilTheCoachComes(platform::Duration longest = 60s) {
    return CoachComesAfter(platform::Now(), longest);
}

// Moves the mouse a little, which sends the coach away, and says when.
platform::Duration Nudge(Point where = OnCanvas(300, 200)) {
    const platform::Duration now = platform::Now();
    MoveMouse(where);
    return now;
}

// The sound that the coach's sequence has been aimed with.
int CoachSound() {
    const std::optional<vdFrameRecord> record = vdFindFrameRecord(ids::EaselHelp::kCoach);
    int sound = 0;
    record->forEachCommand([&](const vdFrameRecord::Command& command) {
        if (command.op == vdFrameRecord::Op::kSound)
            sound = static_cast<std::uint16_t>(record->operand(command, 0) + record->animationId());
    });
    return sound;
}

TEST_F(Scenario, TheCoachComesAfterAQuietWhileAndGoesThroughItsTips) {
    Run([] {
        const auto moved = Nudge();
        EXPECT_EQ(RCoach::ContextKey(), "Draw");
        // The settings that every child starts with ask for 45 seconds.
        const auto first = CoachComesAfter(moved);
        EXPECT_GE(first, 44900ms);
        EXPECT_LE(first, 45200ms);
        if (const char* folder = std::getenv("SCENARIO_SHOTS")) SaveScreenshot(std::string(folder) + "/Coach.png");
        EXPECT_EQ(Coach().GetTipIndex(), 0);
        WaitUntil([] { return Coach().GetTipIndex() == 1; });
        // The next tip follows at once: within the first step of the wait, which is 100 ms long.
        EXPECT_TRUE(Coach().IsShowing() || TimeUntilTheCoachComes(200ms) < 200ms);
        // After the last tip the round begins again, ten seconds later.
        WaitUntil([] { return !Coach().IsShowing() && Coach().GetTipIndex() == 0; });
        const auto again = TimeUntilTheCoachComes(15s);
        EXPECT_GE(again, 9900ms);
        EXPECT_LE(again, 10200ms);

        // Any input sends it away and starts the wait again.
        Nudge(OnCanvas(310, 200));
        EXPECT_FALSE(Coach().IsShowing());
    });
}

TEST_F(Scenario, TheCoachWaitsAsLongAsTheChildWantsAndNotWhileTheMouseIsHeld) {
    Run([] {
        SetUserSetting("30", kDelayBeforeCoachingKey);
        App().Receive({AppMessage::kRestartCoach});
        const auto wait = CoachComesAfter(Nudge());
        EXPECT_GE(wait, 29900ms);
        EXPECT_LE(wait, 30200ms);

        PressMouse(BoundsOf("Save").Center() + Point{0, 60});
        EXPECT_EQ(TimeUntilTheCoachComes(45s), 45s);
        const auto released = platform::Now();
        ReleaseMouse();
        EXPECT_GE(CoachComesAfter(released), 29900ms);
    });
}

// A tip would come over the sticker that the child holds, and talk while it plays in its frame.
TEST_F(Scenario, TheCoachWaitsWhileTheObjectOfThePanelIsHeldOrPlays) {
    Run([] {
        SetUserSetting("20", kDelayBeforeCoachingKey);
        App().Receive({AppMessage::kRestartCoach});
        ShowFrames();
        Place(100, 100);
        PressMouse(OnCanvas(150, 150));
        ASSERT_TRUE(FindFrameMaker()->GetEditFrame() && FindFrameMaker()->GetEditFrame()->IsPressed());
        EXPECT_EQ(TimeUntilTheCoachComes(45s), 45s);
        ReleaseMouse();
        EXPECT_LE(CoachComesAfter(platform::Now(), 45s), 20300ms);

        // An animation of 300 frames plays for longer than the delay, and the wait begins when it stops.
        Nudge(OnCanvas(320, 300));
        Place(300, 100, 300);
        ASSERT_TRUE(FindFrameMaker()->GetEditFrame()->IsPlaying());
        const platform::Duration placed = platform::Now();
        WaitUntil([] { return !FindFrameMaker()->GetEditFrame()->IsPlaying(); });
        EXPECT_GT(platform::Now() - placed, 20s);
        EXPECT_FALSE(Coach().IsShowing());
        EXPECT_LT(TimeUntilTheCoachComes(45s), 45s);
    });
}

TEST_F(Scenario, TheCoachCanBeToldToSkipATipOrToStayAway) {
    Run([] {
        SetUserSetting("20", kDelayBeforeCoachingKey);
        Nudge();
        const auto skipped = platform::Now();
        App().Receive({AppMessage::kSkipNextTip});
        EXPECT_GE(CoachComesAfter(skipped), 39900ms);
        App().Receive({AppMessage::kCoachOff});
        Nudge(OnCanvas(320, 200));
        EXPECT_EQ(TimeUntilTheCoachComes(40s), 40s);
        const auto on = platform::Now();
        App().Receive({AppMessage::kCoachOn});
        const auto back = CoachComesAfter(on);
        EXPECT_GE(back, 19900ms);
        EXPECT_LE(back, 20200ms);
    });
}

// On a screen larger than the design, the coach still lands on the place of its tip.
TEST_F(Scenario, TheCoachPointsAtItsTipOnALargeScreen) {
    Run({.screen = {1920, 1080}}, [] {
        SetUserSetting("20", kDelayBeforeCoachingKey);
        App().Receive({AppMessage::kRestartCoach});
        CoachComesAfter(Nudge(OnCanvas(300, 200)));
        ASSERT_TRUE(Coach().IsShowing());
        const platform::Value tips = LoadBundlePropertyList("CoachingTags.plist")["Draw"];
        const std::vector<Rect> parts = vdGetAnimationPartRects(tips.At(Coach().GetTipIndex()).At(0).AsInt());
        ASSERT_FALSE(parts.empty());
        const std::optional<vdFrameRecord> coach = vdFindFrameRecord(ids::EaselHelp::kCoach);
        ASSERT_TRUE(coach);
        EXPECT_NE(std::ranges::find(parts, coach->rect()), parts.end());
        EXPECT_TRUE(App().GetLayoutDesignRect().Contains(coach->rect()));
    });
}

// Every screen and panel that the coach knows has tips, and each tip points somewhere and says something.
TEST_F(Scenario, EveryContextHasTipsThatPointAndSpeak) {
    Run([] {
        const platform::Value table = LoadBundlePropertyList("CoachingTags.plist");
        const char* contexts[] = {"Draw",       "Paint",   "Fill",   "Mix",      "Grab",        "Eraser",
                                  "Text",       "KidText", "Sounds", "SoundRec", "Backgrounds", "Stickers",
                                  "Animations", "Stamp",   "Picker", "PickerAdv"};
        App().GetHelpManager().PrepareExtendedHelp();
        for (const char* context : contexts) {
            ASSERT_TRUE(table[context].IsArray()) << context;
            EXPECT_GE(table[context].AsArray().size(), 2U) << context;
            for (const platform::Value& tip : table[context].AsArray()) {
                EXPECT_FALSE(vdGetAnimationPartRects(tip.At(0).AsInt()).empty()) << context;
                const int sound = tip.At(2).AsInt();
                EXPECT_NE(GetLocalizedString("CoachStrings", std::to_string(sound)).bytes(),
                          "CoachStrings." + std::to_string(sound))
                    << context;
            }
        }
        for (const auto& [panel, context] : {std::pair{"Paint", "Paint"},
                                             {"Fill", "Fill"},
                                             {"Erase", "Eraser"},
                                             {"Cut", "Grab"},
                                             {"Stamp", "Stamp"},
                                             {"Stickers", "Stickers"},
                                             {"Scenes", "Backgrounds"},
                                             {"Toons", "Animations"},
                                             {"Sounds", "Sounds"}}) {
            Click(panel);
            Wait();
            EXPECT_EQ(RCoach::ContextKey(), context) << panel;
        }
    });
}

TEST_F(Scenario, SomeToolsHaveNoUseForTheSecondTipOrATipOfTheirOwn) {
    struct Row {
        std::vector<std::string> buttons;
        int secondTip;  // Its sound; 0 when there is none.
    };
    const Row rows[] = {{{"Draw"}, 24201},      {{"Cut"}, 24209},   {{"Cut", "Move"}, 0},     {{"Erase"}, 24211},
                        {{"Erase", "Poof"}, 0}, {{"Paint"}, 24203}, {{"Paint", "Voice"}, 116}};
    Run([&] {
        for (const Row& row : rows) {
            for (const std::string& button : row.buttons) Click(button);
            const std::string name = row.buttons.back();
            ASSERT_LT(CoachComesAfter(Nudge()), 60s) << name;
            WaitUntil([] { return !Coach().IsShowing() || Coach().GetTipIndex() != 0; });
            Wait(100ms);
            if (row.secondTip) {
                EXPECT_TRUE(Coach().IsShowing()) << name;
                EXPECT_EQ(Coach().GetTipIndex(), 1) << name;
                EXPECT_EQ(CoachSound(), row.secondTip) << name;
            } else {
                EXPECT_FALSE(Coach().IsShowing()) << name << " shows its second tip";
                EXPECT_EQ(Coach().GetTipIndex(), 0) << name;
            }
        }
        EXPECT_NE(GetLocalizedString("CoachStrings", "116").bytes(), "CoachStrings.116");
    });
}

}  // namespace
}  // namespace test
