// From a click to the finished window, through the whole program: opening a library panel, and turning its page.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "Tintora/application/RApplication.h"
#include "tests/support/Folders.h"
#include "tests/support/scenario/Session.h"
#include "tests/support/scenario/Steps.h"

namespace test {
namespace {

constexpr int kRounds = 20;

double TimeClick(const std::string& name) {
    const std::clock_t start = std::clock();
    Click(name);
    return 1e3 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

void Browse(benchmark::State& state) {
    Do([] {
        if (Tintora::App().StartUserSession("Mia") != kNoError) return;
        Tintora::App().SendTo(&Tintora::App(), Tintora::AppMessage::kLogInFinished, {}, Tintora::kUserLoggedIn);
    });
    std::map<std::string, std::vector<double>> times;
    for ([[maybe_unused]] auto iteration : state) {
        for (const char* panel : {"Scenes", "Toons", "Stickers", "Sounds", "Stamp"})
            times[panel].push_back(TimeClick(panel));
        times["Page"].push_back(TimeClick("Strip.Forward"));
    }
    for (auto& [name, samples] : times) {
        std::ranges::sort(samples);
        state.counters[name + "_median_ms"] = samples[samples.size() / 2];
    }
}

// The program starts once in a process, so this has to be run by itself.
void LibraryPanels(benchmark::State& state) {
    const PrivateHome home;
    platform::UseTestClock();
    platform::InjectScreenSize({1920, 1080});
    Session([&state] { Browse(state); }).Run({});
}
BENCHMARK(LibraryPanels)->Iterations(kRounds)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace test
