/*
 * Scans a locked port row by row. Each unbroken stretch of matching pixels becomes a rectangle one
 * pixel high, and these are joined into a region. A port that cannot be selected or locked gives
 * nothing.
 */
#include "Tintora/tools/drag/RegionFromPixels.h"

#include <vector>

#include "Gravix/graphics/dcGraphics.h"

namespace Tintora {

std::optional<dcRegion> RegionFromPixels(dcPortID port, const Rect& rect, std::optional<Pixel> color) {
    constexpr int kMostRunsInRow = 50;
    const dcPortScope selected(port);
    dcPixelAccess access;
    if (!selected || dcLockPixels(access) != kNoError) return {};
    const ScopeExit unlock([&access] { (void)dcUnlockPixels(access); });

    const Rect area = rect.Intersection(access.logicalRect);
    // With a logical left of 100 and a device left of 0, x 105 is read from column 5.
    const Point toDevice = access.deviceRect.TopLeft() - access.logicalRect.TopLeft();
    const PixelView pixels = access.pixels.view();
    if (area.IsEmpty() || pixels.IsEmpty() || !pixels.Bounds().Contains(area.Offset(toDevice))) return {};

    std::vector<Rect> runs;
    for (int y = area.top; y < area.bottom; ++y) {
        const auto matches = [&](int x) {
            const Pixel p = pixels.At(x + toDevice.x, y + toDevice.y);
            return color ? p == *color : RgbOf(p) != RgbOf(kDcWhite.pixel());
        };
        int runsInRow = 0;
        for (int x = area.left; x < area.right; ++x) {
            if (!matches(x)) continue;
            if (++runsInRow > kMostRunsInRow) return dcRegion(access.logicalRect);
            const int left = x;
            while (x < area.right && matches(x)) ++x;
            // x now stands on a pixel that did not match or on the end, so the outer ++x misses no
            // run.
            runs.push_back({left, y, x, y + 1});
        }
    }
    if (runs.empty()) return {};
    dcRegion region;
    dcAddRectsToRegion(region, runs);
    return region;
}

}  // namespace Tintora
