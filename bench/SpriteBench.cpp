// Whole frames, from stepping the objects to the scaled pixels of a 1920 x 1080 window.
#include <benchmark/benchmark.h>

#include "content/ids/PuffEffect.h"
#include "content/ids/StarySky.h"
#include "tests/support/DriverRig.h"
#include "tests/support/Folders.h"

namespace Tintora {
namespace {

constexpr int kSprites = 30;
constexpr int kFrameMs = 16;

void Frames(benchmark::State& state, const char* archive, int animation, bool moving) {
    test::DriverRig rig({1920, 1080});
    rig.Open(test::BuildFolder() / "share/Crayonia" / archive);
    if (vdLoadAnimation(animation) < 0) return state.SkipWithError("the content is not built");
    // Five rows of six: the first object stands at (20, 90), the last, i = 29, at (820, 550).
    for (int i = 0; i < kSprites; ++i) {
        vdNewObject(moving ? 0 : vObject::kStopAfterFirstStep, animation, Point{20 + i % 6 * 160, 90 + i / 6 * 115});
    }
    // The first frame shows the new objects. It is drawn before the timing and before the fill
    // below, so that it counts neither as time nor as pixels presented.
    rig.Frame();
    // Whatever a frame presents shows over this colour.
    constexpr Pixel kUnpresented = 0x123456;
    if (!moving) rig.window.pixels().Fill(kUnpresented);

    int frame = 0;
    for (auto _ : state) {
        // Ten frames one way and ten back: the objects drift by (30, 20) in frames 0 to 9 and
        // return in frames 10 to 19, so they stay near their places however many iterations the
        // library runs.
        const Point step = frame++ / 10 % 2 == 0 ? Point{3, 2} : Point{-3, -2};
        if (moving) {
            for (vObject* object : vdAllObjects()) object->moveTo(object->origin + step);
        }
        rig.Frame(kFrameMs);
    }
    // Adds up over the whole run, not per frame: a pixel counts once if any timed frame painted it
    // in another colour than the fill, and 0 means that nothing was presented.
    if (!moving) {
        long presented = 0;
        const PixelView shown = rig.window.pixels();
        for (int y = 0; y < shown.height; ++y)
            for (int x = 0; x < shown.width; ++x) presented += RgbOf(shown.At(x, y)) != kUnpresented;
        state.counters["pixels presented"] = static_cast<double>(presented);
    }
}

BENCHMARK_CAPTURE(Frames, MovingStars, "StarySky.gvx", ids::StarySky::kStars, true)->Unit(benchmark::kMillisecond);
// Together these cover two thirds of the screen.
BENCHMARK_CAPTURE(Frames, MovingPuffs, "PuffEffect.gvx", ids::PuffEffect::kPuff, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frames, NothingChanged, "StarySky.gvx", ids::StarySky::kStars, false)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tintora
