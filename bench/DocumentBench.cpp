// Saving and opening pictures and projects. The CPU column leaves out the waits for the disk.

#include <benchmark/benchmark.h>

#include <random>

#include "Tintora/application/RApplication.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/document/projects/RDocument.h"
#include "tests/support/DriverRig.h"
#include "tests/support/Folders.h"

namespace Tintora {
namespace {

// Made before the first benchmark starts and kept until the process ends, so all benchmarks here
// share one home.
const test::PrivateHome gHome;

// The values are passed as benchmark arguments, so they also show in the results as grain:0 and
// grain:1.
enum Painting { kBlobs, kGrain };

// A page that is covered from edge to edge and saved once.
struct PaintedPage {
    explicit PaintedPage(long painting) {
        // Left at its default seed, so each run paints the same page and the times and file sizes
        // can be compared.
        std::minstd_rand random;
        const auto upTo = [&](int limit) { return static_cast<int>(random() % limit); };
        const Rect canvas = PageScreen::CanvasRect();
        const dcPortScope backdrop(PageScreen::BackdropPort());
        for (int blob = 0; blob < 3000; ++blob) {
            // Starting up to 20 pixels left of and above the canvas lets ovals hang over those
            // edges, so that the borders are covered like the middle.
            const Point at = canvas.TopLeft() + Point{upTo(canvas.Width()) - 20, upTo(canvas.Height()) - 20};
            (void)dcPaintOval(Rect::At(at, {10 + upTo(50), 10 + upTo(50)}), {upTo(256), upTo(256), upTo(256)});
        }
        // Like a photograph or chalk, where hardly two neighbours are alike.
        const PixelView pixels = dcGetPixels(PageScreen::BackdropPort());
        // The test of the painting is part of the loop condition, so for blobs the loop ends
        // before its first row.
        for (int y = canvas.top; painting == kGrain && y < canvas.bottom; ++y) {
            // Flips at most the three lowest bits of each colour byte: 0x80 becomes something from
            // 0x80 to 0x87. The picture looks the same, but neighbours seldom match.
            for (int x = canvas.left; x < canvas.right; ++x) pixels.At(x, y) ^= random() & 0x070707;
        }
        ok = Save();
    }

    bool Save() {
        // The canvas has to be taken into the page before the page is written, and a failure of
        // the first step skips the second.
        return page->GetData().UpdateBitmapFromCanvas(true) == kNoError && page->SaveInPlace(true) == kNoError;
    }

    // The order of these members matters. They are made from top to bottom, so the folder exists
    // before the page that is created in it, and destroyed in reverse, so the page goes while the
    // application and the folder are still there.
    test::TemporaryFolder folder;
    RApplication app;
    test::DriverRig rig;
    std::unique_ptr<RPage> page = RPage::CreateUntitled(tFilePath(folder.Path()));
    // Stays false until the constructor has saved the page.
    bool ok = false;
};

void SaveFullPage(benchmark::State& state) {
    PaintedPage painted(state.range());
    for (auto _ : state) {
        if (!painted.Save()) return state.SkipWithError("the save failed");
    }
    state.counters["file KB"] = static_cast<double>(painted.page->GetFile()->GetFileSize()) / 1024;
}
BENCHMARK(SaveFullPage)->ArgName("grain")->Arg(kBlobs)->Arg(kGrain)->Unit(benchmark::kMillisecond);

void OpenFullPage(benchmark::State& state) {
    PaintedPage painted(state.range());
    // The path is copied out first, because the page it comes from is destroyed on the next line.
    const tFilePath path = painted.page->GetPath();
    painted.page.reset();
    for (auto _ : state) {
        // A new page object for each round, so that loading starts from the file and not from data
        // an earlier round has left in the object.
        RPage page(path);
        if (page.GetData().LoadAll() != kNoError) return state.SkipWithError("the page did not open");
        (void)page.GetData().Draw(PageScreen::BackdropPort(), true);
    }
}
BENCHMARK(OpenFullPage)->ArgName("grain")->Arg(kBlobs)->Arg(kGrain)->Unit(benchmark::kMillisecond);

void OpenProjectOf96Slides(benchmark::State& state) {
    constexpr int kSlides = 96;
    PaintedPage painted(kBlobs);
    const tFilePath path(painted.folder / "Show.cnp");
    {
        // The block ends the life of this project before the timed loop opens the same file again.
        RDocument project(path, true);
        (void)project.AddPage(std::make_unique<RPage>(painted.page->GetPath(), nullptr, 1));
        // Page 1 is the only one added from outside; its copies take the numbers 2 to 96, which
        // makes 96 pages.
        for (int number = 2; number <= kSlides; ++number) project.DuplicatePage(1, number);
        if (!painted.ok || project.Save(true) != kNoError) return state.SkipWithError("the save failed");
    }
    for (auto _ : state) {
        RDocument project(path, false);
        (void)project.LoadSlides(true, false);
        // Guards the result: a project that loaded only in part would otherwise look fast.
        if (project.GetPageCount() != kSlides) return state.SkipWithError("slides are missing");
        for (RPage* slide : project.GetPages()) benchmark::DoNotOptimize(slide->GetData().ReadThumbnail());
    }
}
BENCHMARK(OpenProjectOf96Slides)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tintora
