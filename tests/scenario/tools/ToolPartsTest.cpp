/*
 * Checks the parts that tools are built from: the preview a held tool shows on screen, the pacing
 * of a timed tool, the point list and filling of tPoly, and masks made from pixels. Tests that
 * need the picture work inside Run and read its pixels straight from the picture port. The picture
 * outlives each step of a test, so the polygon and mask tests paint it white before they draw.
 */
#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Utility/OffscreenPorts.h"
#include "Tintora/tools/drag/RegionFromPixels.h"
#include "Tintora/tools/drag/tPoly.h"
#include "Tintora/tools/framework/RTimedTool.h"
#include "Tintora/tools/stamps/RStampSimpleBitmap.h"
#include "tests/scenario/easel/EaselSteps.h"
#include "tests/support/scenario/HeldTool.h"

namespace test {
namespace {

using namespace Tintora;

// Notes where the timed base class asks for paint instead of painting, so that the number and
// place of the steps can be compared.
class Ticking : public RTimedTool {
public:
    Ticking() : RTimedTool(tool::kSpiral) {}

    void PaintAt(int x, int y, dcRegion& /*dirty*/) override { steps.push_back({x, y}); }

    std::vector<Point> steps;
};

// A view into the picture itself, not a copy: writing through it paints the picture. Its (0, 0) is
// the canvas's top left corner, so plain canvas offsets are used here without OnCanvas.
PixelView Paper() {
    return dcGetPixels(GetPicturePort()).Crop(GetCanvasRect());
}

// Where the screen over the canvas is not the picture: what the tool in hand shows there.
int ShownOverThePicture() {
    // Gives the screen time to catch up before it is compared with the picture.
    Wait(50ms);
    const platform::Image screen = Screenshot(GetCanvasRect());
    const PixelView picture = Paper();
    int count = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) count += RgbOf(screen.View().At(x, y)) != RgbOf(picture.At(x, y));
    return count;
}

TEST_F(Scenario, TheToolInHandShowsItselfOverThePictureAndTakesThatAlongWhenItIsPutDown) {
    Run([] {
        {
            // The inner scope puts the tool down at its end. The second stroke is still held then,
            // so its preview must vanish without a mouse release, and the button is let go only
            // afterwards.
            const HeldTool chalk(tool::kChalk);
            PressMouse(OnCanvas(100, 100));
            MoveMouse(OnCanvas(140, 120));
            EXPECT_GT(ShownOverThePicture(), 0) << "the chalk during a stroke";
            ReleaseMouse();
            EXPECT_EQ(ShownOverThePicture(), 0) << "the chalk after it";
            PressMouse(OnCanvas(200, 100));
            MoveMouse(OnCanvas(240, 120));
        }
        EXPECT_EQ(ShownOverThePicture(), 0) << "the chalk put down in a stroke";
        ReleaseMouse();

        {
            const HeldTool<RStampSimpleBitmap> stamp(std::make_unique<RStampSimpleBitmap>());
            const dcOwnedPort picture(Size{10, 10});
            picture.pixels().Fill(MakePixel(0, 0, 255, 255));
            stamp->SetStampBitmap(CopyPortToBitmapHandle(picture.id()));
            stamp->PlayFeedback({});
            MoveMouse(OnCanvas(300, 200));
            // The stamp is 10 by 10 and blue over a picture without blue there, so all its 100
            // pixels differ.
            EXPECT_EQ(ShownOverThePicture(), 100) << "the stamp's preview";
        }
        EXPECT_EQ(ShownOverThePicture(), 0) << "the stamp put down";
    });
}

bool IsWhite(Point onCanvas) {
    // Indexes the whole port, not the canvas crop, so callers must pass points through OnCanvas
    // first.
    return RgbOf(dcGetPixels(GetPicturePort()).At(onCanvas.x, onCanvas.y)) == 0xFFFFFF;
}

// The tool is polled by hand and the clock moved by hand, so that each poll comes exactly when the test says.
TEST_F(Scenario, ATimedToolPaintsEveryFiftyMillisecondsWhereverTheMouseIsAndCatchesUpAStepAPoll) {
    Run([] {
        const HeldTool<Ticking> spiral(std::make_unique<Ticking>());
        dcRegion dirty;
        const Point press = OnCanvas(100, 100);
        spiral->MouseDown(press, dirty, {.sizeLevel = 1});

        // Steps are due after 50, 100 and 150 ms. Each poll makes up one of them, so three of the
        // four polls paint and the last finds nothing due.
        platform::AdvanceTestClock(160ms);
        for (int poll = 0; poll < 4; ++poll) spiral->Track(press, dirty);
        EXPECT_EQ(spiral->steps, std::vector<Point>(3, press));

        platform::AdvanceTestClock(40ms);  // The next step is due after 200 ms, not at it.
        spiral->Track(OnCanvas(140, 100), dirty);
        EXPECT_EQ(spiral->steps.size(), 3U);
        platform::AdvanceTestClock(1ms);
        spiral->Track(OnCanvas(150, 100), dirty);
        // The step lands where the mouse is at the poll that paints it. The poll at x 140 came too
        // early and leaves no trace.
        EXPECT_EQ(spiral->steps.back(), OnCanvas(150, 100));
        spiral->MouseUp(OnCanvas(150, 100), dirty);
    });
}

TEST(tPoly, HoldsAThousandPointsAndPinsThemIntoItsBounds) {
    tPoly poly;
    // Fifty points to a row: the last, number 999, is (49, 19), which gives the bounds below. The
    // refused point (500, 500) must not widen them.
    for (int i = 0; i < tPoly::kCapacity; ++i) ASSERT_TRUE(poly.AddPoint({i % 50, i / 50}));
    EXPECT_FALSE(poly.AddPoint({500, 500}));
    EXPECT_EQ(poly.GetCount(), tPoly::kCapacity);
    EXPECT_EQ(poly.GetBounds(), (Rect{0, 0, 49, 19}));
    // The count is one past the last index. Indexes outside the list, on either side, answer with
    // the origin.
    EXPECT_EQ(poly.GetPoint(poly.GetCount()), Point{});
    EXPECT_EQ(poly.GetPoint(-1), Point{});

    // Points outside the rectangle move to its nearest edge, so (49, 19) becomes (20, 8).
    poly.ClampTo({10, 5, 20, 8});
    EXPECT_EQ(poly.GetBounds(), (Rect{10, 5, 20, 8}));
    EXPECT_EQ(poly.GetPoint(999), (Point{20, 8}));
    // This rectangle does not touch the bounds left by the first clamp. The result is empty bounds
    // and a last point at the origin, not points piled up at (100, 100).
    poly.ClampTo({100, 100, 200, 200});
    EXPECT_EQ(poly.GetBounds(), Rect{});
    EXPECT_EQ(poly.GetPoint(999), Point{});

    EXPECT_TRUE(poly.RemoveLastAndRebound());
    poly.Clear();
    EXPECT_FALSE(poly.RemoveLast());
}

TEST_F(Scenario, APolygonIsFilledByTheEvenOddRuleAndTwoPointsAreALine) {
    Run([] {
        const auto drawn = [](const std::vector<Point>& points, bool outline) {
            Paper().Fill(kDcWhite.pixel());
            tPoly poly;
            poly.SetPort(GetPicturePort(), GetCanvasRect());
            poly.SetStyle(1, {255, 0, 0}, kDcBlack);
            for (const Point point : points) poly.AddPoint(OnCanvas(point.x, point.y));
            Rect changed = poly.GetBounds();
            poly.Draw(outline, changed);
            // Draw widens the rectangle it is given by a pixel on each side of the bounds, so that
            // a repaint of it also takes in the edge of the line.
            EXPECT_EQ(changed, poly.GetBounds().Inset(-1, -1));
        };
        drawn({{100, 100}, {200, 200}, {200, 100}, {100, 200}}, false);  // A bow tie.
        EXPECT_FALSE(IsWhite(OnCanvas(110, 150)));
        EXPECT_FALSE(IsWhite(OnCanvas(190, 150)));
        // The two diagonals cross at (150, 150). The triangles left and right of it are filled,
        // while this point lies above the crossing, between them.
        EXPECT_TRUE(IsWhite(OnCanvas(150, 110)));

        // A star drawn in one stroke goes twice round its middle.
        drawn({{150, 50}, {209, 231}, {55, 119}, {245, 119}, {91, 231}, {150, 50}}, false);
        EXPECT_TRUE(IsWhite(OnCanvas(150, 150)));
        EXPECT_FALSE(IsWhite(OnCanvas(150, 80)));

        drawn({{100, 100}, {200, 100}}, false);
        EXPECT_FALSE(IsWhite(OnCanvas(150, 100)));
        EXPECT_TRUE(IsWhite(OnCanvas(150, 103)));
    });
}

TEST_F(Scenario, APictureBecomesAMaskOfItsColouredRunsUnlessARowHasTooMany) {
    Run([] {
        const Rect area = GetCanvasRect();
        Paper().Fill(kDcWhite.pixel());
        EXPECT_FALSE(RegionFromPixels(GetPicturePort(), area));

        // Painted at an offset within the canvas, but the mask comes back in the port's
        // coordinates, hence the canvas corner added below.
        Paper().Crop(Rect::At({20, 30}, {40, 10})).Fill(MakePixel(0, 0, 255));
        const auto blue = RegionFromPixels(GetPicturePort(), area);
        ASSERT_TRUE(blue);
        EXPECT_EQ(blue->bounds(), Rect::At(area.TopLeft() + Point{20, 30}, {40, 10}));
        EXPECT_FALSE(RegionFromPixels(GetPicturePort(), area, MakePixel(0, 255, 0)));

        // Dots on even columns leave white between them, so row 100 holds 51 separate runs. The
        // mask then gives up on following the colour and reaches over the whole area.
        for (int dot = 0; dot < 51; ++dot) Paper().At(2 * dot, 100) = MakePixel(0, 0, 0);
        const auto dotted = RegionFromPixels(GetPicturePort(), area);
        ASSERT_TRUE(dotted);
        EXPECT_TRUE(dotted->bounds().Contains(area));
    });
}

}  // namespace
}  // namespace test
