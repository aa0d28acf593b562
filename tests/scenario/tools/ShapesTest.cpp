// The rows of strokes with which the filled shapes fill, worked out by hand from their outlines and the brush size.

#include "Tintora/tools/shapes/RFilledCircle.h"
#include "Tintora/tools/shapes/RFilledPoly.h"
#include "Tintora/tools/shapes/RFilledSquare.h"
#include "tests/scenario/easel/EaselSteps.h"

namespace test {
namespace {

using namespace Tintora;

struct Segment {
    Point from;
    Point to;
    bool operator==(const Segment&) const = default;
};

void PrintTo(const Segment& segment, std::ostream* out) {
    *out << "(" << segment.from.x << ", " << segment.from.y << ")-(" << segment.to.x << ", " << segment.to.y << ")";
}

// A brush of one size, which only notes the lines it is asked to paint.
class RecordingBrush : public RTool {
public:
    RecordingBrush(int number, int size) : RTool(number), mFixedSize(size) {}

    void SelectSizePreset(int /*index*/) override { SetSize(mFixedSize); }
    void DrawSegment(Point from, Point to, dcRegion& /*dirty*/, bool /*selectPort*/) override {
        lines.push_back({from, to});
    }
    void OpenContents() override {}

    std::vector<Segment> lines;

private:
    int mFixedSize = 0;
};

// `corners` are pressed and released in turn; the lines are those painted by the last release.
std::vector<Segment> LinesOfTheLastRelease(RToolModifier& shape, RecordingBrush& brush, std::vector<Point> corners,
                                           bool dragToEach) {
    std::vector<Segment> lines;
    Do([&] {
        const dcPortScope picture(GetPicturePort());
        brush.Activate(GetPicturePort(), GetCanvasRect());
        shape.SetInnerTool(&brush);
        shape.Activate(GetPicturePort(), GetCanvasRect());
        dcRegion dirty;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            if (!dragToEach || i == 0) shape.MouseDown(corners[i], dirty, {.sizeLevel = 3});
            if (dragToEach) shape.MouseDrag(corners[i], dirty);
            if (i + 1 == corners.size()) brush.lines.clear();
            if (!dragToEach || i + 1 == corners.size()) shape.MouseUp(corners[i], dirty);
        }
        lines = brush.lines;
    });
    return lines;
}

std::vector<Segment> Last(const std::vector<Segment>& lines, std::size_t count) {
    return {lines.end() - static_cast<std::ptrdiff_t>(std::min(count, lines.size())), lines.end()};
}

TEST_F(Scenario, AFilledOvalIsStrokedRowByRowInsideItsOutline) {
    // 40 by 20 around (220, 110), with a brush of 8: rows every 4 pixels, each chord taken 2 pixels further out.
    const std::pair<int, std::vector<Segment>> kCases[] = {
        {tool::kChalk,
         {{{210, 104}, {228, 104}}, {{204, 108}, {234, 108}}, {{204, 112}, {234, 112}}, {{210, 116}, {228, 116}}}},
        // The marker is not inset, since its tip is square.
        {tool::kMarker,
         {{{208, 104}, {232, 104}}, {{202, 108}, {238, 108}}, {{202, 112}, {238, 112}}, {{208, 116}, {232, 116}}}},
    };
    Run([&] {
        for (const auto& [number, rows] : kCases) {
            RFilledCircle oval(nullptr);
            RecordingBrush brush(number, 8);
            const std::vector<Segment> lines = LinesOfTheLastRelease(oval, brush, {{200, 100}, {240, 120}}, true);
            EXPECT_EQ(Last(lines, rows.size()), rows) << number;
        }
    });
}

TEST_F(Scenario, AnOvalWithoutADragIsStillHalfABrushWideAndHigh) {
    Run([] {
        RFilledCircle oval(nullptr);
        RecordingBrush brush(tool::kChalk, 8);
        const std::vector<Segment> lines = LinesOfTheLastRelease(oval, brush, {{200, 100}, {200, 100}}, true);
        ASSERT_FALSE(lines.empty());
        Rect reached = Rect::At(lines.front().from, {});
        for (const auto& [from, to] : lines) reached = reached.Union(Rect::Between(from, to));
        EXPECT_EQ(reached, (Rect{200, 100, 204, 104}));
    });
}

TEST_F(Scenario, AFilledBoxIsStrokedEveryHalfBrushAndShiftedRight) {
    // 60 by 30 with a brush of 12: five bands, so four rows; inset by 3 and shifted right by 1, but for the marker.
    const std::pair<int, std::pair<int, int>> kCases[] = {{tool::kChalk, {204, 258}}, {tool::kMarker, {200, 260}}};
    Run([&] {
        for (const auto& [number, ends] : kCases) {
            RFilledSquare box(nullptr);
            RecordingBrush brush(number, 12);
            const std::vector<Segment> lines = LinesOfTheLastRelease(box, brush, {{200, 100}, {260, 130}}, true);
            std::vector<Segment> rows;
            for (const int y : {106, 112, 118, 124}) rows.push_back({{ends.second, y}, {ends.first, y}});
            EXPECT_EQ(Last(lines, rows.size()), rows) << number;
        }
    });
}

TEST_F(Scenario, AFilledPolygonPairsItsEdgesOnEachRow) {
    struct Case {
        std::vector<Point> corners;
        int brushSize = 0;
        std::vector<Segment> rows;
    };
    const Case kCases[] = {
        // The horizontal edge is left out. Rows every 4 pixels from 2 below the top; the leaning edge is a pixel
        // late, as its error starts full.
        {{{200, 100}, {220, 100}, {200, 120}, {201, 101}},
         8,
         {{{200, 102}, {219, 102}},
          {{200, 106}, {215, 106}},
          {{200, 110}, {211, 110}},
          {{200, 114}, {207, 114}},
          {{200, 118}, {203, 118}}}},
        // Where the two edges meet at the top there is nothing between them to paint.
        {{{220, 100}, {240, 120}, {200, 120}, {221, 101}}, 2, {{{220, 101}, {221, 101}}}},
    };
    Run([&] {
        for (const auto& [corners, size, rows] : kCases) {
            RFilledPoly polygon(nullptr);
            RecordingBrush brush(tool::kChalk, size);
            const std::vector<Segment> lines = LinesOfTheLastRelease(polygon, brush, corners, false);
            ASSERT_GE(lines.size(), rows.size());
            EXPECT_EQ(std::vector(lines.begin(), lines.begin() + std::ssize(rows)), rows);
        }
    });
}

TEST_F(Scenario, APolygonClosesOnlyAtAPressWithinNinePixelsOfItsFirstCorner) {
    const std::pair<Point, bool> kCases[] = {
        {{209, 109}, true}, {{191, 91}, true}, {{210, 100}, false}, {{200, 90}, false}};
    Run([&] {
        for (const auto& [press, closes] : kCases) {
            RFilledPoly polygon(nullptr);
            RecordingBrush brush(tool::kChalk, 8);
            const std::vector<Segment> fill =
                LinesOfTheLastRelease(polygon, brush, {{200, 100}, {260, 100}, {230, 160}, press}, false);
            EXPECT_EQ(!fill.empty(), closes) << press.x << ", " << press.y;
        }
    });
}

}  // namespace
}  // namespace test
