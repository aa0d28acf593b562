// Twenty clicks of a picture effect in a row, as a child who likes what it does clicks it again and again: 30 to 40 ms
// apart, on the canvas, through the program's own input queue, for every effect of the Mix panel at its largest size.
// The whole-picture erasers are left out: each click of one starts a show that plays over a second or more by design.
//
// Per effect, "click:" and its name is the longest time, on the wall clock, from a click to the moment the program
// rests with its result in the window: what the child waits, including any time the program spends waiting for
// something else, such as a sound to start. "cpu:" and its name is the CPU time of that click. "late:" and its name
// counts the pixels of the canvas that still changed after a click had come to rest, while the child's hand was on its
// way to the next click or, after the last one, between a frame later and a second later. A click that waits for
// another, or work still to come after the last, shows there.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/easel/RCanvas.h"
#include "Tintora/tools/framework/RTool.h"
#include "Tintora/tools/framework/RToolMgr.h"
#include "Tintora/tools/framework/ToolNumber.h"
#include "bench/CpuTime.h"
#include "tests/support/Folders.h"
#include "tests/support/scenario/Session.h"
#include "tests/support/scenario/Steps.h"

namespace test {
namespace {

using namespace Tintora;

constexpr int kClicks = 20;
constexpr int kEffects = tool::kMosaic - tool::kXRay + 1;
constexpr int kItemsOnAPage = 8;
constexpr platform::Duration kFrame = 17ms;

double WallMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

platform::Image Canvas() {
    return Screenshot(GetCanvasRect());
}

int PixelsThatDiffer(const platform::Image& one, const platform::Image& other) {
    const PixelView a = one.View();
    const PixelView b = other.View();
    if (a.width != b.width || a.height != b.height) return a.width * a.height;
    int count = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) count += a.At(x, y) != b.At(x, y);
    return count;
}

// Every effect starts from the same busy picture, so that none finds its work done by the one before.
void PaintRamps() {
    Do([] {
        const Rect canvas = GetCanvasRect();
        const PixelView picture = dcGetPixels(GetPicturePort()).Crop(canvas);
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) picture.At(x, y) = MakePixel(x % 256, y % 256, (x + y) % 256);
        vdInvalRect(canvas);
    });
}

// Where the child's clicks land: around the middle, never twice in one place.
Point ClickPoint(int click) {
    return OnCanvas(200 + click * 97 % 200, 150 + click * 61 % 150);
}

// 30 to 40 ms, unevenly, as a hand goes.
platform::Duration Gap(int click) {
    return platform::Duration(30ms) + std::chrono::milliseconds(click * 7 % 11);
}

void ClickTwentyTimes(benchmark::State& state, const std::string& name) {
    double slowest = 0;
    double busiest = 0;
    int late = 0;
    bool changed = false;
    platform::Image shown = Canvas();
    for (int click = 0; click < kClicks; ++click) {
        const platform::Image before = Canvas();
        late += PixelsThatDiffer(before, shown);
        const double start = WallMilliseconds();
        const double startCpu = CpuMilliseconds();
        Click(ClickPoint(click));
        slowest = std::max(slowest, WallMilliseconds() - start);
        busiest = std::max(busiest, CpuMilliseconds() - startCpu);
        shown = Canvas();
        changed = changed || PixelsThatDiffer(before, shown) > 0;
        if (click < kClicks - 1) Wait(Gap(click));
    }
    Wait(kFrame);
    const platform::Image aFrameLater = Canvas();
    Wait(1s);
    late += PixelsThatDiffer(shown, aFrameLater) + PixelsThatDiffer(aFrameLater, Canvas());
    if (!changed) state.SkipWithError((name + " changed nothing on the screen.").c_str());
    state.counters["click:" + name] = slowest;
    state.counters["cpu:" + name] = busiest;
    state.counters["late:" + name] = late;
}

void EveryEffect(benchmark::State& state) {
    Do([] {
        if (App().StartUserSession("Mia") == kNoError)
            App().SendTo(&App(), AppMessage::kLogInFinished, {}, kUserLoggedIn);
    });
    Click("Mix");
    // Where the distortions reach farthest.
    Click("Big");
    for (int index = 0; index < kEffects; ++index) {
        if (index > 0 && index % kItemsOnAPage == 0) Click("Strip.Forward");
        Click("Strip." + std::to_string(index % kItemsOnAPage + 1));
        Wait(1s);
        const RTool* effect = App().GetToolManager()->GetTool();
        if (!effect || effect->GetToolNumber() != tool::kXRay + index)
            return state.SkipWithError(
                ("The Mix panel did not hold effect " + std::to_string(index + 1) + ".").c_str());
        PaintRamps();
        ClickTwentyTimes(state, GetToolName(effect->GetToolNumber()));
    }
}

// The program starts once in a process, so this cannot be repeated.
void ClicksInARow(benchmark::State& state) {
    const PrivateHome home;
    platform::UseTestClock();
    Session([&state] {
        for ([[maybe_unused]] auto iteration : state) EveryEffect(state);
    }).Run({});
}
BENCHMARK(ClicksInARow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace test
