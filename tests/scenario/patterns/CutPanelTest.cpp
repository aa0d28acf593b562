/*
 * Drives the cut panel as a user would and checks what ends up in the picture. Begin paints a blue
 * square and opens one of the panel's variants, CutSquare floats a piece of it, and PutDown clicks
 * beside the piece to paint it back. A floating piece is not in the picture port yet, so Painting
 * tells whether it has been put down, while PixelAt and Picture see it as shown. The last test
 * feeds RCutSquare its mouse calls directly.
 */
#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Utility/OffscreenPorts.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/document/clipboard/BitmapClip.h"
#include "Tintora/document/clipboard/Clipboard.h"
#include "Tintora/tools/cut/RCutSquare.h"
#include "Tintora/tools/cut/RCutTool.h"
#include "Tintora/tools/cut/RMarchingAnts.h"
#include "Tintora/tools/framework/RToolMgr.h"
#include "platform/windows/Clipboard.h"
#include "tests/scenario/easel/EaselSteps.h"
#include "tests/support/Pictures.h"

namespace test {
namespace {

using namespace Tintora;
using platform::Key;

constexpr Pixel kPatchBlue = 0x0000FF;
constexpr int kKeysOnAPage = 7;

// A blue square from 100 to 200, and the cut panel with one of its variants.
void Begin(int variant) {
    Do([] {
        const dcPortScope picture(GetPicturePort());
        (void)dcPaintRect(Rect::Between(OnCanvas(100, 100), OnCanvas(200, 200)), dcColor::fromPixel(kPatchBlue));
        // The square went straight into the picture port, so the screen has to be marked for
        // redrawing.
        vdInvalScreen();
    });
    Click("Cut");
    Click("Strip." + std::to_string(variant + 1));
}

// Without whatever floats over it.
Pixel Painting(int x, int y) {
    const Point point = OnCanvas(x, y);
    return RgbOf(dcGetPixels(GetPicturePort()).At(point.x, point.y));
}

void CutSquare() {
    Begin(3);
    // Both corners belong to the cut, so the piece runs from 120 to 180 each way: 60 by 60,
    // centred on (150, 150).
    Drag(OnCanvas(120, 120), OnCanvas(179, 179));
}

void PutDown() {
    Click(OnCanvas(590, 440));
}

TEST(RegionInsideOutline, WhatIsCircledTwiceIsLeftOutAndSoIsWhatLiesBeyondTheLimits) {
    // The inner square runs the same way round as the outer. (15, 15) is enclosed twice and left
    // out, (5, 15) once and kept.
    const Point twice[] = {{0, 0},   {30, 0},  {30, 30}, {0, 30},  {0, 0},
                           {10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}};
    const dcRegion region = RegionInsideOutline(twice, {2, 0, 25, 100});
    EXPECT_EQ(region.bounds(), (Rect{2, 0, 25, 30}));
    EXPECT_TRUE(dcPtInRegion(region, {5, 15}));
    EXPECT_FALSE(dcPtInRegion(region, {15, 15}));
}

TEST(RegionInsideOutline, AFigureEightKeepsBothItsLoops) {
    // The last point joins the first. The lines cross at (10, 10) and make a left and a right
    // triangle that run in opposite directions, yet both count as inside.
    const Point eight[] = {{0, 0}, {20, 20}, {20, 0}, {0, 20}};
    const dcRegion region = RegionInsideOutline(eight, {0, 0, 100, 100});
    for (const Point inside : {Point{3, 10}, {17, 10}}) EXPECT_TRUE(dcPtInRegion(region, inside));
    for (const Point outside : {Point{10, 3}, {10, 17}}) EXPECT_FALSE(dcPtInRegion(region, outside));
}

TEST_F(Scenario, EachCutToolMovesAPieceLeavesAHoleAndIsUndone) {
    const std::function<void()> kCuts[] = {
        [] {
            Drag({OnCanvas(150, 110), OnCanvas(190, 150), OnCanvas(150, 190), OnCanvas(110, 150)});
        },
        [] {
            for (const Point p : {Point{150, 110}, {190, 150}, {150, 190}, {110, 150}, {152, 112}})
                Click(OnCanvas(p.x, p.y));
        },
        [] { Drag(OnCanvas(110, 110), OnCanvas(190, 190)); },
        [] { Drag(OnCanvas(130, 130), OnCanvas(170, 170)); },
        [] { Click(OnCanvas(150, 150)); },
    };
    Run([&] {
        for (int variant = 0; variant < std::ssize(kCuts); ++variant) {
            SCOPED_TRACE(variant);
            Begin(variant);
            // Taken after the square is painted and before the cut, so one undo has to take back
            // both the cut and the move.
            const platform::Image before(dcGetPixels(GetPicturePort()).Crop(GetCanvasRect()));
            kCuts[variant]();
            EXPECT_TRUE(CanClick("CopyPiece"));
            Drag(OnCanvas(150, 150), OnCanvas(400, 250));
            PutDown();
            EXPECT_FALSE(CanClick("CopyPiece"));
            EXPECT_EQ(Painting(150, 150), kPaperWhite);
            EXPECT_EQ(Painting(400, 250), kPatchBlue);
            // (115, 115) is in the square's corner, outside all five cuts. (365, 215) is that spot
            // shifted by the drag of (250, 100), so white there shows that nothing outside the
            // shape came along.
            EXPECT_EQ(Painting(115, 115), kPatchBlue);
            EXPECT_EQ(Painting(365, 215), kPaperWhite);
            EXPECT_TRUE(Page().IsModified());
            PressKey(Key::kZ, platform::kCommandKey);
            EXPECT_EQ(platform::Image(dcGetPixels(GetPicturePort()).Crop(GetCanvasRect())), before);
        }
    });
}

TEST_F(Scenario, EveryCookieCutterPunchesAHoleOfItsOwn) {
    constexpr int kFirstCutter = 4;
    Run([] {
        Begin(0);
        std::vector<platform::Image> holes;
        for (int variant = kFirstCutter; variant < 2 * kKeysOnAPage; ++variant) {
            // Keys start over on the second page: variant 9 is Strip.3, from 9 % 7 + 1.
            if (variant == kKeysOnAPage) Click("Strip.Forward");
            Click("Strip." + std::to_string(variant % kKeysOnAPage + 1));
            Click(OnCanvas(150, 150));
            PressKey(Key::kBackspace);
            const platform::Image hole(dcGetPixels(GetPicturePort()).Crop(GetCanvasRect()));
            EXPECT_EQ(std::ranges::count(holes, hole), 0) << variant;
            holes.push_back(hole);
            PressKey(Key::kZ, platform::kCommandKey);
            EXPECT_EQ(Painting(150, 150), kPatchBlue);
        }
    });
}

TEST_F(Scenario, ControlLeavesACopyBehind) {
    Run([] {
        CutSquare();
        Drag(OnCanvas(150, 150), OnCanvas(400, 250), platform::kControlKey);
        PutDown();
        EXPECT_EQ(Painting(150, 150), kPatchBlue);
        EXPECT_EQ(Painting(400, 250), kPatchBlue);
        EXPECT_TRUE(Page().IsModified());
    });
}

TEST_F(Scenario, APieceStaysOnTheCanvasAndIsNotLostWhenDroppedInMidDrag) {
    Run([] {
        CutSquare();
        PressMouse(OnCanvas(150, 150));
        // A shift of 510 would put the piece at 630 to 690. It is held at the canvas edge instead,
        // from 540 to 600.
        MoveMouse(OnCanvas(660, 150));
        // The drop arrives with the button still down, and the release after it must not lose the
        // piece.
        Do([] { FindEaselCanvas()->Receive({CanvasMessage::kDropClip}); });
        ReleaseMouse();
        EXPECT_EQ(Painting(539, 150), kPaperWhite);
        EXPECT_EQ(Painting(540, 150), kPatchBlue);
        EXPECT_EQ(Painting(599, 179), kPatchBlue);
    });
}

TEST_F(Scenario, AFloatingPieceIsSavedWhereItLies) {
    Run([] {
        CutSquare();
        Drag(OnCanvas(150, 150), OnCanvas(400, 250));
        // Saved without PutDown, so the save itself has to take in the floating piece.
        SaveAs("Moved");
    });
    Run([] {
        Menu("Moved.crn");
        EXPECT_EQ(PixelAt(OnCanvas(400, 250)), kPatchBlue);
    });
}

TEST_F(Scenario, UndoAndRedoKeepAPieceThatStillFloats) {
    Run([] {
        CutSquare();
        Drag(OnCanvas(150, 150), OnCanvas(400, 250));
        PressKey(Key::kZ, platform::kCommandKey);
        EXPECT_EQ(MarkedBounds(Picture().View()), (Rect{100, 100, 200, 200}));
        // A second Cmd-Z redoes the move that the first one took back.
        PressKey(Key::kZ, platform::kCommandKey);
        EXPECT_EQ(PixelAt(OnCanvas(400, 250)), kPatchBlue);
    });
}

TEST_F(Scenario, AnOvalIsCutToTheDesktopsClipboardAndPastedBack) {
    Run([] {
        Begin(2);
        EXPECT_FALSE(CanClick("PastePiece"));
        Drag(OnCanvas(110, 110), OnCanvas(190, 190));
        PressKey(Key::kX, platform::kCommandKey);
        EXPECT_EQ(Painting(150, 150), kPaperWhite);
        Click("PastePiece");
        PutDown();
        EXPECT_EQ(Painting(300, 226), kPatchBlue);
        // Pasted in the middle, the piece's box is about 80 wide and starts near (260, 186). This
        // point is in the box but outside the oval, so the shape has survived the clipboard.
        EXPECT_EQ(Painting(263, 189), kPaperWhite);
    });
}

TEST_F(Scenario, APastedPictureClipChangesThePageAndIsDroppedByTheNext) {
    Run([] {
        const auto paste = [](int side, const dcColor& color) {
            const dcOwnedPort port({side, side});
            port.pixels().Fill(color.pixel());
            App().GetClipboard().Add(std::make_unique<BitmapClip>(
                kBitmapObject, 0, memMakeHandle(CopyPortToBitmapHandle(port.id())), dcRegion(port.rect())));
            platform::PutClipboardFlavor(kOwnClipFlavor, Bytes{1});
            PressKey(Key::kV, platform::kCommandKey);
        };
        paste(80, {0, 0, 255});
        EXPECT_TRUE(Page().IsModified());
        paste(20, kDcBlack);
        SaveAs("Pasted");
        // Painting leaves out what floats, so black in the middle means that saving put down the
        // small clip. The blue at 270 is from the first clip, which spans 260 to 340 and was
        // dropped by the second paste.
        EXPECT_EQ(Painting(300, 226), 0U);
        EXPECT_EQ(Painting(270, 226), kPatchBlue);
    });
}

TEST_F(Scenario, TheCutPanelRemembersItsVariantAndGivesTheColorsBack) {
    Run([] {
        Begin(3);
        EXPECT_FALSE(CanClick("Paper"));
        Click("Move");
        EXPECT_FALSE(App().GetToolManager()->GetTool());
        Click("Draw");
        EXPECT_TRUE(CanClick("Paper"));
        // With nothing to move, it opens for cutting.
        Click("Cut");
        EXPECT_EQ(App().GetToolManager()->GetTool()->GetToolNumber(), tool::kModifierCutSquare);
    });
}

// What the cut panel would be told.
struct Selections : CListener {
    void HandleMessage(const zfMessage& message, MessageWord /*extra*/) override {
        codes.push_back(message.code.As<CutMessage>());
        // Bounds are copied while the message is handled, so the sender's region need not outlive
        // it.
        areas.push_back(message.param ? message.param.As<const dcRegion*>()->bounds() : Rect());
    }
    std::vector<CutMessage> codes;
    std::vector<Rect> areas;
};

TEST_F(Scenario, ARectangleCutTakesBothCornersAndKeepsToTheCanvas) {
    struct Case {
        Point press;
        Point release;
        CutMessage code;
        Rect area;
    };
    Run([] {
        const Point corner = GetCanvasRect().BottomRight();
        // Port coordinates, without OnCanvas. A press without movement selects one pixel, and
        // dragging backwards from (320, 220) to (300, 200) ends at 321 and 221 because the pressed
        // corner is included too. The third case is trimmed at the canvas corner, and the last
        // misses the canvas.
        const Case kCases[] = {
            {{300, 200}, {300, 200}, CutMessage::kAreaSelected, {300, 200, 301, 201}},
            {{320, 220}, {300, 200}, CutMessage::kAreaSelected, {300, 200, 321, 221}},
            {corner - Point{10, 10}, corner + Point{30, 30}, CutMessage::kAreaSelected,
             Rect::At(corner - Point{10, 10}, {10, 10})},
            {{20, 20}, {60, 40}, CutMessage::kNothingSelected, {}},
        };
        for (const auto& [press, release, code, area] : kCases) {
            // Declared before the cut that points at them, so they are destroyed after it.
            Selections panel;
            RMarchingAnts pen;
            RCutSquare cut(&panel);
            Do([&] {
                const dcPortScope picture(GetPicturePort());
                pen.Activate(GetPicturePort(), GetCanvasRect());
                cut.SetInnerTool(&pen);
                cut.Activate(GetPicturePort(), GetCanvasRect());
                dcRegion dirty;
                cut.MouseDown(press, dirty, {});
                cut.MouseDrag(release, dirty);
                cut.MouseUp(release, dirty);
            });
            ASSERT_EQ(panel.codes.size(), 1U);
            EXPECT_EQ(panel.codes[0], code);
            EXPECT_EQ(panel.areas[0], area);
        }
    });
}

}  // namespace
}  // namespace test
