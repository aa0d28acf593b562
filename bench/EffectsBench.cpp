// Whole-picture work on a canvas of the design size: one click of each effect, a flood, and a frame of each transition.

#include <benchmark/benchmark.h>

#include "Gravix/graphics/effects/TransitionKernels.h"
#include "Tintora/tools/effects/RWackyEffect.h"
#include "Tintora/tools/fills/SeedFill.h"
#include "Tintora/tools/framework/ToolFactory.h"

namespace {

using namespace Tintora;

// The pictures of all benchmarks below have this size, and the positions of the islands in the
// flood are chosen to fit it.
constexpr Size kCanvas{600, 452};

// Red rises to the right, green downwards and blue along the diagonal, each wrapping at 256: the
// pixel at (300, 10) is (44, 10, 54).
platform::Image Ramps() {
    platform::Image image(kCanvas);
    for (int y = 0; y < kCanvas.height; ++y)
        for (int x = 0; x < kCanvas.width; ++x) image.View().At(x, y) = MakePixel(x % 256, y % 256, (x + y) % 256);
    return image;
}

void PictureEffect(benchmark::State& state) {
    const auto effect = CreateTool(static_cast<int>(state.range(0)));
    const platform::Image source = Ramps();
    const platform::Image picture = source;
    state.SetLabel(GetToolName(effect->GetToolNumber()));
    for (auto _ : state) {
        // Sets the picture back before each click, so that an effect is not applied to its own
        // result. The copying is counted in the time.
        platform::CopyPixels(picture.View(), source.View());
        // The cast is unchecked, so each number from kXRay to kMosaic must belong to a tool
        // derived from RWackyEffect.
        static_cast<RWackyEffect&>(*effect).Apply(source.View(), picture.View(), {{300, 200}, 3, state.range(1) != 0});
    }
}
// Runs each effect twice, with the last field of its click off and on.
BENCHMARK(PictureEffect)
    ->ArgsProduct({benchmark::CreateDenseRange(tool::kXRay, tool::kMosaic, 1), {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The argument is the number of small islands in the way.
void Flood(benchmark::State& state) {
    // The steps of 97 and 61 scatter the islands, and the remainders keep them whole: the farthest
    // right ends at 5 + 579 + 12 = 596 of 600. None begins before 5, so the flood, which starts at
    // (0, 0), always starts on white.
    const platform::Image picture(kCanvas, 0xFFFFFF);
    for (int i = 0; i < state.range(0); ++i)
        picture.View().Crop(Rect::At({5 + i * 97 % 580, 5 + i * 61 % 430}, {12, 12})).Fill(0);
    for (auto _ : state) benchmark::DoNotOptimize(SeedFillMask(picture.View(), {}, FillTolerance::kNormal));
}
BENCHMARK(Flood)->Arg(0)->Arg(300)->Unit(benchmark::kMillisecond);

// The benchmark argument is an index into this list. Names have four characters, so a shorter one
// is filled up with a space.
constexpr const char* kKernels[] = {"wipe", "blnd", "blad", "fan ", "ring", "diam", "wave", "teth", "gulf",
                                    "spir", "hart", "star", "flwr", "chek", "dots", "conf", "fade", "push",
                                    "door", "tear", "fall", "impl", "expl", "kale", "blok", "wobl"};

void TransitionFrame(benchmark::State& state) {
    const std::string_view name = kKernels[state.range(0)];
    EffectDescription effect{.count = 6, .softness = 2};
    // Shifts the name in byte by byte, the first letter ending up highest: "wipe" becomes 'w' <<
    // 24 | 'i' << 16 | 'p' << 8 | 'e'.
    for (const char letter : name) effect.type = effect.type << 8 | letter;
    const platform::Image from = Ramps();
    const platform::Image to(kCanvas, 0xFFFFFF);
    const platform::Image frame(kCanvas);
    state.SetLabel(std::string(name));
    for (auto _ : state) RenderTransition(effect, from.View(), to.View(), 0.4F, frame.View());
}
// Both ends of the range are included, hence the 1 taken off: 26 names give the arguments 0 to 25.
BENCHMARK(TransitionFrame)->DenseRange(0, std::size(kKernels) - 1)->Unit(benchmark::kMillisecond);

}  // namespace
