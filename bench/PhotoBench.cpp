// How soon the photo panel shows its first screen of thumbnails for a library of 5,000 photos, from the menu command
// to the painted grid, and how long a page of the grid takes to appear when the child scrolls on to photos not yet
// read. The first opening also writes the library of the Pictures folder.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <chrono>

#include "Tintora/application/RApplication.h"
#include "tests/support/Folders.h"
#include "tests/support/scenario/Session.h"
#include "tests/support/scenario/Steps.h"

namespace test {
namespace {

constexpr int kPhotos = 5000;
constexpr int kAlbums = 10;

// One photograph of a camera's size, linked under many names so that every thumbnail is read from its own file.
void MakeLibrary(const std::filesystem::path& pictures) {
    QImage photo(2048, 1536, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            row[x] = qRgb(x * 255 / photo.width(), y * 255 / photo.height(), (x ^ y) & 0xFF);
    }
    const std::filesystem::path original = pictures / "original.jpg.source";
    std::filesystem::create_directories(pictures);
    photo.save(QString::fromStdString(original.string()), "JPEG", 90);
    for (int index = 0; index < kPhotos; ++index) {
        const std::filesystem::path album = pictures / ("Album " + std::to_string(index % kAlbums + 1));
        std::filesystem::create_directories(album);
        std::filesystem::create_hard_link(original, album / ("Photo " + std::to_string(index) + ".jpg"));
    }
}

QWidget& Grid() {
    return *QApplication::activeModalWidget()->findChild<QWidget*>("BWSR:1");
}

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Open(benchmark::State& state) {
    Do([] {
        if (Tintora::App().StartUserSession("Mia") != kNoError) return;
        Tintora::App().SendTo(&Tintora::App(), Tintora::AppMessage::kLogInFinished, {}, Tintora::kUserLoggedIn);
    });
    double slowest = 0;
    double scrolled = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        Menu("Add a Photo…");
        Grid().repaint();
        const double first = Since(start);
        state.SetIterationTime(first);
        slowest = std::max(slowest, first);

        QScrollBar& bar = *Grid().findChild<QScrollBar*>();
        const auto scroll = std::chrono::steady_clock::now();
        bar.setValue(bar.value() + bar.pageStep() * 3);
        Grid().repaint();
        scrolled = std::max(scrolled, Since(scroll));
        QApplication::activeModalWidget()->findChild<QPushButton*>("BUTN:1")->click();
        Wait();
    }
    state.counters["slowest_ms"] = slowest * 1e3;
    state.counters["scrolled_page_ms"] = scrolled * 1e3;
}

// The program starts once in a process, so this has to be run by itself.
void FirstScreenOfPhotos(benchmark::State& state) {
    const PrivateHome home;
    MakeLibrary(home.Path() / "Pictures");
    platform::UseTestClock();
    platform::InjectScreenSize({1280, 800});
    Session([&state] { Open(state); }).Run({});
}
BENCHMARK(FirstScreenOfPhotos)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace test
