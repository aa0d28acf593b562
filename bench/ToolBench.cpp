// A 100-pixel stroke at the largest size, for every tool; for a fill, a press on a white picture and the drag after it.
// One counter a tool, in milliseconds; those of the picture effects are named "effect:" and the tool, those of the
// fills "fill:" and the tool. The tools are replayed with nothing of the program around them, each handed its picture,
// colour, keys and chance as the tool manager hands them; the shapes are drawn with the chalk, the slowest pencil that
// the pencil panel gives them, and the cuts with the marching ants, as the cut panel makes them. The stamp and the
// rollers take their pictures from their panels, so they are picked there as a child does, in the running program. The
// whole-picture erasers are named "wipe:": each is one click, and its figure is the time of a frame of its show.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <span>
#include <string>

#include "Tintora/Sources/Interface/panels/REraserPanel.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/easel/RCanvas.h"
#include "Tintora/tools/erasers/REraser.h"
#include "Tintora/tools/fills/RFill.h"
#include "Tintora/tools/framework/RToolMgr.h"
#include "Tintora/tools/framework/ToolFactory.h"

#include "tests/support/Folders.h"
#include "tests/support/scenario/RecordedVoice.h"
#include "tests/support/scenario/Session.h"
#include "tests/support/scenario/Steps.h"
#include "tests/support/scenario/ToolReplay.h"

namespace test {
namespace {

using namespace Tintora;

double Milliseconds(std::clock_t since) {
    return static_cast<double>(std::clock() - since) * 1000 / CLOCKS_PER_SEC;
}

// `pause` passes on the program's clock between two steps of the stroke.
RecordedStroke TheBenchStroke(const Rect& canvas, platform::Duration pause = {}) {
    RecordedStroke stroke{.step = pause, .settings = {.sizeLevel = 3}, .band = 14};
    for (int x = 250; x <= 350; x += 10) stroke.points.push_back(canvas.TopLeft() + Point{x, 200});
    return stroke;
}

// Through the tool that the easel's manager drives, in the session.
double TimeStroke(RTool& tool, platform::Duration pause = {}) {
    const dcPortScope picture(GetPicturePort());
    dcRegion dirty;
    App().GetToolManager()->SaveUndoState(GetCanvasRect(), nullptr);
    const RecordedStroke stroke = TheBenchStroke(GetCanvasRect(), pause);
    SingTo(tool, stroke.band);
    const std::clock_t start = std::clock();
    tool.MouseDown(stroke.points.front(), dirty, stroke.settings);
    for (const Point point : std::span(stroke.points).subspan(1)) {
        if (pause.count() > 0) platform::AdvanceTestClock(pause);
        tool.Track(point, dirty);
    }
    tool.MouseUp(stroke.points.back(), dirty);
    return Milliseconds(start);
}

double Median(const std::function<double()>& measure) {
    std::array<double, 5> times{};
    std::ranges::generate(times, measure);
    std::ranges::sort(times);
    return times[times.size() / 2];
}

// Every tool, replayed with nothing of the program around it.
void TimeEveryTool(benchmark::State& state) {
    ToolReplay replay;
    const RecordedStroke stroke = TheBenchStroke(replay.GetCanvas());
    for ([[maybe_unused]] auto iteration : state) {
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
            replay.LayPaper(effect);
            const std::string kind = effect ? "effect:" : fill ? "fill:" : "";
            state.counters[kind + GetToolName(number)] = Median([&] {
                if (fill) replay.LayPaper(false);
                replay.Prepare(*tool, stroke, 1);
                const std::clock_t start = std::clock();
                replay.Paint(*tool, stroke);
                return Milliseconds(start);
            });
        }
    }
}

// The tool that the panel holds now. These stamp once every tenth of a second, so each step of the stroke stamps.
void TimePanelTool(benchmark::State& state, const std::string& name) {
    Do([&] {
        if (RTool* tool = App().GetToolManager()->GetTool())
            state.counters[name] = Median([&] { return TimeStroke(*tool, 100ms); });
    });
}

void TimeStampAndRollers(benchmark::State& state) {
    constexpr int kRollers = 14;
    constexpr int kKeysOnAPage = 7;
    Click("Stamp");
    TimePanelTool(state, "Stamp");
    Click("Paint");
    Click("Things");
    Click("Roll");
    for (int index = 0; index < kRollers; ++index) {
        if (index == kKeysOnAPage) Click("Strip.Forward");
        Click("Strip." + std::to_string(index % kKeysOnAPage + 1));
        TimePanelTool(state, "Roller " + std::to_string(index + 1));
    }
}

// From the click to the end of the show, which the program's clock runs through at once, per frame shown. The
// firecracker's bursts come from a timer, so its figure is the click and its first burst.
double TimeWipe(int number) {
    constexpr int kFramesOfAShow = 120;
    const std::unique_ptr<REraser> eraser = REraserPanel::MakeEffect(nullptr, number);
    eraser->Install(GetCanvasRect());
    App().GetCurrentPage()->SetModified(true);
    const std::clock_t start = std::clock();
    eraser->Start(GetCanvasRect().Center());
    // The show begins at the second idle pass.
    eraser->Idle(0);
    eraser->Idle(0);
    const double time = Milliseconds(start);
    eraser->Stop();
    const bool transition = number >= tool::kClockFace && number <= tool::kWipeRight;
    return transition ? time / kFramesOfAShow : time;
}

void TimeWholePictureErasers(benchmark::State& state) {
    for (int number = tool::kFirecracker; number <= tool::kVanish; ++number)
        Do([&] {
            state.counters["wipe:" + std::string(GetToolName(number))] = Median([&] { return TimeWipe(number); });
        });
}

// The stamp, the rollers and the whole-picture erasers take what they lay from their panels and the screen's sprites,
// and so are timed in the running program, which starts once in a process: this cannot be repeated.
void Strokes(benchmark::State& state) {
    const PrivateHome home;
    platform::UseTestClock();
    TimeEveryTool(state);
    Session([&state] {
        Do([] {
            if (App().StartUserSession("Mia") == kNoError)
                App().SendTo(&App(), AppMessage::kLogInFinished, {}, kUserLoggedIn);
        });
        TimeStampAndRollers(state);
        TimeWholePictureErasers(state);
    }).Run({});
}
BENCHMARK(Strokes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace test
