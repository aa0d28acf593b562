// The stroke of the every-tool test, replayed through every tool with nothing of the program around it, and its first
// point clicked with each whole-picture eraser.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

#include "Tintora/Sources/Interface/widgets/CurrentColor.h"
#include "Tintora/Sources/Utility/RandomFloatPool.h"
#include "Tintora/Sources/vDriver/vdAnimationStore.h"
#include "Tintora/Sources/vDriver/vdAnimations.h"
#include "Tintora/tools/erasers/REraser.h"
#include "Tintora/tools/framework/ToolNumber.h"
#include "platform/events/TestDriver.h"
#include "tests/support/scenario/ToolReplay.h"

namespace test {
namespace {

using namespace Tintora;

// What a replay cannot show of a tool.
enum class Unseen {
    kNothing,
    kPainting,    // A cut only marks out a piece, on the screen; sprays and sparks are sprites, laid by the screen.
    kRepetition,  // The spinning triangle goes on turning from where any earlier one stopped.
    kShow,        // The plain wipe blanks the picture at once, and the wash floods the picture itself.
};

const std::map<int, Unseen> kUnseen = {
    {tool::kModifierCutFree, Unseen::kPainting},   {tool::kModifierCutCircle, Unseen::kPainting},
    {tool::kModifierCutSquare, Unseen::kPainting}, {tool::kModifierCutPoly, Unseen::kPainting},
    {tool::kSprayGun, Unseen::kPainting},          {tool::kParticle, Unseen::kPainting},
    {tool::kTriSpin, Unseen::kRepetition},         {tool::kVanish, Unseen::kShow},
    {tool::kWaterCleaner, Unseen::kShow},
};

Unseen UnseenOf(int number) {
    const auto found = kUnseen.find(number);
    return found != kUnseen.end() ? found->second : Unseen::kNothing;
}

// The world as a tool would find it if it looked: the colour picker, the shared random numbers and the keyboard.
void Disturb(dcColor colour, unsigned seed, platform::Modifiers keys) {
    SetCurrentColor(colour);
    GetRandomFloatPool().Seed(seed);
    platform::InjectModifiers(keys);
}

struct Painted {
    platform::Image painting;
    platform::Image screen;
    Rect changed;
};

// A new tool or eraser each time, as its panel makes one, on the coloured squares. An eraser says nothing of what it
// changes: it wipes the whole canvas.
Painted ReplayAfresh(ToolReplay& replay, int number, unsigned seed) {
    const RecordedStroke stroke = TheStroke(replay.GetCanvas());
    replay.Seed(seed);
    replay.LayPaper(true);
    if (const std::unique_ptr<REraser> eraser = MakeEraserAsItsOwnerDoes(number)) {
        EXPECT_TRUE(replay.Wipe(*eraser, stroke, seed)) << "wipes on and on";
        return {replay.Painting(), replay.Screen(), replay.GetCanvas()};
    }
    std::unique_ptr<RTool> pen;
    const std::unique_ptr<RTool> tool = MakeToolAsItsPanelDoes(number, pen);
    if (pen) replay.Take(*pen);
    replay.Take(*tool);
    const Rect changed = replay.Replay(*tool, stroke, seed);
    return {replay.Painting(), replay.Screen(), changed};
}

// The tools of the table, those that only their panels make and the whole-picture erasers: every number from 0 to
// 139 but 138, which has no name.
std::vector<int> EveryTool() {
    std::vector<int> numbers;
    for (int number = 0; number < tool::kCount; ++number) {
        std::unique_ptr<RTool> pen;
        if (MakeToolAsItsPanelDoes(number, pen) || MakeEraserAsItsOwnerDoes(number)) numbers.push_back(number);
    }
    return numbers;
}

TEST(ToolReplay, EveryToolPaintsInsideWhatItSaysItChangedAndTheSameFromTheSameSeedWhateverTheWorldHolds) {
    ToolReplay replay;
    const std::vector<int> numbers = EveryTool();
    ASSERT_EQ(numbers.size(), 139U);
    for (const int number : numbers) {
        SCOPED_TRACE(GetToolName(number));
        replay.LayPaper(true);
        const platform::Image paper = replay.Painting();

        Disturb({0, 0, 0}, 1, 0);
        const Painted first = ReplayAfresh(replay, number, 7);
        Disturb({20, 200, 90}, 99, platform::kShiftKey | platform::kOptionKey | platform::kCommandKey);
        srandom(99);
        const Painted second = ReplayAfresh(replay, number, 7);
        Disturb({0, 0, 0}, 1, 0);

        EXPECT_TRUE(replay.BesideTheCanvasIsUntouched()) << "paints outside the canvas";
        if (UnseenOf(number) == Unseen::kPainting) continue;
        EXPECT_TRUE(first.painting != paper) << "paints nothing";
        EXPECT_TRUE(first.screen == second.screen) << "shows what it was not handed";
        const PixelView was = paper.View();
        const PixelView is = first.painting.View();
        int outside = 0;
        for (int y = 0; y < is.height; ++y)
            for (int x = 0; x < is.width; ++x)
                outside +=
                    is.At(x, y) != was.At(x, y) && !first.changed.Contains(replay.GetCanvas().TopLeft() + Point{x, y});
        EXPECT_EQ(outside, 0) << "changes pixels that it does not say it changed";
        if (UnseenOf(number) == Unseen::kRepetition) continue;
        EXPECT_TRUE(first.painting == second.painting) << "paints what it was not handed";
    }
}

// Each leaves white paper, and all but the plain wipe and the wash play their show on the screen, over the picture as
// it was.
TEST(ToolReplay, EveryWholePictureEraserWipesThePictureWhiteAfterItsShow) {
    ToolReplay replay;
    const platform::Image white(replay.GetCanvas().GetSize(), kDcWhite.pixel());
    for (int number = tool::kFirecracker; number < tool::kCount; ++number) {
        const std::unique_ptr<REraser> eraser = MakeEraserAsItsOwnerDoes(number);
        if (!eraser) continue;
        SCOPED_TRACE(GetToolName(number));
        replay.LayPaper(true);
        const platform::Image paper = replay.Painting();
        const int heard = replay.Sounds().GetPlayed();
        EXPECT_TRUE(replay.Wipe(*eraser, TheStroke(replay.GetCanvas()), 1));
        EXPECT_TRUE(replay.Painting() == white);
        EXPECT_EQ(replay.Screen() != paper, UnseenOf(number) != Unseen::kShow) << "shows otherwise";
        EXPECT_GT(replay.Sounds().GetPlayed(), heard) << "is silent";
    }
}

// A roller's next cel is one from the first to the one before the last, by chance: at the top of the chance, that one.
TEST(ToolReplay, TheRollerNeverStampsItsPatternsLastCel) {
    struct Highest final : ToolRandom {
        long NextWhole() override { return 0x7fffffff; }
        float Next() override { return 1; }
    } highest;
    ToolReplay replay;
    for (const int index : {0, 3}) {
        SCOPED_TRACE(index);
        const std::unique_ptr<RTool> roller = MakeRoller(index);
        replay.Take(*roller);
        replay.Context().random = &highest;
        vdAnimationStore& patterns = RollerPatterns();
        const int slot = patterns.findSlot(RollerPatternID(index));
        const int count = patterns.celCount(slot);
        ASSERT_GT(count, 2);
        const Point at = replay.GetCanvas().Center();

        replay.LayPaper(false);
        {
            const dcPortScope picture(replay.Context().picture);
            dcRegion dirty;
            roller->PaintAt(at.x, at.y, dirty);
            roller->PaintAt(at.x, at.y, dirty);
        }
        const platform::Image stamped = replay.Painting();
        replay.LayPaper(false);
        {
            const dcPortScope picture(replay.Context().picture);
            (void)vdDrawAnimationFrame(patterns, slot, at, 1);
            (void)vdDrawAnimationFrame(patterns, slot, at, count - 1);
        }
        EXPECT_TRUE(stamped == replay.Painting());
    }
}

// Each of these paints with one part of its context, which changes what it paints.
TEST(ToolReplay, WhatAToolIsHandedChangesWhatItPaints) {
    enum class Part { kColour, kSeed, kKeys, kPaper };
    const struct {
        int tool;
        Part part;
    } kCases[] = {
        {tool::kChalk, Part::kColour},      {tool::kFillSolid, Part::kColour},    {tool::kColorize, Part::kColour},
        {tool::kSplat, Part::kSeed},        {tool::kTree, Part::kSeed},           {tool::kShear, Part::kSeed},
        {tool::kAirbrush, Part::kSeed},     {tool::kEightWayMirror, Part::kKeys}, {tool::kRipple, Part::kKeys},
        {tool::kModifierLine, Part::kKeys}, {tool::kChalk, Part::kPaper},
    };
    ToolReplay replay;
    for (const auto& [number, part] : kCases) {
        SCOPED_TRACE(GetToolName(number));
        std::unique_ptr<RTool> pen;
        const std::unique_ptr<RTool> tool = MakeToolAsItsPanelDoes(number, pen);
        if (pen) replay.Take(*pen);
        replay.Take(*tool);
        RecordedStroke stroke = TheStroke(replay.GetCanvas());
        replay.LayPaper(true);
        replay.Replay(*tool, stroke, 1);
        const platform::Image plain = replay.Painting();

        unsigned seed = 1;
        if (part == Part::kColour) stroke.colour = {20, 200, 90};
        if (part == Part::kSeed) seed = 2;
        if (part == Part::kKeys) stroke.keys = {.shift = true, .option = true};
        if (part == Part::kPaper) replay.Context().paper = 3;
        replay.LayPaper(true);
        replay.Replay(*tool, stroke, seed);
        replay.Context().paper = 0;
        EXPECT_TRUE(replay.Painting() != plain);
    }
}

}  // namespace
}  // namespace test
