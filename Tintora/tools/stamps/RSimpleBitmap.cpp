/*
 * Stamps a decoded picture centred on the pointer. Track lets a stamp through when the interval
 * has passed; MouseDrag then moves mBrushRect and PaintAt draws the picture there. A derived tool
 * changes the size or the drawing by overriding GetStampSize or DrawStamp.
 */
#include "Tintora/tools/stamps/RSimpleBitmap.h"

#include <algorithm>

#include "Gravix/Sources/OS/sysServices.h"
#include "Gravix/graphics/dcGraphics.h"

namespace Tintora {
namespace {

constexpr std::uint32_t kStampIntervalMs = 100;
constexpr int kLargestStep = 2;

// An image without rows also counts as blank.
bool IsBlank(const platform::Image& image) {
    const auto shows = [](Pixel p) { return AlphaOf(p) != 0 && p != kDcWhite.pixel(); };
    for (int y = 0; y < image.GetSize().height; ++y)
        if (std::ranges::any_of(image.View().RowSpan(y), shows)) return false;
    return true;
}

// In a picture without any transparency, white stands for it.
void ClearWhiteIfOpaque(PixelView pixels) {
    // One pixel that is not fully opaque is enough to leave all white as it is.
    for (int y = 0; y < pixels.height; ++y)
        if (std::ranges::any_of(pixels.RowSpan(y), [](Pixel p) { return AlphaOf(p) != 255; })) return;
    pixels.Transform([](Pixel p) { return p == kDcWhite.pixel() ? WithAlpha(p, 0) : p; });
}

}  // namespace

void RSimpleBitmap::SetStampBitmap(ByteSpan picture) {
    platform::Image image = dcDecodeBitmap(picture);
    // The previous picture stays when the new one is blank.
    if (IsBlank(image)) return;
    ClearWhiteIfOpaque(image.View());
    mPicture = std::move(image);
    mBrushRect = GetStampRect(mLastPoint);
}

void RSimpleBitmap::SetSize(int size) {
    RTool::SetSize(size);
    mBrushRect = GetStampRect(mLastPoint);
}

Size RSimpleBitmap::GetStampSize() const {
    const Size own = mPicture.GetSize();
    // Sizes 0, 1 and 2 give factors 1, 2 and 4. A size of 5 is held at 2, so a 30 by 20 picture
    // becomes 120 by 80 at the largest.
    const int factor = 1 << std::clamp(mSize, 0, kLargestStep);
    return {own.width * factor, own.height * factor};
}

Rect RSimpleBitmap::GetStampRect(Point center) const {
    const Rect rect = Rect::OfSize(GetStampSize());
    return rect.Offset(center - rect.Center());
}

void RSimpleBitmap::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    RTool::MouseDown(point, dirty, settings);
    mBrushRect = GetStampRect(point);
    // Lets the first Track after a press stamp without waiting.
    mLastStampTime.reset();
}

void RSimpleBitmap::Track(Point point, dcRegion& dirty) {
    const std::uint32_t now = sysGetMilliseconds();
    // At 100 ms it still waits, at 101 it stamps. The unsigned difference stays right when the
    // counter wraps: from 0xFFFFFFF0 to 0x20 is 48.
    if (mLastStampTime && now - *mLastStampTime <= kStampIntervalMs) return;
    MouseDrag(point, dirty);
    mLastPoint = point;
    mLastStampTime = now;
}

void RSimpleBitmap::MouseDrag(Point point, dcRegion& dirty) {
    mBrushRect = GetStampRect(point);
    PaintAt(point.x, point.y, dirty);
}

void RSimpleBitmap::PaintAt(int /*x*/, int /*y*/, dcRegion& dirty) {
    // The position arguments are unused, so mBrushRect must be set beforehand, as MouseDrag does.
    if (mPicture.IsEmpty() || !mBrushRect.Intersects(mClipBounds)) return;
    const dcClipScope clip(mClipBounds);
    DrawStamp(mBrushRect);
    dcRegionBoundsUnionRect(dirty, mBrushRect);
}

void RSimpleBitmap::DrawStamp(const Rect& rect) {
    (void)dcDrawImage({mPicture.View(), platform::AlphaKind::kStraight}, rect);
}

}  // namespace Tintora
