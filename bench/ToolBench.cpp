// A 100-pixel stroke at the largest size, for every tool; for a fill, a press on a white picture and the drag after it.
// One counter a tool, in milliseconds; those of the picture effects are named "effect:" and the tool, those of the
// fills "fill:" and the tool. The tools are replayed with nothing of the program around them, each handed its picture,
// colour, keys and chance as the tool manager hands them, and what its panel gives it: the shapes are drawn with the
// chalk, the slowest pencil that the pencil panel gives them, the cuts with the marching ants, as the cut panel makes
// them, the stamp stamps the first stamp of the first set, and each roller its pattern. The whole-picture erasers are
// named "wipe:": each is one click, handed the same context with a screen of its own, and its figure is the time of a
// frame of its show.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <string>

#include "Tintora/tools/erasers/REraser.h"
#include "Tintora/tools/fills/RFill.h"
#include "Tintora/tools/framework/ToolNumber.h"

#include "tests/support/Folders.h"
#include "tests/support/scenario/ToolReplay.h"

namespace test {
namespace {

using namespace Tintora;
using namespace std::chrono_literals;

double Milliseconds(std::clock_t since) {
    return static_cast<double>(std::clock() - since) * 1000 / CLOCKS_PER_SEC;
}

// `pause` passes on the program's clock between two steps of the stroke.
RecordedStroke TheBenchStroke(const Rect& canvas, platform::Duration pause = {}) {
    RecordedStroke stroke{.step = pause, .settings = {.sizeLevel = 3}, .band = 14};
    for (int x = 250; x <= 350; x += 10) stroke.points.push_back(canvas.TopLeft() + Point{x, 200});
    return stroke;
}

// The stamp and the rollers stamp at most once every tenth of a second, so a step a little longer makes each stamp.
RecordedStroke TheStampingStroke(const Rect& canvas) {
    return TheBenchStroke(canvas, 101ms);
}

double Median(const std::function<double()>& measure) {
    std::array<double, 5> times{};
    std::ranges::generate(times, measure);
    std::ranges::sort(times);
    return times[times.size() / 2];
}

// The stroke through one tool, each time over the last, or on white paper laid afresh.
double TimeStroke(ToolReplay& replay, RTool& tool, const RecordedStroke& stroke, bool afresh = false) {
    return Median([&] {
        if (afresh) replay.LayPaper(false);
        replay.Prepare(tool, stroke, 1);
        const std::clock_t start = std::clock();
        replay.Paint(tool, stroke);
        return Milliseconds(start);
    });
}

void TimeEveryTool(benchmark::State& state, ToolReplay& replay) {
    const RecordedStroke stroke = TheBenchStroke(replay.GetCanvas());
    const RecordedStroke stamping = TheStampingStroke(replay.GetCanvas());
    for (int number = 0; number < tool::kCount; ++number) {
        std::unique_ptr<RTool> pen;
        const std::unique_ptr<RTool> tool = MakeToolAsItsPanelDoes(number, pen);
        if (!tool) continue;
        // The fills have always been timed without a texture: the flood and the pour around it.
        if (auto* fill = dynamic_cast<RFill*>(tool.get())) fill->SetPatternID(0);
        if (pen) replay.Take(*pen);
        replay.Take(*tool);
        // A fill is slowest when it pours into the whole picture; a picture effect changes the whole picture at a
        // click, and a fill may, so they have the budget of one.
        const bool fill = number >= tool::kFillSolid && number <= tool::kFillGradient;
        const bool effect = number >= tool::kXRay && number <= tool::kMosaic;
        const std::string kind = effect ? "effect:" : fill ? "fill:" : "";
        // The rollers are timed each with its own pattern.
        if (number == tool::kCyclicBitmap) continue;
        replay.LayPaper(effect);
        if (number == tool::kSimpleBitmap)
            state.counters["Stamp"] = TimeStroke(replay, *tool, stamping);
        else
            state.counters[kind + GetToolName(number)] = TimeStroke(replay, *tool, stroke, fill);
    }
}

void TimeRollers(benchmark::State& state, ToolReplay& replay) {
    constexpr int kRollers = 14;
    const RecordedStroke stamping = TheStampingStroke(replay.GetCanvas());
    for (int index = 0; index < kRollers; ++index) {
        const std::unique_ptr<RTool> roller = MakeRoller(index);
        replay.Take(*roller);
        replay.LayPaper(false);
        state.counters["Roller " + std::to_string(index + 1)] = TimeStroke(replay, *roller, stamping);
    }
}

// From the click to the second idle pass, at which the show begins: a transition then plays through all its frames at
// once on the program's clock, and its figure is per frame; the firecracker's figure is the click and its first burst,
// and the plain wipe's the click and the wipe. The wash takes no click: its figure is one of its waves.
double TimeWipe(ToolReplay& replay, int number) {
    constexpr int kFramesOfAShow = 120;
    const std::unique_ptr<REraser> eraser = MakeEraserAsItsOwnerDoes(number);
    replay.LayPaper(true);
    replay.Take(*eraser);
    const Point click = replay.GetCanvas().Center();
    std::clock_t start = std::clock();
    if (!eraser->MouseDown({.where = click})) eraser->Start(click);
    eraser->Idle(0);
    eraser->Idle(0);
    if (number == tool::kWaterCleaner) {
        platform::AdvanceTestClock(250ms);
        start = std::clock();
        eraser->Idle(0);
    }
    const double time = Milliseconds(start);
    eraser->Stop();
    const bool transition = number >= tool::kClockFace && number <= tool::kWipeRight;
    return transition ? time / kFramesOfAShow : time;
}

void TimeWholePictureErasers(benchmark::State& state, ToolReplay& replay) {
    for (int number = tool::kFirecracker; number < tool::kCount; ++number) {
        if (!MakeEraserAsItsOwnerDoes(number)) continue;
        state.counters["wipe:" + std::string(GetToolName(number))] = Median([&] { return TimeWipe(replay, number); });
    }
}

void Strokes(benchmark::State& state) {
    const PrivateHome home;
    platform::UseTestClock();
    ToolReplay replay;
    for ([[maybe_unused]] auto iteration : state) {
        TimeEveryTool(state, replay);
        TimeRollers(state, replay);
        TimeWholePictureErasers(state, replay);
    }
}
BENCHMARK(Strokes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace test
