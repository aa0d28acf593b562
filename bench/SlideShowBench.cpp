// A show of 96 slides that goes round and round, through the whole program. Memory is the resident size of the
// process.

#include <unistd.h>

#include <fstream>

#include "Tintora/slideshow/RSlideShowModule.h"
#include "bench/ProjectSteps.h"

namespace test {
namespace {

// The first two numbers of statm are the total and the resident size, both in pages, so the first
// is read only to get past it. With pages of 4,096 bytes, 25,600 resident pages make 100 MB. The
// result is 0 if the file cannot be read.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void LoopingShow(benchmark::State& state) {
    constexpr int kShown = 500;
    LogIn();
    MakeFullProject();
    Click("Loop");
    Click("Play");
    auto* show = App().GetCurrentModuleAs<RSlideShowModule>();
    if (!show) return state.SkipWithError("the show did not start");
    double afterFirstRound = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (int shown = 0; shown < kShown; ++shown) {
            const RPage* before = show->GetShownPage();
            WaitUntil([&] { return show->GetShownPage() != before; });
            // Counted from 0, this is the 97th change of slide, so the first round is over, and
            // the growth below is what the 403 changes after it add.
            if (shown == kSlides) afterFirstRound = ResidentMegabytes();
        }
    }
    // The names spell out kSlides and kShown and have to be changed with them.
    state.counters["MB_after_96"] = afterFirstRound;
    state.counters["MB_after_500"] = ResidentMegabytes();
    state.counters["MB_growth"] = ResidentMegabytes() - afterFirstRound;
    PressKey(platform::Key::kEscape);
}

BENCHMARK_CAPTURE(Run, FiveHundredSlidesOfALoopingShow, LoopingShow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace test
