// The gradient fill's resource, and a thumbnail of each gradient in it.

#include <QPainter>

#include "Tintora/tools/fills/GradientRecord.h"
#include "tools/ContentCompiler/driver/Kind.h"
#include "tools/ContentCompiler/media/Bitmaps.h"
#include "tools/ContentCompiler/media/Picture.h"

namespace content {
namespace {

using Tintora::GradientRecord;

// "round" wins over "down", and a gradient with neither is read from "across". The key that
// decides the kind also holds the list of colours.
GradientRecord ReadGradient(const Node& gradient) {
    using enum GradientRecord::Kind;
    GradientRecord record{gradient["round"] ? kRadial : gradient["down"] ? kDownwards : kAcross, {}};
    const std::vector<Node> colors = gradient[record.kind == kRadial      ? "round"
                                              : record.kind == kDownwards ? "down"
                                                                          : "across"]
                                         .Items();
    const int count = static_cast<int>(colors.size());
    // The lower bound also protects the next line, which divides by count - 1.
    if (count < 2 || count > 8) gradient.Fail("needs two to eight colours");
    // Colours are spread evenly in whole percent, rounded down: four of them land at 0, 33, 66 and
    // 100.
    for (int i = 0; i < count; ++i) record.stops.push_back({100 * i / (count - 1), ReadColor(colors[i]).rgba()});
    return record;
}

QImage RenderThumbnail(const GradientRecord& record, QSize size) {
    QGradient gradient = QRadialGradient(0.5, 0.5, 0.62);
    // QGradient itself stores the type and coordinates of its subclasses, so assigning a linear
    // one replaces the radial default completely.
    if (record.kind == GradientRecord::Kind::kDownwards) gradient = QLinearGradient(0, 0, 0, 1);
    if (record.kind == GradientRecord::Kind::kAcross) gradient = QLinearGradient(0, 0, 1, 0);
    // Coordinates become fractions of the filled rectangle, whatever its size. This has to follow
    // the assignments above, which would overwrite the mode.
    gradient.setCoordinateMode(QGradient::ObjectMode);
    for (const auto& [position, color] : record.stops) gradient.setColorAt(position / 100.0, QColor::fromRgba(color));

    QImage image(size, QImage::Format_ARGB32);
    QPainter(&image).fillRect(image.rect(), gradient);
    return image;
}

// Thumbnails count up from the entry's id in list order, so a gradient inserted in the middle
// shifts the ids after it. The records share one resource, filed under the entry's id itself.
void CompileGradients(const Node& entry, const Sources& /*sources*/, Output& output) {
    Bytes resource;
    int thumbnailID = entry["id"].Int();
    for (const Node& gradient : entry["gradients"].Items()) {
        const GradientRecord record = ReadGradient(gradient);
        record.AppendTo(resource);
        output.Add(kBitmapType, thumbnailID++, EncodeBitmap(RenderThumbnail(record, ReadSize(entry["size"]))));
    }
    output.Add(GradientRecord::kResourceType, entry["id"].Int(), resource);
}

const Kind kGradients("gradients", CompileGradients);

}  // namespace
}  // namespace content
