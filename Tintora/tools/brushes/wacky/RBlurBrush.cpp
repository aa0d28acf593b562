/*
 * Blurs the picture under the brush, weighted by the pad. PaintAt copies that part of the picture
 * into mBlurBuffer, then walks the covered runs of the pad and gives each to BlurRow. BlurRow
 * takes eight pixels at a time through BlurEight and the rest singly through Blurred. All of them
 * read the copy and write to the picture, so a pixel already blurred does not leak into its
 * neighbours within a step.
 */
#include "Tintora/tools/brushes/wacky/RBlurBrush.h"

#include <algorithm>
#include <cstring>

namespace Tintora {
namespace {

// Mixes the pixel with the average of its nine-pixel square: a centre of 90, a sum of 900 and a
// share of 0.5 give 45 + 50 = 95. `at` must not lie on the edge, as its neighbours are read
// unchecked.
Pixel Blurred(PixelView before, Point at, float share) {
    // Nine values fit into sixteen bits, so red and blue are summed together.
    Pixel redAndBlue = 0;
    int green = 0;
    for (int y = at.y - 1; y <= at.y + 1; ++y) {
        for (int x = at.x - 1; x <= at.x + 1; ++x) {
            redAndBlue += before.At(x, y) & 0xFF00FF;
            green += GreenOf(before.At(x, y));
        }
    }
    const auto channel = [keep = 1 - share, ninth = share / 9](int center, auto sum) {
        return std::min(255,
                        static_cast<int>(keep * static_cast<float>(center) + 0.5F + ninth * static_cast<float>(sum)));
    };
    const Pixel center = before.At(at.x, at.y);
    return MakePixel(channel(RedOf(center), redAndBlue >> 16), channel(GreenOf(center), green),
                     channel(BlueOf(center), redAndBlue & 0xFFFF));
}

// Blurred for eight pixels of row `y` of `before` from `x` on, none of them on its edge, into `out` where the pad
// covers them. The same steps lane by lane give the same bits.
[[gnu::always_inline]] inline void BlurEight(PixelView before, int x, int y, Pixel* out, const std::uint8_t* coverage) {
    LevelVector red{};
    LevelVector green{};
    LevelVector blue{};
    for (int row = y - 1; row <= y + 1; ++row) {
        for (int column = x - 1; column <= x + 1; ++column) {
            PixelVector around;
            // Each lane gets its own neighbour, as the whole load shifts with `column`. The loads
            // reach from x - 1 to x + 8, and memcpy allows any alignment.
            std::memcpy(&around, &before.At(column, row), sizeof around);
            red += reinterpret_cast<LevelVector>(around >> 16 & 0xFF);
            green += reinterpret_cast<LevelVector>(around >> 8 & 0xFF);
            blue += reinterpret_cast<LevelVector>(around & 0xFF);
        }
    }
    PixelVector center;
    CoverageVector pad;
    std::memcpy(&center, &before.At(x, y), sizeof center);
    std::memcpy(&pad, coverage, sizeof pad);
    const ShareVector share = __builtin_convertvector(__builtin_convertvector(pad, LevelVector), ShareVector) / 255;
    const ShareVector keep = 1 - share;
    const ShareVector ninth = share / 9;
    // Starts opaque, with the colour bits clear for addChannel to fill in.
    PixelVector blurred = PixelVector{} + 0xFF000000;
    const auto addChannel = [&](int shift, const LevelVector& sum) {
        const auto level = reinterpret_cast<LevelVector>(center >> shift & 0xFF);
        const LevelVector mixed = __builtin_convertvector(keep * __builtin_convertvector(level, ShareVector) + 0.5F +
                                                              ninth * __builtin_convertvector(sum, ShareVector),
                                                          LevelVector);
        blurred |= reinterpret_cast<PixelVector>(mixed < 255 ? mixed : 255) << shift;
    };
    addChannel(16, red);
    addChannel(8, green);
    addChannel(0, blue);

    PixelVector under;
    std::memcpy(&under, out, sizeof under);
    // A true comparison sets all bits of its lane, which makes a mask. Pixels under a pad byte of
    // 0 keep their old value, alpha included, as in the single-pixel loop of BlurRow.
    const auto covered = reinterpret_cast<PixelVector>(__builtin_convertvector(pad, LevelVector) != 0);
    under = (blurred & covered) | (under & ~covered);
    std::memcpy(out, &under, sizeof under);
}

// Pixels `first` to `last` (not included) of row `y` of the dab, none on its edge.
VECTOR_CLONES void BlurRow(PixelView before, int y, int first, int last, Pixel* out, const std::uint8_t* coverage) {
    // A run of 20 pixels takes two rounds of eight and four single pixels. BlurEight writes back
    // all eight, so it must not be used for a shorter rest.
    int x = first;
    for (; x + kVectorPixels <= last; x += kVectorPixels, out += kVectorPixels, coverage += kVectorPixels)
        BlurEight(before, x, y, out, coverage);
    for (; x < last; ++x, ++out, ++coverage)
        if (*coverage != 0) *out = Blurred(before, {x, y}, static_cast<float>(*coverage) / 255);
}

}  // namespace

void RBlurBrush::PaintAt(int dx, int dy, dcRegion& dirty) {
    // Moved even if nothing is painted, so that the next step starts from the right place.
    mBrushRect = mBrushRect.Offset(dx, dy);
    if (mBlurBuffer.IsEmpty() || !mBrushRect.Intersects(mStrokeClip.Inset(mSize, mSize))) return;

    const PixelView before = mBlurBuffer.View();
    platform::CopyPixels(before, GetPicture().Crop(mBrushRect));
    // The pixels on the dab's edge lack neighbours, and stay as they were.
    const Rect inner = before.Bounds().Inset(1, 1);
    ForEachCoveredRun(mPad, mBrushRect, [before, inner](const Run& run) {
        const int y = run.inPad.y;
        if (y < inner.top || y >= inner.bottom) return;
        const int first = std::max(run.inPad.x, inner.left);
        const int last = std::min(run.inPad.x + run.count, inner.right);
        // Pixels and coverage must skip alike to stay paired. In a pad 10 wide, a full run from 0
        // is cut to 1 up to 9, and both pointers move on by 1.
        const int skipped = first - run.inPad.x;
        if (first < last) BlurRow(before, y, first, last, run.pixels + skipped, run.coverage + skipped);
    });
    dcRegionBoundsUnionRect(dirty, mBrushRect);
}

}  // namespace Tintora
