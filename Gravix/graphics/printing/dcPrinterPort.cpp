/*
 * Draws onto the open page of a print record through the session's painter. Each drawing call gets
 * a new canvas cut to the port's clip, and does nothing when there is no painter. A transfer is
 * first combined into an image, which then goes through drawImage().
 */
#include "Gravix/graphics/printing/dcPrinterPort.h"

#include "Gravix/graphics/printing/dcPrint.h"
#include "Gravix/graphics/transfer/dcPixelBuffer.h"
#include "platform/graphics/Canvas.h"

dcPrinterPort::dcPrinterPort(dcPrintRecord& record) : dcPort(record.pageRect, 32), mRecord(&record) {}

// Clears the id the record holds, so that it does not name a port that is gone. After detach()
// there is no record to update.
dcPrinterPort::~dcPrinterPort() {
    if (mRecord) mRecord->port = kNoPort;
}

std::unique_ptr<platform::Canvas> dcPrinterPort::createCGContext(PixelView) {
    QPainter* painter = mRecord ? mRecord->session->Painter() : nullptr;
    return painter ? std::make_unique<platform::Canvas>(*painter) : nullptr;
}

std::unique_ptr<platform::Canvas> dcPrinterPort::clippedCanvas() {
    std::unique_ptr<platform::Canvas> canvas = createCGContext({});
    if (canvas) canvas->ClipToRects(validateClip().rects());
    return canvas;
}

void dcPrinterPort::fill(std::span<const Rect> shape, const dcInk& ink) {
    platform::Path path;
    for (const Rect& rect : shape)
        if (!rect.IsEmpty()) path.AddRect(platform::RectF::From(rect));
    if (const auto canvas = clippedCanvas()) canvas->Fill(path, ink.fore);
}

void dcPrinterPort::transfer(dcTransfer what) {
    // Sizes that canHold() turns down are dropped before an image is made for them.
    if (what.sourceRect.IsEmpty() || !dcPixelBuffer::canHold(what.sourceRect.GetSize())) return;

    // Combined with white paper at the source's own resolution; the printer does the scaling.
    const Rect placed = what.destinationRect;
    // The combining is one to one: a 100 by 50 source bound for 400 by 200 dots is combined at 100
    // by 50, and drawImage() stretches it to `placed`.
    const platform::Image picture(what.sourceRect.GetSize(), kDcWhite.pixel());
    what.destinationRect = picture.Bounds();
    dcTransferPixels(dcPixelMap::of(picture.View()), picture.Bounds(), what);

    const bool covers = what.mode != dcMode::kTransparent;
    // What is still white after combining becomes clear, and the rest fully opaque. With alpha
    // only 0 or 255, the colours already count as premultiplied.
    if (!covers) picture.View().Transform([](Pixel p) { return p == kDcWhite.pixel() ? 0 : WithAlpha(p, 255); });
    drawImage({picture.View(), covers ? platform::AlphaKind::kIgnored : platform::AlphaKind::kPremultiplied}, placed);
}

void dcPrinterPort::drawImage(const platform::ImageView& image, const Rect& placed) {
    if (const auto canvas = clippedCanvas()) canvas->DrawImage(image, platform::RectF::From(placed));
}
