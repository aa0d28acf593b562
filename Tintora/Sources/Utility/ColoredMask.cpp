/*
 * Paints a colour into the current port through one byte of coverage a pixel. The mask becomes a
 * pointer to its top row and a stride, whether its rows are raw, stored bottom-up or expanded from
 * runs. The area is then clipped in logical coordinates, and the coverage pointer and the target
 * view are moved to match it. The mode picks the formula for a channel.
 */
#include "Tintora/Sources/Utility/ColoredMask.h"

#include <cmath>

#include "Gravix/graphics/dcGraphics.h"
#include "Gravix/graphics/transfer/dcRunLength.h"

namespace Tintora {
namespace {

// Packed rows, one coverage byte a pixel. What damaged rows do not reach stays uncovered.
Bytes ExpandRuns(const dcBitmap& mask) {
    Bytes coverage(static_cast<std::size_t>(mask.width) * mask.height);
    const dcPixelMap pixels{coverage.data(), mask.width, mask.height, mask.width, 8};
    (void)blitRunLength8(pixels, mask, {}, dcMode::kCopy, 0);
    return coverage;
}

// Does not own the bytes, which must outlive the painting. A negative stride walks back through
// memory.
struct Coverage {
    const std::uint8_t* firstRow = nullptr;
    int stride = 0;
};

// `shade` gives one channel from the coverage, the colour's channel and the old one.
template <typename Shade>
void Paint(PixelView target, Coverage coverage, const dcColor& color, Shade shade) {
    constexpr float kPerLevel = 0.003921569F;
    for (int y = 0; y < target.height; ++y) {
        const std::uint8_t* levels = coverage.firstRow + static_cast<std::ptrdiff_t>(y) * coverage.stride;
        for (Pixel& p : target.RowSpan(y)) {
            const int level = *levels++;
            // Uncovered pixels keep their old colour in every mode, kCopy included.
            if (level == 0) continue;
            const float a = static_cast<float>(level) * kPerLevel;
            const auto channel = [&](int ink, int old) {
                return std::min(255, static_cast<int>(shade(a, static_cast<float>(ink), static_cast<float>(old))));
            };
            p = MakePixel(channel(color.red, RedOf(p)), channel(color.green, GreenOf(p)),
                          channel(color.blue, BlueOf(p)));
        }
    }
}

// The twelfth power keeps the added light near 0 at half coverage; it is about 72 at 0.9 and
// capped at 100 at full. The sum can pass 255, which Paint cuts off.
float Glow(float a, float ink, float) {
    constexpr float kMostGlow = 100;
    const float a4 = a * a * a * a;
    return a * ink + std::min(255 * a4 * a4 * a4, kMostGlow);
}

void Paint(PixelView target, Coverage coverage, const dcColor& color, dcMode mode) {
    if (mode == dcMode::kCopy)
        Paint(target, coverage, color, [](float a, float ink, float) { return a * ink; });
    else if (mode == dcMode::kTransparent)
        Paint(target, coverage, color, [](float a, float ink, float old) { return a * ink + (1 - a) * old; });
    else
        Paint(target, coverage, color, [](float a, float ink, float old) { return Glow(a, ink, old); });
}

}  // namespace

Status DrawColoredMask(int x, int y, ByteSpan block, const dcColor& color, dcMode mode, const Rect* clip) {
    const std::optional<dcBitmap> mask = dcBitmap::parse(block);
    if (!mask) return kDcBadBitmap;
    if (mode == dcMode::kDitherCopy && mask->depthCode() == dcFormat::k32Bit)
        return dcDrawTintedMask(x, y, block, color, clip);

    Bytes expanded;
    // The signed cast turns row bytes of 0xFFF0 into -16, which means bottom-up rows.
    Coverage coverage{mask->data.data(), static_cast<std::int16_t>(mask->rowBytes)};
    const auto rowBytes = static_cast<std::size_t>(std::abs(coverage.stride));
    if (mask->format & dcFormat::kRunLength8) {
        expanded = ExpandRuns(*mask);
        coverage = {expanded.data(), mask->width};
    } else if (std::abs(coverage.stride) < mask->width || mask->data.size() < rowBytes * mask->height) {
        return kDcBadBitmap;
    } else if (coverage.stride < 0) {
        // The top row is the last in memory: 10 rows of 16 bytes start at byte 144.
        coverage.firstRow += rowBytes * (mask->height - 1);
    }

    dcPixelAccess access;
    if (const Status status = dcLockPixels(access)) return status;
    const ScopeExit unlock([&] { (void)dcUnlockPixels(access); });
    if (access.pixels.depth != 32) return kDcBadPort;
    Rect area = mask->bounds().Offset(x, y).Intersection(access.logicalRect);
    if (clip) area = area.Intersection(*clip);
    // A mask that is wholly clipped away is not an error.
    if (area.IsEmpty()) return kNoError;

    // Skips the rows and columns clipped off at the top and left: x = -5 with the area starting at
    // 0 skips 5 bytes of a row.
    coverage.firstRow += static_cast<std::ptrdiff_t>(area.top - y) * coverage.stride + (area.left - x);
    const Point toPixels = access.deviceRect.TopLeft() - access.logicalRect.TopLeft();
    Paint(access.pixels.view().Crop(area.Offset(toPixels)), coverage, color, mode);
    return kNoError;
}

}  // namespace Tintora
