/*
 * Works out in whole numbers where pictures land on paper, and flips pixels in place. Fitting and
 * covering share one routine that changes a single axis about its centre and leaves the other
 * alone. Cutting a poster into tiles goes through the general cell cut, and mapping carries a part
 * of one rectangle to the matching part of another. Nothing here keeps state between calls.
 */
#include "Tintora/export/printing/PrintGeometry.h"

#include <algorithm>

namespace Tintora {
namespace {

// Along one axis: `length` centred on the middle of [start, end).
std::pair<int, int> Centred(int start, int end, int length) {
    // The spare space is halved toward zero: 5 in [0, 10) runs from 2 to 7. A length greater than
    // the span starts before `start`, which is how a cover grows outward.
    const int first = start + (end - start - length) / 2;
    return {first, first + length};
}

Rect Reshaped(const Rect& reference, const Rect& shape, bool grow) {
    const std::int64_t width = reference.Width(), height = reference.Height();
    const std::int64_t shapeWidth = shape.Width(), shapeHeight = shape.Height();
    // An empty side would divide by zero below, so the reference comes back unchanged.
    if (width <= 0 || height <= 0 || shapeWidth <= 0 || shapeHeight <= 0) return reference;
    // Wider than the shape: a fit narrows the reference, a cover makes it taller.
    const bool wider = width * shapeHeight > height * shapeWidth;
    Rect result = reference;
    // With a 100 x 100 reference and a 200 x 100 shape, `wider` is false: a fit gives 100 x 50, a
    // cover 200 x 100.
    if (wider != grow) {
        const auto [left, right] =
            Centred(reference.left, reference.right, static_cast<int>(height * shapeWidth / shapeHeight));
        result.left = left;
        result.right = right;
    } else {
        const auto [top, bottom] =
            Centred(reference.top, reference.bottom, static_cast<int>(width * shapeHeight / shapeWidth));
        result.top = top;
        result.bottom = bottom;
    }
    return result;
}

}  // namespace

Rect FitRect(const Rect& reference, const Rect& shape) {
    return Reshaped(reference, shape, false);
}

Rect CoverRect(const Rect& reference, const Rect& shape) {
    return Reshaped(reference, shape, true);
}

Rect CellRect(const Rect& area, int rows, int columns, int index) {
    if (rows <= 0 || columns <= 0) return area;
    // The division drops the remainder, so cells are equal and a strip at the right or bottom may
    // belong to none: 100 in 3 columns gives cells of 33 and leaves 1.
    const int width = area.Width() / columns, height = area.Height() / rows;
    const int left = area.left + index % columns * width, top = area.top + index / columns * height;
    return {left, top, left + width, top + height};
}

Rect TileRect(const Rect& area, int perSide, int index) {
    return CellRect(area, perSide, perSide, index);
}

Rect PMRectToRect(const platform::RectF& rect) {
    const auto whole = [](double value) { return static_cast<int>(value); };
    // The far edges are added up before the cut: x 0.6 with width 10.6 ends at 11, not 10.
    return {whole(rect.x), whole(rect.y), whole(rect.x + rect.width), whole(rect.y + rect.height)};
}

Rect MapRect(const Rect& rect, const Rect& from, const Rect& to) {
    if (from.IsEmpty()) return to;
    // Edges are mapped one by one, so parts that share an edge in `from` still share it in `to`.
    // The product is taken in 64 bits before the division.
    const auto x = [&](int value) {
        return to.left + static_cast<int>(std::int64_t{value - from.left} * to.Width() / from.Width());
    };
    const auto y = [&](int value) {
        return to.top + static_cast<int>(std::int64_t{value - from.top} * to.Height() / from.Height());
    };
    return {x(rect.left), y(rect.top), x(rect.right), y(rect.bottom)};
}

void MirrorPixels(PixelView pixels) {
    for (int row = 0; row < pixels.height; ++row) std::ranges::reverse(pixels.RowSpan(row));
}

void TurnPixelsOver(PixelView pixels) {
    MirrorPixels(pixels);
    // Swapping the mirrored rows end for end completes the half turn; a middle row stays where it
    // is.
    for (int top = 0, bottom = pixels.height - 1; top < bottom; ++top, --bottom)
        std::ranges::swap_ranges(pixels.RowSpan(top), pixels.RowSpan(bottom));
}

}  // namespace Tintora
