// Copying and blending a page, beside a plain memcpy of the same bytes; presenting; saving a picture.

#include <benchmark/benchmark.h>

#include <cstring>

#include "Gravix/graphics/bitmaps/dcBitmapBuilder.h"
#include "Gravix/graphics/dcGraphics.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/PictureCodecs.h"
#include "tests/support/Pictures.h"

namespace {

constexpr Size kScreen{800, 600};
// Lies wholly inside the screen, from (112, 48) to (712, 500), so copies of it are not clipped.
constexpr Rect kPage = Rect::At({112, 48}, {600, 452});

dcOwnedPort NoisyScreen() {
    dcOwnedPort port(kScreen);
    platform::CopyPixels(port.pixels(), test::NoisePicture(kScreen).View());
    return port;
}

platform::Image Painting() {
    platform::Image picture(kPage.GetSize(), test::kWhite);
    platform::Canvas canvas(picture.View());
    // A single row of noise serves as the palette, one random colour for each disc.
    const platform::Image colors = test::NoisePicture({40, 1});
    // The remainders spread the centres over the whole page, and discs near an edge are cut off by
    // it. The factor 1.0 turns the whole numbers into the floating-point ones a centre is made of.
    for (int i = 0; i < 40; ++i)
        canvas.Fill(platform::Path().AddCircle({i * 97 % 600 * 1.0, i * 61 % 452 * 1.0}, 50), colors.View().At(i, 0));
    return picture;
}

void MemcpyOfAPage(benchmark::State& state) {
    const platform::Image from = test::NoisePicture(kPage.GetSize());
    const platform::Image to(kPage.GetSize());
    for (auto _ : state) {
        // One call for all rows, which relies on their lying in memory without gaps.
        std::memcpy(to.View().pixels, from.View().pixels, sizeof(Pixel) * kPage.Width() * kPage.Height());
        // Makes the compiler treat the copied bytes as used; otherwise it could drop the copy.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(MemcpyOfAPage)->Unit(benchmark::kMicrosecond);

// At most 2 times the memcpy.
void CopyAPageBetweenPorts(benchmark::State& state) {
    const dcOwnedPort from = NoisyScreen();
    const dcOwnedPort to = NoisyScreen();
    for (auto _ : state) (void)dcCopyBits(to.id(), from.id(), kPage, kPage);
}
BENCHMARK(CopyAPageBetweenPorts)->Unit(benchmark::kMicrosecond);

// At most 8 times the memcpy.
void BlendAPage(benchmark::State& state) {
    const platform::Image picture = test::NoisePicture(kPage.GetSize());
    // Takes the opacity from the green of the noise, so it varies from pixel to pixel and the
    // blend meets clear, half clear and solid ones in no order.
    picture.View().Transform([](Pixel p) { return WithAlpha(p, GreenOf(p)); });
    const Bytes bitmap = dcBuildBitmap(picture.View());
    const dcOwnedPort to = NoisyScreen();
    // The drawing call below names no target, so this port has to be the current one while the
    // loop runs.
    const dcPortScope scope(to);
    for (auto _ : state) (void)dcDrawBitmap(bitmap, kPage.left, kPage.top, dcMode::kTransparent);
}
BENCHMARK(BlendAPage)->Unit(benchmark::kMicrosecond);

void PresentTheWholeScreenAt1080(benchmark::State& state) {
    const dcOwnedPort from = NoisyScreen();
    const dcOwnedPort window({1920, 1080});
    // The screen is enlarged 1.8 times, from 800 by 600 to 1440 by 1080, which leaves 240 pixels
    // free on either side of the window.
    for (auto _ : state) (void)dcPresentScaled(window.id(), from.id(), {240, 0, 1680, 1080}, from.rect());
}
BENCHMARK(PresentTheWholeScreenAt1080)->Unit(benchmark::kMicrosecond);

void CollectSixtyDirtyRectangles(benchmark::State& state) {
    for (auto _ : state) {
        // A new region for each round, so that the sixty rectangles are joined from empty each
        // time.
        dcRegion dirty;
        // The steps scatter the rectangles so that some overlap and some stand apart, and the
        // region has to deal with both.
        for (int i = 0; i < 60; ++i) dcUnionRegionRect(dirty, Rect::At({i * 97 % 740, i * 61 % 540}, {64, 64}));
        benchmark::DoNotOptimize(dirty);
    }
}
BENCHMARK(CollectSixtyDirtyRectangles)->Unit(benchmark::kMicrosecond);

void CompressAPageLosslessly(benchmark::State& state) {
    // Discs of even colour on white instead of noise, as noise would give the encoder next to
    // nothing to compress.
    const platform::Image picture = Painting();
    // Each round overwrites the counter, which does no harm since the picture stays the same.
    for (auto _ : state) state.counters["bytes"] = static_cast<double>(EncodeLosslessJpeg(picture.View()).size());
}
BENCHMARK(CompressAPageLosslessly)->Unit(benchmark::kMicrosecond);

}  // namespace
