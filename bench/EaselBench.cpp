// From a move of the mouse to the changed pixels in the window, through the whole program.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "Tintora/application/RApplication.h"
#include "bench/CpuTime.h"
#include "tests/support/Folders.h"
#include "tests/support/scenario/Session.h"
#include "tests/support/scenario/Steps.h"

namespace test {
namespace {

constexpr int kMoves = 2000;

// Some 15 pixels a move, in loops all over the canvas.
Point Scribble(int move) {
    return OnCanvas(300 + static_cast<int>(280 * std::sin(move * 0.053)),
                    226 + static_cast<int>(200 * std::sin(move * 0.071)));
}

void Scrawl(benchmark::State& state) {
    Do([] {
        if (Tintora::App().StartUserSession("Mia") != kNoError) return;
        Tintora::App().SendTo(&Tintora::App(), Tintora::AppMessage::kLogInFinished, {}, Tintora::kUserLoggedIn);
    });
    Click("Big");
    PressMouse(Scribble(0));

    std::vector<double> times;
    for ([[maybe_unused]] auto iteration : state) {
        const Point to = Scribble(static_cast<int>(times.size()) + 1);
        const double start = CpuMilliseconds();
        MoveMouse(to);
        times.push_back(CpuMilliseconds() - start);
    }
    ReleaseMouse();
    if (PixelAt(Scribble(kMoves / 2)) == 0xFFFFFF) return state.SkipWithError("Nothing was painted.");

    std::ranges::sort(times);
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
}

// The program starts once in a process, so this cannot be repeated.
void PointerToPixel(benchmark::State& state) {
    const PrivateHome home;
    platform::UseTestClock();
    platform::InjectScreenSize({1920, 1080});
    Session([&state] { Scrawl(state); }).Run({});
}
BENCHMARK(PointerToPixel)->Iterations(kMoves)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace test
