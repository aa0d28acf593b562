// A stroke painted through the running easel lays the same pixels as the same stroke replayed with nothing of the
// program around the tool: all that a tool paints with, it is handed.

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Interface/widgets/CurrentColor.h"
#include "Tintora/Sources/Utility/RandomFloatPool.h"
#include "tests/scenario/easel/EaselSteps.h"
#include "tests/support/scenario/HeldTool.h"
#include "tests/support/scenario/ToolReplay.h"

namespace test {
namespace {

using namespace Tintora;

struct Painted {
    platform::Image paper;
    platform::Image easel;
    platform::Image replayed;
};

// The stroke through the tool that the easel's manager holds now, and through the same tool made afresh in a replay,
// each on the same coloured squares.
Painted PaintBothWays(int number) {
    const Rect canvas = GetCanvasRect();
    const RecordedStroke stroke = TheStroke(canvas);
    ToolSettings settings = stroke.settings;
    RToolMgr& manager = *App().GetToolManager();
    manager.Receive({ToolMessage::kChanged, &settings});

    ToolReplay replay(canvas);
    replay.LayPaper(true);
    const platform::Image paper = replay.Painting();
    platform::CopyPixels(dcGetPixels(GetPicturePort()).Crop(canvas), replay.Picture());
    SetCurrentColor(stroke.colour);
    GetRandomFloatPool().Seed(7);
    manager.MouseDown({.where = stroke.points.front()});
    for (const Point point : std::span(stroke.points).subspan(1)) {
        platform::AdvanceTestClock(stroke.step);
        manager.MouseMoved(point);
    }
    manager.MouseUp(stroke.points.back());
    platform::Image easel(dcGetPixels(GetPicturePort()).Crop(canvas));
    easel.View().Transform([](Pixel p) { return WithAlpha(p, 255); });

    std::unique_ptr<RTool> pen;
    const std::unique_ptr<RTool> tool = MakeToolAsItsPanelDoes(number, pen);
    if (pen) replay.Take(*pen);
    replay.Take(*tool);
    replay.Replay(*tool, stroke, 7);
    return {paper, std::move(easel), replay.Painting()};
}

TEST_F(Scenario, ASampleOfTheFamiliesPaintsTheSameThroughTheEaselAsInAReplay) {
    Run([] {
        const int kSample[] = {
            tool::kRealBrush,  tool::kAirbrush,        tool::kCustomBrush1 + 2, tool::kChalk,
            tool::kCrayon,     tool::kCircle,          tool::kSmearBrush,       tool::kSplat,
            tool::kTree,       tool::kGarland,         tool::kRainbow,          tool::kXRay,
            tool::kPointilize, tool::kShear,           tool::kXRayBrush,        tool::kFillSolid,
            tool::kEraser,     tool::kModifierFCircle,
        };
        for (const int number : kSample) {
            SCOPED_TRACE(GetToolName(number));
            std::unique_ptr<RTool> easelPen;
            const HeldTool held(MakeToolAsItsPanelDoes(number, easelPen));
            if (easelPen) easelPen->Activate(GetPicturePort(), GetCanvasRect());
            const Painted painted = PaintBothWays(number);
            EXPECT_TRUE(painted.easel != painted.paper) << "paints nothing in the easel";
            EXPECT_TRUE(painted.replayed == painted.easel) << "paints otherwise in the easel";
        }
    });
}

// The replay hands the stamp and the roller what their panels give them as they open.
TEST_F(Scenario, TheStampAndTheRollerPaintTheSameFromTheirPanelsAsInAReplay) {
    Run([] {
        const struct {
            int tool;
            std::vector<std::string> clicks;
        } kCases[] = {
            {tool::kSimpleBitmap, {"Stamp"}},
            {tool::kCyclicBitmap, {"Paint", "Things", "Roll"}},
        };
        for (const auto& [number, clicks] : kCases) {
            SCOPED_TRACE(GetToolName(number));
            for (const std::string& button : clicks) Click(button);
            const Painted painted = PaintBothWays(number);
            EXPECT_TRUE(painted.easel != painted.paper) << "paints nothing in the easel";
            EXPECT_TRUE(painted.replayed == painted.easel) << "paints otherwise in the easel";
        }
    });
}

}  // namespace
}  // namespace test
