// The calls of dcGraphics.h that set the pen, draw shapes and copy pixels.

#include <utility>

#include "Gravix/graphics/dcContext.h"
#include "Gravix/graphics/dcGraphics.h"
#include "Gravix/graphics/ports/dcShapes.h"
#include "Gravix/graphics/transfer/dcRowKernels.h"
#include "platform/graphics/Scaling.h"

namespace {

constexpr dcInk kInvertingInk{.mode = dcMode::kXor};

// Takes port coordinates and converts them itself, so callers must not pass a rectangle that is
// already in device pixels.
void fillRect(dcPort& port, const Rect& rect, const dcInk& ink) {
    port.fill(std::array{port.coordinates().toDevice(rect)}, ink);
}

void fillOval(dcPort& port, const Rect& rect, const dcInk& ink) {
    port.fill(dcOval(port.coordinates().toDevice(rect)), ink);
}

// Two 8-bit off-screen ports copy into each other row by row when nothing needs converting, scaling or combining: in
// both modes the plain transfer would do the same, index 0 being white.
bool copiesDirectly(dcPort& destination, dcPort& source, const Rect& destinationRect, const Rect& sourceRect,
                    dcMode mode) {
    if (!destination.isOffScreen() || !source.isOffScreen() || destination.depth() != 8 || source.depth() != 8)
        return false;
    // Both rectangles are in device pixels by now, so ports with different scales fail this test
    // even if the caller's sizes were equal.
    if ((mode != dcMode::kCopy && mode != dcMode::kTransparent) || destinationRect.GetSize() != sourceRect.GetSize())
        return false;
    // Where the two areas share memory, a copy by rows could read pixels that it has already
    // overwritten, so such copies go to the plain transfer.
    return !source.getPixMap().crop(sourceRect).overlaps(destination.getPixMap().crop(destinationRect));
}

// Expects that copiesDirectly has approved the same arguments: it checks neither depth, mode, size
// nor overlap, and takes both rectangles in device pixels.
[[nodiscard]] Status dcCopyBits8Direct(dcPort& destination, dcPort& source, const Rect& destinationRect,
                                       const Rect& sourceRect, dcMode mode) {
    const dcPixelMap from = source.getPixMap();
    // The step from a destination pixel to its source pixel. With the source at x = 10 and the
    // destination at 50 it is -40, so destination pixel 55 reads source pixel 15.
    const Point by = sourceRect.TopLeft() - destinationRect.TopLeft();
    // Cuts away what the source does not have, so that no row is read outside it. A source 100
    // wide, copied from 90 to 120 onto 0 to 30, has only 90 to 100 to give; moved by -90 this
    // leaves 0 to 10.
    const Rect visible = destinationRect.Intersection(sourceRect.Intersection(from.bounds()).Offset(-by));
    destination.forEachVisiblePart(visible, [&](const dcPixelMap& pixels, const Rect& part) {
        // Each part is given in destination pixels, and adding the step finds its first source
        // pixel.
        const std::uint8_t* rows = from.address(part.left + by.x, part.top + by.y);
        if (mode == dcMode::kTransparent)
            blitCopy8Transparent(pixels.crop(part), rows, from.rowBytes);
        else
            blitCopy8(pixels.crop(part), rows, from.rowBytes);
    });
    return kNoError;
}

// The same transfer as in dcCopyBits, but without the direct copy between 8-bit ports. The status
// goes back to the caller, whose dcWithPort records it.
[[nodiscard]] Status dcCopyBitsMasked(dcPort& destination, dcPortID source, const Rect& destinationRect,
                                      const Rect& sourceRect, dcMode mode) {
    dcPort* from = dcGetContext().ports.find(source);
    if (!from) return kDcBadPort;
    if (!dcIsValidMode(mode)) return kDcBadMode;
    destination.transfer({from->getPixMap(), from->coordinates().toDevice(sourceRect),
                          destination.coordinates().toDevice(destinationRect), mode});
    return kNoError;
}

}  // namespace

Status dcGetPenState(dcPenState& pen) {
    return dcWithCurrentPort([&](dcPort& port) { pen = port.pen(); });
}

Status dcSetPenState(const dcPenState& pen) {
    return dcWithCurrentPort([&](dcPort& port) {
        // This blanks the pen's position, so moveTo has to come after it.
        port.pen() = {{}, pen.color, pen.mode, pen.size};
        port.moveTo(pen.position);
    });
}

dcColor dcSetPenColor(const dcColor& color) {
    // Gives back the former colour, so that a caller can restore it later. Without a current port
    // the answer is black, which only the last error tells apart from a pen that was black.
    return dcAskCurrentPort(kDcBlack, [&](dcPort& port) { return std::exchange(port.pen().color, color); });
}

dcMode dcSetPenMode(dcMode mode) {
    return dcAskCurrentPort(dcMode::kInvalid, [&](dcPort& port) { return std::exchange(port.pen().mode, mode); });
}

int dcSetPenSize(int size) {
    // The answer without a current port, when there is no former size to give back.
    constexpr int kNoSize = 0xFFFF;
    return dcAskCurrentPort(kNoSize, [&](dcPort& port) { return std::exchange(port.pen().size, size); });
}

dcColor dcGetForeColor() {
    return dcAskCurrentPort(kDcBlack, [](dcPort& port) { return port.foreColor(); });
}

dcColor dcSetForeColor(const dcColor& color) {
    return dcAskCurrentPort(kDcBlack, [&](dcPort& port) { return port.setForeColor(color); });
}

dcColor dcSetBackColor(const dcColor& color) {
    return dcAskCurrentPort(kDcBlack, [&](dcPort& port) { return port.setBackColor(color); });
}

Status dcEraseRect(const Rect& rect) {
    return dcWithCurrentPort([&](dcPort& port) { fillRect(port, rect, port.eraser()); });
}

Status dcFrameRect(const Rect& rect, const dcPattern* pattern) {
    return dcWithCurrentPort([&](dcPort& port) {
        // The rectangle and the pen size are both in device pixels, so the frame's thickness
        // follows the port's scale along with its outline.
        port.fill(dcRectFrame(port.coordinates().toDevice(rect), port.devicePenSize()), port.applyPen(pattern));
    });
}

Status dcFrameOval(const Rect& rect) {
    return dcWithCurrentPort([&](dcPort& port) {
        port.fill(dcOvalFrame(port.coordinates().toDevice(rect), port.devicePenSize()), port.applyPen());
    });
}

Status dcInvertRect(const Rect& rect) {
    return dcWithCurrentPort([&](dcPort& port) { fillRect(port, rect, kInvertingInk); });
}

Status dcInvertOval(const Rect& rect) {
    return dcWithCurrentPort([&](dcPort& port) { fillOval(port, rect, kInvertingInk); });
}

Status dcPaintRect(const Rect& rect, const dcColor& color, dcMode mode) {
    return dcWithCurrentPort([&](dcPort& port) { fillRect(port, rect, port.inkOf(color, mode)); });
}

Status dcPaintOval(const Rect& rect, const dcColor& color, dcMode mode) {
    return dcWithCurrentPort([&](dcPort& port) { fillOval(port, rect, port.inkOf(color, mode)); });
}

Status dcMoveTo(int x, int y) {
    return dcWithCurrentPort([&](dcPort& port) { port.moveTo({x, y}); });
}

Status dcLineTo(int x, int y) {
    return dcWithCurrentPort([&](dcPort& port) { port.lineTo({x, y}); });
}

// Lays dots of 2 x 2 at a spacing of 4 along each row and fills them in one call. The first row
// begins at x1, the last ends at x2, and the rows between span the clip from side to side.
Status dcDrawDottedRows(int x1, int x2, std::span<const int> rows, const Rect& clip, const dcColor& color) {
    constexpr int kDotSpacing = 4;
    constexpr Size kDotSize{2, 2};

    std::vector<Rect> dots;
    // The loop has to hold a reference, because the first and last rows are recognised by their
    // address. A copy would never match, while comparing values would confuse rows of equal
    // height.
    for (const int& y : rows) {
        if (y < clip.top || y > clip.bottom) continue;
        // A single row is both first and last and so runs from x1 to x2: from 10 to 20 it gets
        // dots at 10, 14 and 18.
        const int end = std::min(&y == &rows.back() ? x2 : clip.right, clip.right);
        for (int x = &y == &rows.front() ? x1 : clip.left; x < end; x += kDotSpacing) {
            // Stepping from x1 up to the clip keeps the dots in rhythm with x1: from -3, with the
            // clip at 0, the first dots drawn are at 1 and 5.
            if (x < clip.left) continue;
            Rect dot = Rect::At({x, y}, kDotSize);
            // A dot at the clip's right edge is narrowed: with the edge at 101, the dot at 100 is
            // one pixel wide.
            dot.right = std::min(dot.right, clip.right);
            dots.push_back(dot);
        }
    }
    return dcWithCurrentPort([&](dcPort& port) { port.fill(dots, port.inkOf(color, port.pen().mode)); });
}

dcColor dcGetPixel(int x, int y) {
    dcColor color = kDcBlack;
    (void)dcWithCurrentPort([&](dcPort& port) {
        // The colour is returned even when the port has no pixels; the status below then goes into
        // the last error, the one sign of that failure.
        color = port.getPixel({x, y});
        return port.getPixMap().isEmpty() ? kDcBadPort : kNoError;
    });
    return color;
}

Status dcSetPixel(int x, int y, const dcColor& color) {
    return dcWithCurrentPort([&](dcPort& port) {
        // The position is converted, but the size stays at one device pixel however the port is
        // scaled.
        const Rect pixel = Rect::At(port.coordinates().toDeviceUnscaled({x, y}), {1, 1});
        port.fill({&pixel, 1}, port.inkOf(color, dcMode::kCopy));
    });
}

Status dcScrollRect(const Rect& rect, int dx, int dy, dcRegion* update) {
    const Status status = dcWithCurrentPort([&](dcPort& port) { return port.scrollRect(rect, {dx, dy}); });
    // A failed scroll leaves the caller's region untouched, and callers that need no region pass
    // null.
    if (status == kNoError && update) {
        dcSetRectRegion(*update, rect.Offset(dx, dy));
        dcDiffRegionRect(*update, rect);
    }
    return status;
}

Status dcDrawPixels(int width, int height, int rowBytes, unsigned format, ByteSpan pixels, int x, int y, dcMode mode) {
    return dcDrawPixelsWithFlags(width, height, rowBytes, format, pixels, x, y, mode, 0);
}

Status dcDrawPixelsWithFlags(int width, int height, int rowBytes, unsigned format, ByteSpan pixels, int x, int y,
                             dcMode mode, unsigned flags) {
    // The rectangle has the bitmap's own size, so nothing is stretched beyond the port's own
    // scaling.
    return dcDrawPixelsInRect(width, height, rowBytes, format, pixels, Rect::At({x, y}, {width, height}), mode, flags);
}

Status dcDrawPixelsInRect(int width, int height, int rowBytes, unsigned format, ByteSpan pixels, const Rect& rect,
                          dcMode mode, unsigned flags) {
    const dcBitmap bitmap{width, height, rowBytes, format, pixels};
    // The calls that take loose pixel arguments all end here. Mode, format and flags are not
    // checked at this level; the status is what port.drawPixels reports.
    return dcWithCurrentPort([&](dcPort& port) { return port.drawPixels(bitmap, rect, mode, flags); });
}

Status dcDrawPixelMap(const dcPixelMap& pixels, const Rect& rect, dcMode mode) {
    return dcWithCurrentPort([&](dcPort& port) {
        // transfer hands back no status here, so an invalid mode has to be caught before it.
        if (!dcIsValidMode(mode)) return kDcBadMode;
        port.transfer({pixels, pixels.bounds(), port.coordinates().toDevice(rect), mode});
        return kNoError;
    });
}

Status dcDrawImage(const platform::ImageView& image, const Rect& rect) {
    return dcWithCurrentPort([&](dcPort& port) { port.drawImage(image, port.coordinates().toDevice(rect)); });
}

Status dcCopyBits(dcPortID destination, dcPortID source, const Rect& destinationRect, const Rect& sourceRect,
                  dcMode mode) {
    // Looked up here but judged inside the action, so that dcWithPort records a missing source as
    // the last error too. If both ports are missing, the destination is the one that ends the
    // call.
    dcPort* from = dcGetContext().ports.find(source);
    return dcWithPort(destination, [&](dcPort& to) {
        if (!from) return kDcBadPort;
        if (!dcIsValidMode(mode)) return kDcBadMode;
        const Rect fromDevice = from->coordinates().toDevice(sourceRect);
        const Rect toDevice = to.coordinates().toDevice(destinationRect);
        // The shortcut is tried only after the ports and the mode have been checked, since neither
        // copiesDirectly nor the direct copy reports an error.
        if (copiesDirectly(to, *from, toDevice, fromDevice, mode))
            return dcCopyBits8Direct(to, *from, toDevice, fromDevice, mode);
        to.transfer({from->getPixMap(), fromDevice, toDevice, mode});
        return kNoError;
    });
}

Status dcCopyBitsScaled(dcPortID destination, dcPortID source, const Rect& destinationRect, const Rect& sourceRect,
                        dcMode mode, unsigned flags) {
    // Equal sizes without mirroring or flipping go to dcCopyBits, which can use the direct 8-bit
    // copy. The sizes compared are those in port coordinates.
    if (destinationRect.GetSize() == sourceRect.GetSize() && !(flags & (kDcMirror | kDcFlip)))
        return dcCopyBits(destination, source, destinationRect, sourceRect, mode);
    return dcWithPort(destination,
                      [&](dcPort& to) { return dcCopyBitsMasked(to, source, destinationRect, sourceRect, mode); });
}

Status dcPresentScaled(dcPortID destination, dcPortID source, const Rect& destinationRect, const Rect& changed) {
    dcPort* from = dcGetContext().ports.find(source);
    return dcWithPort(destination, [&](dcPort& to) {
        // Source and destination must be different ports, as the scaler would otherwise read
        // pixels that it is writing. A depth other than 32 on either side is also reported as a
        // bad port.
        if (!from || from == &to || from->depth() != 32 || to.depth() != 32) return kDcBadPort;
        const Rect whole = from->coordinates().deviceRect;
        const PixelView picture = from->getPixMap().view().Crop(whole);
        const Rect placed = to.coordinates().toDevice(destinationRect);
        // The cropped picture starts at 0, 0, so the changed area has to be moved to match: with
        // the source's device rectangle at x = 10, a change at 30 lies at 20 in the picture.
        const Rect stale = from->coordinates().toDevice(changed).Offset(-whole.TopLeft());
        // Redraws only what the change affects: in a picture of 640 x 480 placed at 1280 x 960, a
        // change from x = 100 to 110 touches about 200 to 220.
        to.forEachVisiblePart(platform::ScaledAreaOf(stale, picture.GetSize(), placed),
                              [&](const dcPixelMap& pixels, const Rect& part) {
                                  // The whole placed rectangle is passed along with the part, so
                                  // that a partial redraw uses the same scale and origin as a full
                                  // one.
                                  platform::ScaleSmoothly(pixels.view(), placed, picture, part);
                              });
        return kNoError;
    });
}
