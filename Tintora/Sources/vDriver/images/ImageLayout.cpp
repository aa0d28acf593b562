#include "Tintora/Sources/vDriver/images/ImageLayout.h"

#include <cmath>

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "platform/base/TextEncoding.h"

namespace Tintora {

namespace {

constexpr int kLargestUnreducedTile = 200;
constexpr int kTileReduction = 4;
constexpr int kSmallestTile = 2;

int Scaled(int length, int to, int from) {
    return static_cast<int>(std::int64_t{length} * to / from);
}

// As large as fits, and never thinner than a pixel.
Size Fitted(Size picture, Size room) {
    if (std::int64_t{picture.width} * room.height > std::int64_t{picture.height} * room.width)
        return {room.width, std::max(Scaled(picture.height, room.width, picture.width), 1)};
    return {std::max(Scaled(picture.width, room.height, picture.height), 1), room.height};
}

Rect Placement(PictureLayout layout, Size picture, const Rect& area, const Rect& frame) {
    if (layout == PictureLayout::kFit) return FittedAndCentered(picture, area);
    if (layout != PictureLayout::kCenter) return area;

    Rect onPage = Rect::OfSize(picture);
    FitRectInRect(onPage, Rect::OfSize(frame.GetSize()), true);
    const Size shown{Scaled(onPage.Width(), area.Width(), frame.Width()),
                     Scaled(onPage.Height(), area.Height(), frame.Height())};
    return Rect::OfSize(shown).CenteredIn(area);
}

[[nodiscard]] Status DrawTiles(ByteSpan image, const Rect& imageRect, Size tile, const Rect& area) {
    const dcOwnedPort one(tile);
    if (const Status status = DrawImageBlock(image, one.id(), one.rect(), imageRect)) return status;
    for (int x = 0; x < area.right; x += tile.width)
        for (int y = 0; y < area.bottom; y += tile.height) (void)DrawPixMapAt(one.pixelMap(), {x, y});
    return kNoError;
}

}  // namespace

void FitRectInRect(Rect& rect, const Rect& bounds, bool shrinkOnly) {
    if (rect.IsEmpty() || bounds.IsEmpty()) return;
    const Size fitted = Fitted(rect.GetSize(), bounds.GetSize());
    const bool inside = rect.right <= bounds.right && rect.bottom <= bounds.bottom;
    if (shrinkOnly) {
        if (!inside && fitted.width <= rect.Width()) rect = Rect::At(rect.TopLeft(), fitted);
    } else if (inside) {
        const Point centering{(bounds.Width() - fitted.width) / 2, (bounds.Height() - fitted.height) / 2};
        rect = Rect::At(rect.TopLeft() + centering, fitted);
    } else {
        // The side that is nearer its bound in proportion is made to meet it.
        const auto gap = [](int length, int bound) { return std::fabs(static_cast<float>(length - bound)); };
        const float dw = gap(rect.Width(), bounds.Width());
        const float dh = gap(rect.Height(), bounds.Height());
        if (dh / bounds.Height() <= dw / bounds.Width())
            rect = {rect.left, rect.top, rect.right - static_cast<int>(dh / rect.Height() * rect.Width()),
                    bounds.bottom};
        else
            rect = {rect.left, rect.top, bounds.right,
                    rect.bottom - static_cast<int>(dw / rect.Width() * rect.Height())};
    }
}

Rect FittedAndCentered(Size picture, const Rect& area) {
    if (picture.IsEmpty() || area.IsEmpty()) return {};
    return Rect::OfSize(Fitted(picture, area.GetSize())).CenteredIn(area);
}

Size TileSize(Size picture, Size area, Size frame) {
    const int reduction = std::max(picture.width, picture.height) > kLargestUnreducedTile ? kTileReduction : 1;
    return {std::max(Scaled(picture.width, area.width, frame.width) / reduction, kSmallestTile),
            std::max(Scaled(picture.height, area.height, frame.height) / reduction, kSmallestTile)};
}

Status DrawImageInWindowArea(ByteSpan image, dcPortID window, const Rect& imageRect, const Rect& area,
                             const Rect& frame, PictureLayout layout, ByteSpan background) {
    const dcOwnedPort offscreen(area.GetSize());
    if (!offscreen) return kDcOutOfMemory;
    const Rect whole = offscreen.rect();
    const Rect page = frame.IsEmpty() ? whole : frame;
    const dcPortScope scope(offscreen);
    (void)dcEraseRect(whole);

    Status drawn = kNoError;
    if (!image.empty()) {
        if (!background.empty())
            (void)DrawImageBlock(background, offscreen.id(), whole, Rect::OfSize(dcGetBitmapSize(background)));
        const Size size = imageRect.GetSize();
        drawn = layout == PictureLayout::kTile
                    ? DrawTiles(image, imageRect, TileSize(size, whole.GetSize(), page.GetSize()), whole)
                    : DrawImageBlock(image, offscreen.id(), Placement(layout, size, whole, page), imageRect);
    }
    const Status copied = dcCopyBits(window, offscreen.id(), area, whole);
    return drawn != kNoError ? drawn : copied;
}

Status DrawThemeTextInRect(const Rect& rect, unsigned alignment, std::optional<dcColor> color, std::string_view text) {
    const std::optional<std::u16string> characters = platform::DecodeText(text, platform::TextEncoding::kUtf8);
    if (!characters) return platform::kParameterError;
    const unsigned across = alignment & kDcAlignCenter ? kDcAlignCenter : alignment & kDcAlignRight;
    const Status status = dcDrawThemeText(*characters, rect, color.value_or(dcGetForeColor()).pixel(), across,
                                          dcThemeFont::kCurrentPort, dcTruncation::kInMiddle);
    return status == kNoError ? kNoError : kNoDrawingPortError;
}

}  // namespace Tintora
