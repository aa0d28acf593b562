// Opening a project of 96 slides in the picker, with their thumbnails, through the whole program.

#include "Tintora/Sources/Interface/widgets/strips/RDragScroller.h"
#include "Tintora/picker/RPicker.h"
#include "bench/ProjectSteps.h"

namespace test {
namespace {

// The picker has to be open as each round starts: the click on New before the loop sees to the
// first round, the one at the end of the body to the next.
void OpenProjectInPicker(benchmark::State& state) {
    LogIn();
    MakeFullProject();
    Click("New");
    for ([[maybe_unused]] auto iteration : state) {
        Do([] {
            // Stays null if no entry has the name; then nothing is sent, and the page count below
            // ends the run with an error.
            const PortfolioEntry* entry = nullptr;
            for (const PortfolioEntry& listed : App().GetPortfolio().GetEntries())
                if (listed.GetName() == "Full") entry = &listed;
            if (entry) App().GetCurrentModule()->Receive({DragStripMessage::kEntryChosen, {}, 0, entry});
        });
        // The check and the way back to the picker are kept out of the time.
        state.PauseTiming();
        if (App().GetCurrentProject()->GetPageCount() != kSlides)
            return state.SkipWithError("the project did not open");
        Click("New");
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(Run, OpenProjectOf96SlidesInThePicker, OpenProjectInPicker)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace test
