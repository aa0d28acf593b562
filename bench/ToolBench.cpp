// A 100-pixel stroke at the largest size, for every brush, effect and pencil. One counter a tool, in milliseconds;
// those of the picture effects are named "effect:" and the tool.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>

#include "Tintora/application/RApplication.h"
#include "Tintora/easel/RCanvas.h"
#include "Tintora/tools/framework/RToolMgr.h"
#include "Tintora/tools/framework/ToolFactory.h"
#include "tests/support/Folders.h"
#include "tests/support/scenario/RecordedVoice.h"
#include "tests/support/scenario/Session.h"
#include "tests/support/scenario/Steps.h"

namespace test {
namespace {

using namespace Tintora;

double TimeStroke(RTool& tool) {
    const dcPortScope picture(GetPicturePort());
    dcRegion dirty;
    App().GetToolManager()->SaveUndoState(GetCanvasRect(), nullptr);
    SingTo(tool, 14);
    const std::clock_t start = std::clock();
    tool.MouseDown(OnCanvas(250, 200), dirty, {.sizeLevel = 3});
    for (int x = 260; x <= 350; x += 10) tool.Track(OnCanvas(x, 200), dirty);
    tool.MouseUp(OnCanvas(350, 200), dirty);
    return static_cast<double>(std::clock() - start) * 1000 / CLOCKS_PER_SEC;
}

void TimeEveryTool(benchmark::State& state) {
    Do([] {
        if (App().StartUserSession("Mia") == kNoError)
            App().SendTo(&App(), AppMessage::kLogInFinished, {}, kUserLoggedIn);
    });
    for ([[maybe_unused]] auto iteration : state) {
        for (int number = 0; number <= tool::kMarker; ++number) {
            Do([&] {
                const auto tool = CreateTool(number);
                if (!tool) return;
                tool->Activate(GetPicturePort(), GetCanvasRect());
                std::array<double, 5> times{};
                std::ranges::generate(times, [&] { return TimeStroke(*tool); });
                std::ranges::sort(times);
                // A picture effect changes the whole picture at a click, and has the budget of one.
                const bool effect = number >= tool::kXRay && number <= tool::kMosaic;
                state.counters[(effect ? "effect:" : "") + std::string(GetToolName(number))] = times[times.size() / 2];
            });
        }
    }
}

// The program starts once in a process, so this cannot be repeated.
void Strokes(benchmark::State& state) {
    const PrivateHome home;
    platform::UseTestClock();
    Session([&state] { TimeEveryTool(state); }).Run({});
}
BENCHMARK(Strokes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace test
