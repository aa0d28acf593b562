/*
 * Checks how a cut's outline becomes an area, and what a rectangle cut reports to its listener.
 * The first test feeds outlines straight to the region builder and probes single points. The
 * second drives a cut tool by hand through press, drag and release, and reads the one message that
 * a recording listener has kept.
 */
#include "Tintora/tools/cut/RCutSquare.h"
#include "Tintora/tools/cut/RMarchingAnts.h"
#include "tests/scenario/easel/EaselSteps.h"

namespace test {
namespace {

using namespace Tintora;

TEST_F(Scenario, AnOutlineEnclosesItsAreaByTheEvenOddRule) {
    struct Case {
        const char* shape;
        std::vector<Point> outline;
        std::vector<Point> inside;
        std::vector<Point> outside;
    };
    // From {210, 110} a line to the right crosses the second outline at x = 220 and x = 225, an
    // even count, so it is outside; from {222, 110} it crosses only x = 225. Both loops run the
    // same way round, so a nonzero winding rule would fill the middle.
    const Case kCases[] = {
        {"a figure eight keeps both its lobes",
         {{200, 100}, {220, 120}, {220, 100}, {200, 120}},
         {{203, 110}, {217, 110}},
         {{210, 103}, {210, 117}}},
        {"a loop drawn twice around the middle leaves the middle out",
         {{200, 100}, {220, 100}, {220, 120}, {200, 120}, {200, 100}, {195, 95}, {225, 95}, {225, 125}, {195, 125}},
         {{222, 110}, {210, 97}},
         {{210, 110}}},
    };
    Run([&] {
        for (const auto& [shape, outline, inside, outside] : kCases) {
            dcRegion area;
            Do([&] { area = RegionInsideOutline(outline, GetCanvasRect()); });
            for (const Point point : inside) EXPECT_TRUE(dcPtInRegion(area, point)) << shape;
            for (const Point point : outside) EXPECT_FALSE(dcPtInRegion(area, point)) << shape;
        }
    });
}

// What the cut panel would be told.
struct Selections : CListener {
    void HandleMessage(const zfMessage& message, MessageWord /*extra*/) override {
        codes.push_back(message.code.As<CutMessage>());
        // A message without a region is kept as an empty Rect, so both lists stay in step.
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
        // Right and bottom are exclusive: pressing and releasing at {300, 200} still takes one
        // pixel, and a backward drag from 320 to 300 ends at 321.
        const Case kCases[] = {
            {{300, 200}, {300, 200}, CutMessage::kAreaSelected, {300, 200, 301, 201}},
            {{320, 220}, {300, 200}, CutMessage::kAreaSelected, {300, 200, 321, 221}},
            {corner - Point{10, 10}, corner + Point{30, 30}, CutMessage::kAreaSelected,
             Rect::At(corner - Point{10, 10}, {10, 10})},
            {{20, 20}, {60, 40}, CutMessage::kNothingSelected, {}},
        };
        for (const auto& [press, release, code, area] : kCases) {
            // Declared before the cut, the listener and the pen outlive it, since it is handed
            // pointers to both.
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
            // Must stop here on a wrong count, as the lines below index the first entry.
            ASSERT_EQ(panel.codes.size(), 1U);
            EXPECT_EQ(panel.codes[0], code);
            EXPECT_EQ(panel.areas[0], area);
        }
    });
}

}  // namespace
}  // namespace test
