/*
 * Plays strokes with the magic brushes and compares the marks with worked-out bounds and colors.
 * The first test goes through the panel's keys; in the others a HeldTool supplies the brush, and
 * an undo between strokes keeps their marks apart. Wait matters as much as movement, since several
 * brushes go on painting by the clock while the pointer rests or after the release. Marked and
 * PixelAt read what is shown, brush previews included; where those would disturb, the picture port
 * is read instead.
 */
#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Interface/widgets/CurrentColor.h"
#include "Tintora/Sources/Utility/RandomFloatPool.h"
#include "platform/windows/Clipboard.h"
#include "tests/scenario/easel/EaselSteps.h"
#include "tests/support/Pictures.h"
#include "tests/support/scenario/HeldTool.h"

namespace test {
namespace {

using namespace Tintora;
using platform::kCommandKey;
using platform::kOptionKey;
using platform::kShiftKey;

Rect Marked() {
    return MarkedBounds(Picture().View());
}

void Undo() {
    Do([] { App().GetToolManager()->Receive({ToolMessage::kUndo}); });
}

// What a tool paints while the button is held still at one place for a while; the painting is then undone.
Rect MarkOfAHeldPress(int toolNumber, Point where, platform::Duration held) {
    const HeldTool tool(toolNumber);
    PressMouse(where);
    Wait(held);
    ReleaseMouse();
    const Rect marked = Marked();
    Undo();
    return marked;
}

void ExpectNear(const Rect& found, const Rect& wanted, int slack) {
    EXPECT_NEAR(found.left, wanted.left, slack);
    EXPECT_NEAR(found.top, wanted.top, slack);
    EXPECT_NEAR(found.right, wanted.right, slack);
    EXPECT_NEAR(found.bottom, wanted.bottom, slack);
}

void ExpectWithin(const Rect& found, const Rect& bounds) {
    EXPECT_GE(found.left, bounds.left);
    EXPECT_GE(found.top, bounds.top);
    EXPECT_LE(found.right, bounds.right);
    EXPECT_LE(found.bottom, bounds.bottom);
}

void ExpectColorNear(Pixel found, Pixel wanted, int slack) {
    for (const auto channel : {RedOf, GreenOf, BlueOf})
        EXPECT_NEAR(channel(found), channel(wanted), slack) << std::hex << found;
}

TEST_F(Scenario, EveryKeyOfTheMagicPanelGivesItsBrushWhichKeepsToTheCanvasAndIsUndone) {
    constexpr int kKeysOnAPage = 13;
    Run([] {
        Click("Magic");
        // The keys follow the order of the tool numbers. Index 13 is the first key of the second
        // page, so the strip is moved forward and Strip.1 clicked.
        for (int index = 0; index <= tool::kTree - tool::kHalo; ++index) {
            SCOPED_TRACE(GetToolName(tool::kHalo + index));
            if (index > 0 && index % kKeysOnAPage == 0) Click("Strip.Forward");
            Click("Strip." + std::to_string(index % kKeysOnAPage + 1));
            RTool* brush = App().GetToolManager()->GetTool();
            ASSERT_TRUE(brush);
            EXPECT_EQ(brush->GetToolNumber(), tool::kHalo + index);

            // A strip four pixels wide just left of the canvas, where a brush that leaves the
            // canvas would show.
            const Rect frame{GetCanvasRect().left - 4, 60, GetCanvasRect().left, 200};
            const platform::Image frameBefore = Screenshot(frame);
            PressMouse(OnCanvas(60, 90));
            for (int step = 1; step <= 12; ++step) {
                // The stroke curves up and to the left: it reaches the edge at step 10, (0, 40),
                // and ends at (-12, 18). The pause at each step gives timed brushes their turns.
                MoveMouse(OnCanvas(60 - 6 * step, 90 - step * step / 2));
                Wait(110ms);
            }
            ReleaseMouse();
            EXPECT_GT(PaintedPixels(), 10);
            EXPECT_EQ(Screenshot(frame), frameBefore);
            Undo();
            // Brushes that still move after the release get time to paint, and must not bring
            // anything back after the undo.
            Wait(2s);
            EXPECT_EQ(PaintedPixels(), 0);
        }
    });
}

TEST_F(Scenario, AStretchedFigureLeavesOnlyItsLastSize) {
    // The halo also reaches 20 pixels above and to the left of the press; the others stay between
    // the two corners.
    const std::pair<int, Rect> kCases[] = {
        {tool::kColorTile, {200, 200, 260, 270}}, {tool::kDoor, {200, 200, 260, 270}},
        {tool::kDoorPlain, {200, 200, 260, 270}}, {tool::kRoof, {200, 200, 260, 270}},
        {tool::kWindow, {200, 200, 260, 270}},    {tool::kRainbow, {200, 200, 260, 270}},
        {tool::kHalo, {180, 180, 260, 270}},
    };
    Run([&] {
        for (const auto& [number, bounds] : kCases) {
            SCOPED_TRACE(GetToolName(number));
            const HeldTool figure(number);
            // The drag first goes to the opposite side and then past the final size, so anything
            // left from those stages would widen the marks.
            Drag({OnCanvas(200, 200), OnCanvas(120, 130), OnCanvas(330, 300), OnCanvas(260, 270)});
            ExpectNear(Marked(), bounds, 2);
            Undo();
        }
    });
}

TEST_F(Scenario, ADoorIsAtLeastThreePanesEachWayOnThePointersSide) {
    Run([] {
        const HeldTool door(tool::kDoor);
        Drag(OnCanvas(200, 200), OnCanvas(195, 206));
        // Panes are 14 by 18. The drag of 5 left and 6 down is far too small, so the door becomes
        // 42 by 54 and still lies left of and below the press: (158, 200) to (200, 254).
        EXPECT_EQ(Marked(), (Rect{200 - 3 * 14, 200, 200, 200 + 3 * 18}));
    });
}

TEST_F(Scenario, ColoredGlassAddsItsColorToWhatItDims) {
    Run([] {
        const HeldTool glass(tool::kColorTile);
        // 0x55C66C sums to 391, so white keeps 155 of 255 and the green is added: only red stays below 255.
        Drag(OnCanvas(20, 20), OnCanvas(60, 60));
        // Red is 85 + 155 = 240. Green would be 198 + 155 = 353 and blue 108 + 155 = 263, and both
        // stop at 255.
        ExpectColorNear(PixelAt(OnCanvas(40, 40)), MakePixel(0x55 + 155, 255, 255), 1);
        Drag(OnCanvas(120, 20), OnCanvas(160, 60), kCommandKey);
        ExpectColorNear(PixelAt(OnCanvas(140, 40)), MakePixel(0x55 + 165, 255, 255), 1);
    });
}

TEST_F(Scenario, TheRainbowRunsFromVioletToRedAndOptionThinsIt) {
    Run([] {
        const HeldTool rainbow(tool::kRainbow);
        Drag(OnCanvas(100, 100), OnCanvas(500, 320), kCommandKey);
        // The band is 66 pixels deep at the top, six for each of its eleven texels.
        ExpectColorNear(PixelAt(OnCanvas(300, 100 + 21)), 0x0000FF, 24);
        // 57 / 6 falls in texel 9, counted from 0 at the top, and 21 / 6 above in texel 3. 300 is
        // midway between 100 and 500, at the crown of the arch.
        ExpectColorNear(PixelAt(OnCanvas(300, 100 + 57)), 0xFF0000, 24);
        Undo();
        Drag(OnCanvas(100, 100), OnCanvas(500, 320), kCommandKey | kOptionKey);
        EXPECT_EQ(PixelAt(OnCanvas(300, 100 + 40)), kPaperWhite);
    });
}

TEST_F(Scenario, ThePolygonGainsACornerEverySecond) {
    Run([] {
        const HeldTool polygon(tool::kPoly);
        for (const platform::Modifiers keys : {platform::Modifiers{0}, kShiftKey}) {
            PressMouse(OnCanvas(100, 100), keys);
            MoveMouse(OnCanvas(400, 20), keys);
            Wait(1100ms);
            // The corner that fell due during the wait is set by this move. The marks show it: the
            // triangle has corners at (100, 100), (200, 100) and (200, 200), and nothing reaches
            // (400, 20).
            MoveMouse(OnCanvas(200, 100), keys);
            MoveMouse(OnCanvas(200, 200), keys);
            ReleaseMouse(keys);
            ExpectNear(Marked(), {100, 100, 200, 200}, 1);
            // (180, 120) is inside that triangle. Shift draws the outline alone, so it stays
            // white.
            EXPECT_EQ(PixelAt(OnCanvas(180, 120)), keys ? kPaperWhite : kFirstGreen);
            Undo();
        }
    });
}

TEST_F(Scenario, TimedBrushesPaintWhileThePointerRests) {
    Run([] {
        // 5 pixels at first, and half a pixel more for each of 25 steps.
        ExpectNear(MarkOfAHeldPress(tool::kLeakyPen, OnCanvas(100, 100), 1020ms), {82, 86, 118, 114}, 1);
        const HeldTool spiral(tool::kSpiral);
        PressMouse(OnCanvas(100, 100));
        // The pointer goes far off, but the spiral stays around the press.
        MoveMouse(OnCanvas(400, 300));
        Wait(2s);
        ReleaseMouse();
        EXPECT_GT(Marked().Width(), 12);
        ExpectNear(Rect::At(Marked().Center(), {}), {100, 100, 100, 100}, 2);
    });
}

// The middle size: spokes of 20, a scatter and a circling of 10.
TEST_F(Scenario, PatternBrushesReachNoFurtherThanTheirSize) {
    Run([] {
        const Rect garland = MarkOfAHeldPress(tool::kGarland, OnCanvas(300, 200), 300ms);
        // 20 for the spokes and 3 to spare on each side of (300, 200).
        ExpectWithin(garland, {277, 177, 323, 223});
        EXPECT_GE(garland.Width(), 30);
        {
            const HeldTool scratchy(tool::kScratchyPen);
            PressMouse(OnCanvas(100, 300));
            for (int x = 120; x <= 200; x += 20) MoveMouse(OnCanvas(x, 300));
            ReleaseMouse();
            ExpectWithin(Marked(), {88, 288, 212, 312});
            EXPECT_GT(PaintedPixels(), 0);
            Undo();
        }
        // The first step only finds where the circling point is. The brush that stands for the pointer is on the
        // screen while the button is held, so the picture itself is looked at.
        const auto painted = [] { return MarkedBounds(dcGetPixels(GetPicturePort()).Crop(GetCanvasRect())); };
        const HeldTool loops(tool::kLoopingLine);
        PressMouse(OnCanvas(100, 400));
        MoveMouse(OnCanvas(120, 400));
        EXPECT_TRUE(painted().IsEmpty());
        MoveMouse(OnCanvas(140, 400));
        EXPECT_FALSE(painted().IsEmpty());
        ExpectWithin(painted(), {117, 387, 153, 413});
        ReleaseMouse();
    });
}

TEST_F(Scenario, DotToDotKeepsItsDotsButNotTheLineBetweenThem) {
    Run([] {
        const HeldTool dots(tool::kDotToDot);
        Click(OnCanvas(100, 100));
        // A click is too short to leave a dot; the waits of 450 ms below are long enough for one
        // each.
        EXPECT_EQ(PaintedPixels(), 0);

        PressMouse(OnCanvas(100, 100));
        Wait(450ms);
        MoveMouse(OnCanvas(300, 100));
        Wait(450ms);
        EXPECT_EQ(PixelAt(OnCanvas(200, 100)), kFirstGreen);
        ReleaseMouse();
        EXPECT_EQ(PixelAt(OnCanvas(200, 100)), kPaperWhite);
        for (const int x : {100, 300}) {
            EXPECT_EQ(PixelAt(OnCanvas(x, 100)), kFirstGreen);
            EXPECT_GT(PaintedPixels(Rect::At(OnCanvas(x + 3, 103), {19, 19})), 0);
        }
    });
}

TEST_F(Scenario, OpenGLBrushesLandOnThePointerEvenInACorner) {
    Run([] {
        const HeldTool rings(tool::kWhispyCircle);
        Click(OnCanvas(300, 200));
        ExpectNear(Marked(), {285, 185, 315, 215}, 1);
        Undo();
        Click(OnCanvas(595, 5));
        // Centred on (595, 5), the 30 pixel ring would cover 580 to 610 and -10 to 20; the canvas
        // edges cut it to 20 by 20.
        ExpectNear(Marked(), {580, 0, 600, 20}, 1);
    });
}

TEST_F(Scenario, SparksFlyOnAfterTheReleaseAndThenRest) {
    Run([] {
        const HeldTool sparks(tool::kParticle);
        Drag(OnCanvas(300, 200), OnCanvas(320, 200));
        Wait(100ms);
        const int early = Marked().Height();
        Wait(5s);
        const platform::Image rested = Picture();
        EXPECT_GT(Marked().Height(), early);
        Wait(1s);
        EXPECT_EQ(Picture(), rested);
    });
}

TEST_F(Scenario, FlyingSparksDoNotBringBackAPictureThatWasReplaced) {
    const std::function<void()> kChanges[] = {
        [] { Do([] { FindEaselCanvas()->EraseToWhite(); }); },
        [] { Do([] { FindEaselCanvas()->PaintWhite(); }); },
        [] { Do([] { FindEaselCanvas()->Receive({CanvasMessage::kNewPage}); }); },
        [] {
            // A picture from another program, which lands in the middle and is put down by a click beside it.
            Do([] { platform::PutClipboardPicture(platform::Image({100, 52}, kBlue).View()); });
            Menu("Paste");
            Click(OnCanvas(500, 400));
            // A point near the lower right corner of the pasted picture, which covers about 250 to
            // 350 across and 200 to 252 down.
            EXPECT_EQ(RgbOf(PixelAt(OnCanvas(345, 248))), RgbOf(kBlue));
        },
    };
    Run([&] {
        for (const auto& change : kChanges) {
            const HeldTool sparks(tool::kParticle);
            Drag(OnCanvas(300, 200), OnCanvas(320, 200));
            // The change comes while the sparks still fly. What they paint later must not show
            // over the new picture.
            change();
            const platform::Image changed = Picture();
            Wait(3s);
            EXPECT_EQ(Picture(), changed);
        }
    });
}

}  // namespace
}  // namespace test
