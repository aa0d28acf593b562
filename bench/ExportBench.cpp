// Exporting a project as a movie, against the time it plays and the memory it needs.

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <random>

#include "Tintora/application/RApplication.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/document/projects/RDocument.h"
#include "Tintora/export/movies/ExportMovieRecord.h"
#include "Tintora/export/movies/ExportMovies.h"
#include "platform/movies/MovieFlattening.h"
#include "tests/support/DriverRig.h"
#include "tests/support/Folders.h"

namespace Tintora {
namespace {

// Shared by all the runs below, as it lives from before the first until the process ends.
const test::PrivateHome gHome;

// Resident memory now, in MB.
double ResidentMegabytes() {
    // The first two numbers are the total and the resident size, counted in memory pages. With
    // pages of 4096 bytes, 25600 resident ones are 100 MB. If the file cannot be read, the result
    // is 0.
    std::ifstream status("/proc/self/statm");
    long pages = 0, resident = 0;
    status >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// A project of painted slides of five seconds, each with a transition before it.
struct PaintedProject {
    explicit PaintedProject(int slides) {
        // The default seed gives the same slides in each run, so that results can be compared.
        std::minstd_rand random;
        const auto upTo = [&](int limit) { return static_cast<int>(random() % limit); };
        const Rect canvas = PageScreen::CanvasRect();
        auto project = std::make_unique<RDocument>(tFilePath(folder / "Show.cnp"), true);
        for (int slide = 1; slide <= slides; ++slide) {
            {
                // The slides are painted one after another on the same backdrop, so each begins by
                // covering the last one in white. The port scope ends with the block, before the
                // page is saved.
                const dcPortScope backdrop(PageScreen::BackdropPort());
                (void)dcPaintRect(canvas, kDcWhite);
                for (int blob = 0; blob < 400; ++blob) {
                    const Point at = canvas.TopLeft() + Point{upTo(canvas.Width()) - 20, upTo(canvas.Height()) - 20};
                    (void)dcPaintOval(Rect::At(at, {10 + upTo(50), 10 + upTo(50)}), {upTo(256), upTo(256), upTo(256)});
                }
            }
            auto page = RPage::CreateUntitled(tFilePath(folder.Path()));
            // Leaving here keeps ok false, which the benchmark reports as an error instead of
            // timing a project that is too short.
            if (page->GetData().UpdateBitmapFromCanvas(true) != kNoError || page->SaveInPlace(true) != kNoError) return;
            SlideEntry entry = SlideEntry::Defaults();
            // Five seconds to a slide, so five slides play for at least 25.
            entry.mInterval = 5;
            entry.mTimingMode = SlideEntry::TimingMode::kAfterInterval;
            entry.mTransition = SlideEntry::kDefaultTransition;
            // The project is given the path of the page, so the page must have been saved by now;
            // the local page object goes at the end of this round.
            project->CreatePage(page->GetPath(), slide, entry, false);
        }
        // The movie draws the slides of the current project.
        app.SetCurrentProject(std::move(project));
        ok = true;
    }

    // The folder comes first so that it is destroyed last, after the application, which has been
    // handed a project whose files lie in it.
    test::TemporaryFolder folder;
    RApplication app;
    test::DriverRig rig;
    bool ok = false;
};

void ExportProjectAsMovie(benchmark::State& state) {
    PaintedProject painted(static_cast<int>(state.range()));
    if (!painted.ok) return state.SkipWithError("the slides could not be saved");
    double movieSeconds = 0, wallSeconds = 0, peakGrowth = 0;
    for (auto _ : state) {
        // Taken before the movie is created, so the time covers building as well as writing.
        const auto start = std::chrono::steady_clock::now();
        const double before = ResidentMegabytes();
        ExportMovieRecord record{.frame = Rect::OfSize(PageScreen::CanvasRect().GetSize())};
        if (CreateExportMovieFile(record, tFilePath(painted.folder / "Show.mov")) != kNoError ||
            BuildProjectMovie(5, record) != kNoError)
            return state.SkipWithError("build failed");
        // The duration is counted in units of the time scale: 15000 units at 600 to the second are
        // 25 seconds.
        movieSeconds = static_cast<double>(record.movie->GetDuration()) / record.movie->GetTimeScale();
        // Measured once before writing begins, so that memory taken by building the movie counts
        // even if the writing adds none.
        double peak = ResidentMegabytes();
        // Memory is sampled only when the writer reports progress, so a short peak between two
        // reports is not seen.
        const Status status = FlattenExportMovie(record, [&](double) {
            peak = std::max(peak, ResidentMegabytes());
            return true;
        });
        if (status != kNoError) return state.SkipWithError("the movie could not be written");
        wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        peakGrowth = peak - before;
    }
    state.counters["movie s"] = movieSeconds;
    // A movie of 25 seconds exported in 2 gives 12.5; below 1 the export is slower than watching
    // it.
    state.counters["times faster than it plays"] = movieSeconds / wallSeconds;
    // The growth over the level at the start of the export, not the size of the whole process.
    state.counters["MB while exporting"] = peakGrowth;
}
// Three lengths, to show whether memory grows with the number of slides. Each is exported just
// once.
BENCHMARK(ExportProjectAsMovie)->ArgName("slides")->Arg(5)->Arg(10)->Arg(20)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Tintora
