/*
 * Paints a picture through Qt's PDF writer into a memory buffer and returns the bytes, or none
 * when the picture is empty or the painter fails to begin or end.
 */
#include "platform/graphics/PdfPages.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "platform/graphics/QtConversions.h"
#include "platform/windows/Application.h"

namespace platform {

Bytes EncodePdfPage(const ImageView& image, const std::string& title) {
    const Size size = image.pixels.GetSize();
    if (size.IsEmpty()) return {};
    StartApplication();
    QByteArray data;
    {
        // The buffer writes into `data`; the block closes painter, writer and buffer before those
        // bytes are read.
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(QString::fromStdString(title));
        writer.setCreator(QStringLiteral("Crayonia"));
        // At 72 dots to the inch one painter unit is one point, so the image rectangle below fills
        // the page.
        writer.setResolution(72);
        // ExactMatch keeps Qt from taking a near standard paper size instead.
        writer.setPageLayout({QPageSize(QSizeF(size.width, size.height), QPageSize::Point, {}, QPageSize::ExactMatch),
                              QPageLayout::Portrait,
                              {}});
        QPainter painter;
        if (!painter.begin(&writer)) return {};
        painter.setRenderHint(QPainter::LosslessImageRendering);
        painter.drawImage(QRectF(0, 0, size.width, size.height), ToQImage(image));
        if (!painter.end()) return {};
    }
    return {data.begin(), data.end()};
}

}  // namespace platform
