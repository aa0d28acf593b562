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

TEST_F(Scenario, ASampleOfTheFamiliesPaintsTheSameThroughTheEaselAsInAReplay) {
    Run([] {
        const int kSample[] = {
            tool::kRealBrush,  tool::kAirbrush,        tool::kCustomBrush1 + 2, tool::kChalk,
            tool::kCrayon,     tool::kCircle,          tool::kSmearBrush,       tool::kSplat,
            tool::kTree,       tool::kGarland,         tool::kRainbow,          tool::kXRay,
            tool::kPointilize, tool::kShear,           tool::kXRayBrush,        tool::kFillSolid,
            tool::kEraser,     tool::kModifierFCircle, tool::kSimpleBitmap,     tool::kCyclicBitmap,
        };
        const Rect canvas = GetCanvasRect();
        const RecordedStroke stroke = TheStroke(canvas);
        ToolSettings settings = stroke.settings;
        for (const int number : kSample) {
            SCOPED_TRACE(GetToolName(number));
            std::unique_ptr<RTool> easelPen;
            const HeldTool held(MakeToolAsItsPanelDoes(number, easelPen));
            if (easelPen) easelPen->Activate(GetPicturePort(), canvas);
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
            EXPECT_TRUE(easel != paper) << "paints nothing in the easel";
            EXPECT_TRUE(replay.Painting() == easel) << "paints otherwise in the easel";
        }
    });
}

}  // namespace
}  // namespace test
