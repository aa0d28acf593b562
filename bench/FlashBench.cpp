// Twenty of the shipped toons, each stepped and drawn once at 150 pixels, through either context.
#include <benchmark/benchmark.h>

#include "Gravix/flash/streams/mstream.h"
#include "Gravix/resources/archives/LoadedResource.h"
#include "Tintora/Sources/vDriver/flash/RFlashMovie.h"
#include "tests/support/DriverRig.h"
#include "tests/support/Folders.h"

namespace Tintora {
namespace {

constexpr int kToons = 20;
// Smaller than the number of toons, so each resource is loaded twice, as two separate movies.
constexpr int kToonsUsedOfLibrary = 10;
constexpr int kSide = 150;

void Toons(benchmark::State& state, const char* library, FlashRenderingType type) {
    test::DriverRig rig;
    // Has to come before the loads below, which give only a type and a number and do not say from
    // which library.
    rig.Open(test::BuildFolder() / "share/Crayonia/Libraries/Toons" / library);
    std::vector<std::unique_ptr<RFlashMovie>> toons;
    for (int i = 0; i < kToons; ++i) {
        // Resource numbers start at 1: toons 0 to 9 take 1 to 10, and toon 10 begins again at 1.
        swf::mstream file(LoadedResource("tSWF"_cc, 1 + i % kToonsUsedOfLibrary).bytes());
        RFlashMovie& toon = *toons.emplace_back(std::make_unique<RFlashMovie>(Rect{0, 0, 800, 600}, type));
        if (!toon.Load(file)) return state.SkipWithError("the content is not built");
        // Five columns and four rows that do not overlap, 750 by 600 pixels in all. Toon 7 is in
        // column 2 of row 1, at (300, 150).
        toon.SetRect(Rect::At({i % 5 * kSide, i / 5 * kSide}, {kSide, kSide}));
        toon.Start();
    }

    for (auto _ : state) {
        for (const auto& toon : toons) {
            // A toon is stepped before it is drawn, and a failed step skips the drawing. The time
            // of a round covers both, for all twenty.
            if (toon->GetPlayer().nextFrame() != kNoError || !toon->Draw(rig.screen.id()))
                return state.SkipWithError("nothing was drawn");
        }
    }
}

BENCHMARK_CAPTURE(Toons, BendingShapes, "Animal Walk.clb", FlashRenderingType::kQuartz)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Toons, JointedParts, "Dance Party.clb", FlashRenderingType::kQuartz)->Unit(benchmark::kMillisecond);
// The same libraries as above through the other context, so the results can be compared pair by
// pair.
BENCHMARK_CAPTURE(Toons, BendingShapesInOpenGL, "Animal Walk.clb", FlashRenderingType::kOpenGL)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Toons, JointedPartsInOpenGL, "Dance Party.clb", FlashRenderingType::kOpenGL)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tintora
