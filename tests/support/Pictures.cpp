/*
 * Makes pictures from a seed or a text sketch, and turns pixels back into text or bounds that a
 * test can compare. Sketch and PictureFromSketch share one table of letters, whose order must
 * match the bits that PureColor reads.
 */
#include "tests/support/Pictures.h"

#include <random>

namespace test {

using namespace platform;

namespace {

// The index has a bit each for red, green and blue.
constexpr std::string_view kLetters = "#bgcrmy.";

// Index 5 has the bits for red and blue, so it gives 255, 0, 255, the 'm' of the table.
Pixel PureColor(std::size_t index) {
    return MakePixel(index & 4 ? 255 : 0, index & 2 ? 255 : 0, index & 1 ? 255 : 0);
}

}  // namespace

Image NoisePicture(Size size, unsigned seed) {
    std::mt19937 random(seed);
    Image picture(size);
    picture.View().Transform([&](Pixel) { return WithAlpha(static_cast<Pixel>(random()), 255); });
    return picture;
}

std::string Sketch(PixelView pixels) {
    std::string sketch;
    for (int y = 0; y < pixels.height; ++y) {
        if (y > 0) sketch += '/';
        for (const Pixel p : pixels.RowSpan(y)) {
            const std::size_t index = (RedOf(p) ? 4 : 0) | (GreenOf(p) ? 2 : 0) | (BlueOf(p) ? 1 : 0);
            // A red of 200 alone gives index 4 but is not the pure red, so it becomes '?'.
            sketch += RgbOf(p) == RgbOf(PureColor(index)) ? kLetters[index] : '?';
        }
    }
    return sketch;
}

Image PictureFromSketch(std::string_view sketch) {
    const int width = static_cast<int>(std::min(sketch.find('/'), sketch.size()));
    // Every row but the last has a '/' after it, hence the 1 added: "##/.." has 5 letters and
    // width 2, so 6 / 3 = 2 rows.
    Image picture({width, static_cast<int>(sketch.size() + 1) / (width + 1)});
    for (int i = 0; i < std::ssize(sketch); ++i)
        if (const std::size_t index = kLetters.find(sketch[i]); index != std::string_view::npos)
            picture.View().At(i % (width + 1), i / (width + 1)) = PureColor(index);
    return picture;
}

Rect MarkedBounds(PixelView pixels) {
    Rect bounds;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            if (RgbOf(pixels.At(x, y)) != RgbOf(kWhite)) bounds = bounds.Union(Rect::At({x, y}, {1, 1}));
    return bounds;
}

}  // namespace test
