/*
 * Tries the drawing tools, partly by calling their code directly and partly by working the mouse
 * on the easel and then reading or counting pixels. RecordingTool takes the place of a real tool
 * where the calls themselves matter, and paints nothing. In the mouse scenarios a HeldTool is made
 * first, and the clicks and drags after it go to that tool. Positions pass through OnCanvas, so
 * the numbers in the cases count from the canvas and not from the screen.
 */
#include "Tintora/Sources/Utility/RandomFloatPool.h"
#include "Tintora/Sources/vDriver/vObject.h"
#include "Tintora/tools/framework/RToolMgr.h"
#include "Tintora/tools/framework/ToolFactory.h"
#include "Tintora/tools/framework/ToolSection.h"
#include "Tintora/tools/patterns/RABC.h"
#include "platform/graphics/Image.h"
#include "tests/scenario/easel/EaselSteps.h"
#include "tests/support/scenario/HeldTool.h"

namespace test {
namespace {

using namespace Tintora;

// Notes what the stroke handling asks of a tool. Its overrides leave the picture alone, so a test
// sees only the order and number of calls.
class RecordingTool : public RTool {
public:
    using RTool::RTool;

    void PaintAt(int x, int y, dcRegion&) override { steps.push_back({x, y}); }
    // Returns false until pressesLeft has run down, which keeps the stroke open over several
    // clicks. With 3, the first two releases leave 2 and 1 and return false; the third would reach
    // RTool::MouseUp and may end the stroke.
    bool MouseUp(Point point, dcRegion& dirty) override { return --pressesLeft <= 0 && RTool::MouseUp(point, dirty); }
    void CancelStroke(Point point, dcRegion& dirty) override { cancelled = RTool::MouseUp(point, dirty); }
    void PrepareStroke() override { ++strokes; }
    void OpenContents() override {}

    std::vector<Point> steps;
    int pressesLeft = 1;
    int strokes = 0;
    bool cancelled = false;
};

// The recorded steps are distances from the last painted point, not positions. The longer axis
// sets their number: (7, 0) gives 3 + 3 and a rest of 1, while (2, -6) gives two steps of 3 down
// the long axis with x shared out as 1 + 1. No distance means no step at all.
TEST(RTool, ASegmentIsPaintedEveryThirdPixelAndAtItsEnd) {
    const std::pair<Point, std::vector<Point>> kCases[] = {
        {{0, 0}, {}},
        {{7, 0}, {{3, 0}, {3, 0}, {1, 0}}},
        {{-4, -4}, {{-3, -3}, {-1, -1}}},
        {{2, -6}, {{1, -3}, {1, -3}}},
    };
    for (const auto& [distance, expected] : kCases) {
        RecordingTool tool(tool::kNoNumber);
        dcRegion dirty;
        tool.DrawSegment({20, 20}, Point{20, 20} + distance, dirty, false);
        EXPECT_EQ(tool.steps, expected) << distance.x << ", " << distance.y;
    }
}

TEST_F(Scenario, TheCursorPictureHangsFromTheMiddleOfItsSpriteAndTheSpriteMayPassTheCanvas) {
    Run([] {
        const auto where = [](const platform::RectF& r) { return std::array{r.x, r.y, r.width, r.height}; };
        const Size picture{16, 16};
        const platform::PointF unscaled{1, 1};
        // A brush wider than the picture: the picture starts at the middle.
        const Rect wide{100, 100, 140, 140};
        // The sprite is 42 by 56, so its middle is at (21, 28). The margins of the limit rect add
        // up to one more than the sprite in each direction: 22 + 21 across and 35 + 22 down.
        Rect sprite{99, 85, 141, 141};
        EXPECT_EQ(where(ToolFeedbackSprite::GetDrawRect(picture, unscaled, sprite.GetSize())),
                  (std::array{21.0, 28.0, 16.0, 16.0}));
        const Rect canvas = GetCanvasRect();
        EXPECT_EQ(ToolFeedbackSprite::GetFeedbackLimitRect(canvas, wide, sprite.GetSize()),
                  (Rect{canvas.left - 22, canvas.top - 35, canvas.right + 21, canvas.bottom + 22}));

        // A narrow one: moved back so that the picture stays inside.
        sprite = {99, 90, 116, 106};
        // The sprite is 17 by 16, and a picture of 16 starting at its middle would stick out. It
        // starts at 17 - 16 = 1 and 16 - 16 = 0 instead.
        EXPECT_EQ(where(ToolFeedbackSprite::GetDrawRect(picture, unscaled, sprite.GetSize())),
                  (std::array{1.0, 0.0, 16.0, 16.0}));
    });
}

TEST(RABC, ALongTextIsCutBetweenCharacters) {
    // The é takes two bytes in UTF-8. After 254 letters it would end at byte 256 and is dropped
    // whole; after 253 it ends at byte 255 and is kept, and only the z is lost.
    EXPECT_EQ(RABC::LettersOf(std::string(254, 'a') + "éz"), std::u16string(254, u'a'));
    EXPECT_EQ(RABC::LettersOf(std::string(253, 'a') + "éz"), std::u16string(253, u'a') + u"é");
}

TEST_F(Scenario, AToolParameterKeepsItsDefaultUnlessItIsASixteenBitNumber) {
    Run([this] {
        WriteFile(Home() / "tools.ini", "[Tool]\nhex=0x20\nhuge=40000\nword=many\n");
        const ToolSection section(tFilePath(Home() / "tools.ini"), "Tool");
        for (const auto& [key, expected] : {std::pair{"hex", 32}, {"huge", 7}, {"word", 7}, {"missing", 7}}) {
            // Set again for each key, so that a value left from the key before cannot pass for the
            // default.
            int value = 7;
            section.Read(key, value);
            EXPECT_EQ(value, expected) << key;
        }
    });
}

TEST_F(Scenario, AStrokeOfManyClicksIsOneStrokeUntilItsToolIsReplaced) {
    Run([] {
        const HeldTool<RecordingTool> polygon(std::make_unique<RecordingTool>(tool::kModifierOPoly));
        polygon->pressesLeft = 3;
        Click(OnCanvas(10, 10));
        Click(OnCanvas(50, 10));
        EXPECT_TRUE(App().GetToolManager()->IsStroking());
        EXPECT_EQ(polygon->strokes, 1);

        // Choosing another tool in mid-stroke has to go through CancelStroke. The flag holds what
        // RTool::MouseUp returned there, so it also shows that the stroke really ended.
        const HeldTool next(tool::kCircle);
        EXPECT_TRUE(polygon->cancelled);
        EXPECT_FALSE(App().GetToolManager()->IsStroking());
    });
}

TEST_F(Scenario, MarkingOutAPieceDoesNotCountAsAChange) {
    Run([] {
        const HeldTool<RecordingTool> scissors(std::make_unique<RecordingTool>(tool::kModifierCutFree));
        DrawMark();
        EXPECT_FALSE(Page().IsModified());
    });
}

TEST_F(Scenario, TheMirrorDrawsEightCopiesAroundTheFirstStep) {
    Run([] {
        const HeldTool mirror(tool::kEightWayMirror);
        const Point center = OnCanvas(300, 200);
        PressMouse(center - Point{1, 0});
        MoveMouse(center);
        // The turn away from the center gives the copies their direction. The eight tips are 35
        // and 80 with both orders and all signs.
        MoveMouse(center + Point{-25, -70});
        MoveMouse(center + Point{-35, -70});
        ReleaseMouse();
        for (const Point tip :
             {Point{35, 80}, {-35, 80}, {35, -80}, {-35, -80}, {80, 35}, {-80, 35}, {80, -35}, {-80, -35}})
            EXPECT_GT(PaintedPixels(Rect::At(center + tip, {}).Inset(-2, -2)), 0) << tip.x << ", " << tip.y;
        EXPECT_EQ(PaintedPixels(Rect::At(center, {}).Inset(-4, -4)), 0);
    });
}

TEST_F(Scenario, ATreeStandsOnEachClickAndOnlyCommandPlantsARow) {
    Run([] {
        const HeldTool tree(tool::kTree);
        // A fixed seed makes the trees grow alike in every run, so the pixel checks below can be
        // exact.
        GetRandomFloatPool().Seed(1);
        for (const auto& [y, modifiers] : {std::pair{200, platform::Modifiers{}}, {400, platform::kCommandKey}}) {
            PressMouse(OnCanvas(100, y), modifiers);
            Wait(60ms);
            MoveMouse(OnCanvas(400, y), modifiers);
            ReleaseMouse(modifiers);
            EXPECT_EQ(PixelAt(OnCanvas(100, y - 10)), kFirstGreen);
            EXPECT_GT(PaintedPixels(Rect::At(OnCanvas(20, y - 90), {160, 45})), 50);
            // A tree at the far end of the drag is expected with the command key and ruled out
            // without it.
            EXPECT_EQ(PixelAt(OnCanvas(400, y - 10)) == kFirstGreen, modifiers != 0);
        }
    });
}

TEST_F(Scenario, BricksFillWholeCellsAndBondUnlessShiftIsHeld) {
    Run([] {
        const HeldTool bricks(tool::kBricks);
        const struct {
            Point click;
            platform::Modifiers modifiers{};
            // Cells are 32 by 16. A click at (70, 20) falls in column 2, row 1, hence (64, 16). At
            // y 100 it is row 6, which is shifted by half a brick, so the cell runs from 48 to 80.
            // Row 12 would be shifted too, but shift keeps it at 64.
            Point cell;
        } kCases[] = {{{70, 20}, 0, {64, 16}}, {{70, 100}, 0, {48, 96}}, {{70, 200}, platform::kShiftKey, {64, 192}}};
        for (const auto& [click, modifiers, cell] : kCases) {
            Click(OnCanvas(click.x, click.y), modifiers);
            const Rect brick = Rect::At(OnCanvas(cell.x, cell.y), {32, 16});
            EXPECT_EQ(PaintedPixels(brick), 32 * 16);
            // The wider rect takes in half a brick and more of the surroundings; the same count
            // shows that no neighbor was painted.
            EXPECT_EQ(PaintedPixels(brick.Inset(-16, -16)), 32 * 16);
        }
    });
}

TEST_F(Scenario, LettersFollowTheDragAndStartOverAtTheEndOfTheText) {
    Run([] {
        App().SetABCString("W ");
        const HeldTool letters(tool::kABC);
        PressMouse(OnCanvas(100, 100));
        // The move to 105 is too short for a new letter. If it used up the space, the W would land
        // at 200 and the comparisons below would fail.
        for (const int x : {105, 200, 300}) MoveMouse(OnCanvas(x, 100));
        ReleaseMouse();
        const auto letterAt = [](int x) { return Screenshot(Rect::At(OnCanvas(x, 100), {90, 60})); };
        // Without this, an empty canvas would satisfy both comparisons.
        EXPECT_GT(PaintedPixels(), 100);
        EXPECT_TRUE(letterAt(100) == letterAt(300));
        EXPECT_TRUE(letterAt(200) == letterAt(400));
    });
}

}  // namespace
}  // namespace test
