// The drawing operations of a port that has pixels.

#include "Gravix/graphics/ports/dcPort.h"
#include "Gravix/graphics/transfer/dcBitmapTransfer.h"
#include "Gravix/graphics/transfer/dcPixelWords.h"
#include "Gravix/graphics/transfer/dcRowKernels.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Scaling.h"

using platform::AlphaKind;
using platform::Image;

namespace {

// Neither side may grow: 200 by 100 to 100 by 100 is averaged, to 100 by 150 is not. The source
// rectangle must lie wholly inside the pixels, because it is cropped and then scaled to the full
// destination size.
bool shrinksByAveraging(const dcTransfer& what) {
    const Size from = what.sourceRect.GetSize();
    const Size to = what.destinationRect.GetSize();
    return (what.mode == dcMode::kCopy || what.mode == dcMode::kDitherCopy) && what.source.depth == 32 && from != to &&
           to.width <= from.width && to.height <= from.height && what.source.bounds().Contains(what.sourceRect);
}

// Makes the transfer read from a copy of its source, which the result holds.
dcPixelBuffer detachSource(dcTransfer& what) {
    // Only the part that exists is copied. The source rectangle moves with it, so (30, 10) to (50,
    // 20) becomes (0, 0) to (20, 10), and whatever stuck out of the source still sticks out of the
    // copy.
    const Rect present = what.sourceRect.Intersection(what.source.bounds());
    dcPixelBuffer copy(present.GetSize(), what.source.depth);
    dcConvertPixels(copy.map(), what.source.crop(present));
    what.source = copy.map();
    what.sourceRect = what.sourceRect.Offset(-present.TopLeft());
    return copy;
}

}  // namespace

void dcPort::fill(std::span<const Rect> shape, const dcInk& ink) {
    for (const Rect& rect : shape)
        forEachVisiblePart(rect, [&](const dcPixelMap& pixels, const Rect& part) { dcFillPixels(pixels, part, ink); });
}

void dcPort::transfer(dcTransfer what) {
    if (what.sourceRect.IsEmpty() || !validateClip().bounds().Intersects(what.destinationRect)) return;

    // Both are declared out here because what.source points into one of them until the last part
    // is drawn.
    Image averaged;
    dcPixelBuffer detached;
    if (shrinksByAveraging(what)) {
        // The averaged picture has its own pixels, so this branch needs no overlap check.
        averaged = platform::ScaledImage(what.source.view().Crop(what.sourceRect), what.destinationRect.GetSize());
        what.source = dcPixelMap::of(averaged.View());
        what.sourceRect = averaged.Bounds();
    } else if (what.source.crop(what.sourceRect).overlaps(getPixMap().crop(what.destinationRect))) {
        // Without the copy, pixels already written would be read again as source.
        detached = detachSource(what);
    }
    forEachVisiblePart(what.destinationRect,
                       [&](const dcPixelMap& pixels, const Rect& part) { dcTransferPixels(pixels, part, what); });
}

void dcPort::drawImage(const platform::ImageView& image, const Rect& placed) {
    const Rect visible = placed.Intersection(validateClip().bounds());
    if (visible.IsEmpty() || image.pixels.IsEmpty()) return;

    // This serves the unscaled case. An image placed at (10, 10) to (30, 30) and visible from x 15
    // shows its own (5, 0) to (20, 20).
    PixelView shown = image.pixels.Crop(visible.Offset(-placed.TopLeft()));
    AlphaKind alpha = image.alpha;
    Image scaled;
    if (placed.GetSize() != image.pixels.GetSize() || alpha == AlphaKind::kIgnored) {
        // Filtering straight alpha would let the colour of invisible pixels bleed into the edges.
        const Image premultiplied = alpha == AlphaKind::kStraight ? Image(image.pixels) : Image();
        // Empty, and so untouched, unless the alpha is straight.
        premultiplied.View().Transform(platform::Premultiplied);
        scaled = Image(visible.GetSize());
        shown = scaled.View();
        // Only the visible part is computed. The placement is given relative to its corner, so in
        // the example above it starts at x -5.
        platform::ScaleSmoothly(shown, placed.Offset(-visible.TopLeft()),
                                premultiplied.IsEmpty() ? image.pixels : premultiplied.View(), shown.Bounds());
        // Forced to opaque in the scaled copy, never in the caller's pixels; this is why an image
        // with ignored alpha takes this branch even at its own size.
        if (alpha == AlphaKind::kIgnored) shown.Transform([](Pixel p) { return WithAlpha(p, 255); });
        alpha = AlphaKind::kPremultiplied;
    }
    forEachVisiblePart(visible, [&](const dcPixelMap& pixels, const Rect& part) {
        blitBlend(pixels.crop(part), shown.Crop(part.Offset(-visible.TopLeft())), alpha == AlphaKind::kPremultiplied);
    });
}

// Mode and bitmap are checked before the clip, so bad arguments are reported even when nothing
// would show.
Status dcPort::drawPixels(const dcBitmap& bitmap, const Rect& rect, dcMode mode, unsigned flags) {
    if (!dcIsValidMode(mode)) return kDcBadMode;
    if (const Status status = dcCheckBitmapRows(bitmap)) return status;
    const Rect placed = mCoordinates.toDevice(rect);
    if (!validateClip().bounds().Intersects(placed)) return kNoError;
    // A port without pixels also goes this way, since forEachVisiblePart() would find no part to
    // draw; its own transfer() and drawImage() can still do the work.
    if (placed.GetSize() != bitmap.size() || getPixMap().isEmpty())
        return drawPixelsInRect(bitmap, placed, mode, flags);

    Status status = kNoError;
    forEachVisiblePart(placed, [&](const dcPixelMap& pixels, const Rect& part) {
        // After a failure the remaining parts are skipped, and the first error is the one
        // returned.
        if (status == kNoError)
            status = drawRows(pixels.crop(part), bitmap, part.TopLeft() - placed.TopLeft(), mode, flags);
    });
    return status;
}

Status dcPort::drawRows(const dcPixelMap& part, const dcBitmap& bitmap, Point from, dcMode mode, unsigned flags) {
    return dcDrawBitmapRows(part, bitmap, from, mode, flags);
}

// Decodes the whole bitmap at its own size and leaves the scaling and clipping to drawImage() or
// transfer().
Status dcPort::drawPixelsInRect(const dcBitmap& bitmap, const Rect& placed, dcMode mode, unsigned flags) {
    if (!dcPixelBuffer::canHold(bitmap.size())) return kDcBadBitmap;
    dcDecodedRows rows(bitmap, bitmap.bounds(), mode, flags);
    if (rows.status() != kNoError) return rows.status();

    if (dcIsBlended(bitmap, mode)) {
        const bool premultiplied = bitmap.format & dcFormat::kPremultiplied;
        drawImage({rows.map().view(), premultiplied ? AlphaKind::kPremultiplied : AlphaKind::kStraight}, placed);
        return kNoError;
    }
    if (mode == dcMode::kTransparent && bitmap.hasPalette() && bitmap.depthCode() == dcFormat::k8Bit) {
        // What the palette makes transparent turns white, which the transfer leaves out.
        rows.map().view().Fill(kDcWhite.pixel());
        // Draws at the bitmap's own size into the decoding buffer, over the white, so that any
        // scaling comes afterwards.
        dcDrawBitmapRowsDirectly(rows.map(), bitmap, {}, mode, flags, 0);
    }
    transfer(rows.into(placed));
    return kNoError;
}

// A canvas draws only 32-bit pixels, so on a shallower port it gets a copy, whose changes are written back at the end.
struct dcPort::OpenCanvas {
    // What endCGContext() reports as changed, and the limit of what it writes back.
    Rect reach;
    // Empty on a 32-bit port, where the canvas draws on the pixels directly.
    Image copy;
    std::unique_ptr<platform::Canvas> canvas;
};

std::unique_ptr<platform::Canvas> dcPort::createCGContext(PixelView pixels) {
    return std::make_unique<platform::Canvas>(pixels);
}

// Several canvases may be open at once. The port owns each of them, and the pointer is valid until
// endCGContext() receives it.
platform::Canvas* dcPort::beginCGContext(bool clipped) {
    const dcPixelMap pixels = getPixMap();
    auto open = std::make_shared<OpenCanvas>();
    if (mDepth != 32) {
        open->copy = Image(pixels.size());
        dcConvertPixels(dcPixelMap::of(open->copy.View()), pixels);
    }
    open->canvas = createCGContext(mDepth == 32 ? pixels.view() : open->copy.View());
    if (!open->canvas) return nullptr;

    open->reach = clipped ? validateClip().bounds().Intersection(pixels.bounds()) : pixels.bounds();
    // The clip is taken as it is now; later changes to the port's clip do not reach this canvas.
    if (clipped) open->canvas->ClipToRects(validateClip().rects());
    mCanvases.push_back(open);
    return open->canvas.get();
}

Status dcPort::endCGContext(platform::Canvas* canvas) {
    const auto found = std::ranges::find(mCanvases, canvas, [](const auto& open) { return open->canvas.get(); });
    if (found == mCanvases.end()) return kDcBadPort;
    // Holds the entry, and with it the copy, after the list has let go of it.
    const std::shared_ptr<OpenCanvas> open = *found;
    mCanvases.erase(found);
    // The canvas goes first, while the pixels it draws on still exist.
    open->canvas.reset();

    const dcPixelMap pixels = getPixMap();
    // Without a copy this is empty, and the loop writes nothing.
    const Rect copied = open->reach.Intersection(open->copy.Bounds());
    for (int y = copied.top; y < copied.bottom; ++y)
        for (int x = copied.left; x < copied.right; ++x)
            if (const Pixel drawn = open->copy.View().At(x, y); drawn != dcLoadPixel(pixels, x, y))
                dcStorePixel(pixels, x, y, drawn);
    // Needed on a 32-bit port as well, since canvas drawing does not pass through
    // forEachVisiblePart().
    pixelsChanged(open->reach);
    return kNoError;
}
