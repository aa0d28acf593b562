/*
 * Paints a picture, described by a manifest node, with any QPainter. PaintPicture applies inset,
 * scale and rotation, then PaintContents draws the parts in a fixed order and calls PaintPicture
 * again for each layer. Opacity, grey and tint take a detour through PaintAsGroup, which needs a
 * separate image. RenderPicture wraps this for a plain image, and the Read functions turn nodes
 * into colours, sizes, points and rectangles, failing with the path of the node.
 */
#include "tools/ContentCompiler/media/Picture.h"

#include <QFontInfo>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <map>

#include "tools/ContentCompiler/manifest/Expression.h"

namespace content {
namespace {

constexpr int kLargestSide = 4096;
// Text is outlined at this size and scaled, so that no hinting distorts it.
constexpr int kOutlineFontSize = 128;
constexpr double kLineSpacing = 1.15;
constexpr double kDefaultTextHeight = 0.75;  // of the room for one line

// Exactly two numbers, or the node fails.
QPointF ReadPair(const Node& pair) {
    const std::vector<double> numbers = pair.Numbers(2);
    return {numbers[0], numbers[1]};
}

QImage ClearImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it must be cleared before anything is blended onto
    // it.
    image.fill(Qt::transparent);
    return image;
}

// One colour gives a plain brush; several give a gradient from top to bottom with even steps, so
// three colours sit at 0, 0.5 and 1.
QBrush ReadFill(const Node& fill, const QRectF& box) {
    if (!fill) return Qt::NoBrush;
    const std::vector<Node> stops = fill.Items();
    // Also keeps the division below from dividing by 1 - 1 = 0.
    if (stops.size() == 1) return ReadColor(stops.front());
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    for (std::size_t i = 0; i < stops.size(); ++i) {
        gradient.setColorAt(static_cast<double>(i) / static_cast<double>(stops.size() - 1), ReadColor(stops[i]));
    }
    return gradient;
}

void PaintBox(QPainter& painter, const Node& picture, const QRectF& box) {
    // The width is asked for only when there is a stroke, so "strokeWidth" by itself can be
    // reported by KeyCheck as a key without effect.
    const double width = picture["stroke"] ? picture["strokeWidth"].Number(2) : 0;
    // A stroke lies half on each side of its path. Moving the path in by half the width keeps it
    // inside the box: a stroke of 4 on a box 100 wide runs along a path 96 wide.
    const QRectF inner = box.adjusted(width / 2, width / 2, -width / 2, -width / 2);
    // "radius" is that of the outer edge: 10 with a stroke of 4 gives the path 8. The inner max
    // keeps the upper limit from falling below 0, which std::clamp does not allow.
    const double radius = std::clamp(picture["radius"].Number(0) - width / 2, 0.0,
                                     std::max(0.0, std::min(inner.width(), inner.height()) / 2));
    QPainterPath path;
    path.addRoundedRect(inner, radius, radius);
    // A gradient spans the full box, so its colours do not shift with the width of the stroke.
    painter.fillPath(path, ReadFill(picture["fill"], box));
    if (width > 0) painter.strokePath(path, QPen(ReadColor(picture["stroke"]), width));
}

// Accepts a whole document, the name of an .svg file, or a fragment of elements that is wrapped in
// an <svg> here. Only the text of a file has its placeholders filled in, from "params".
QByteArray SvgDocument(const Node& picture, const Sources& sources, QSizeF size) {
    QString text;
    // A list is joined line by line, which lets a manifest spread long SVG over several texts.
    for (const Node& line : picture["svg"].Items()) text += line.Text() + '\n';
    text = text.trimmed();
    if (text.endsWith(".svg")) {
        text = Interpolate(sources.Read(text), picture["params"].Json().toObject()).toString();
        RequireNoPlaceholder(text);
    }
    if (text.contains("<svg")) return text.toUtf8();
    if (!text.isEmpty() && !text.startsWith('<')) picture["svg"].Fail("must be SVG or the name of an .svg file");
    // A fragment without a "viewBox" is drawn in the units of the box itself, from 0, 0.
    const QPointF extent = picture["viewBox"] ? ReadPair(picture["viewBox"]) : QPointF(size.width(), size.height());
    // The fragment goes in last, so that something like "%1" inside it is not replaced.
    return QString(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %1 %2">%3</svg>)")
        .arg(extent.x())
        .arg(extent.y())
        .arg(text)
        .toUtf8();
}

// `source` serves only to give the error its path.
void PaintSvg(QPainter& painter, const Node& source, const QByteArray& document, const QRectF& box) {
    QSvgRenderer renderer(document);
    if (!renderer.isValid()) source.Fail("is not valid SVG");
    // Fits the drawing into the box without distortion and centres it: 100 by 50 in a box of 40 by
    // 40 becomes 40 by 20, with 10 free above and below.
    QRectF fitted({}, renderer.viewBoxF().size().scaled(box.size(), Qt::KeepAspectRatio));
    fitted.moveCenter(box.center());
    renderer.render(&painter, fitted);
}

QFont ReadFont(const Node& picture) {
    QFont font(picture["font"].Text("Andika"));
    font.setPixelSize(kOutlineFontSize);
    font.setBold(picture["bold"].Bool(true));
    font.setHintingPreference(QFont::PreferNoHinting);
    // Qt silently puts another font in place of one it lacks, so the family that it found is
    // compared. A longer name that begins with the wanted one is accepted.
    if (!QFontInfo(font).family().startsWith(font.family())) {
        throw ContentError("the font " + font.family() + " is not installed");
    }
    return font;
}

// Lays the lines out at kOutlineFontSize around y = 0, then scales and moves the whole path into
// the box. Line breaks come only from the text itself; a line that is too long makes all of them
// smaller.
void PaintText(QPainter& painter, const Node& picture, const QRectF& box) {
    const QFont font = ReadFont(picture);
    const QFontMetricsF metrics(font);
    const QStringList lines = picture["text"].Text().split('\n');
    const auto lineCount = static_cast<double>(lines.size());
    const double outline = picture["outline"] ? picture["outlineWidth"].Number(2) : 0;
    // The outline sticks out on both sides, so its width is taken off twice.
    const double room = box.width() - 2 * outline;

    // Without "fontSize", two lines in a box 100 high get 100 / 2 * 0.75 = 37.5 pixels, a scale of
    // about 0.29.
    double scale = picture["fontSize"].Number(box.height() / lineCount * kDefaultTextHeight) / kOutlineFontSize;
    // The widest line decides, even against a given "fontSize". The max avoids dividing by the
    // zero width of an empty line.
    for (const QString& line : lines) scale = std::min(scale, room / std::max(1.0, metrics.horizontalAdvance(line)));

    const QString align = picture["align"].Text("center");
    const double slackBefore = align == "left" ? 0 : align == "right" ? 1 : 0.5;
    const double pitch = kOutlineFontSize * kLineSpacing;
    // Centres the block from the top of the first line's capitals to the last baseline. A single
    // line gets half the cap height; with two, the baselines lie half a pitch above and below
    // that.
    double baseline = (metrics.capHeight() - pitch * (lineCount - 1)) / 2;
    QPainterPath path;
    // Glyph contours that overlap would otherwise cut holes into each other.
    path.setFillRule(Qt::WindingFill);
    for (const QString& line : lines) {
        // Coordinates are unscaled here, so the room is divided by the scale to match the line's
        // width.
        path.addText((room / scale - metrics.horizontalAdvance(line)) * slackBefore, baseline, font, line);
        baseline += pitch;
    }
    // The scale is applied to the points first, the translation after it.
    path = QTransform::fromTranslate(box.left() + outline, box.center().y()).scale(scale, scale).map(path);

    if (outline > 0) {
        // The pen is twice the outline wide, because the fill painted next covers its inner half.
        painter.strokePath(
            path, QPen(ReadColor(picture["outline"]), 2 * outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    painter.fillPath(path, ReadColor(picture["color"] ? picture["color"] : Node("ink")));
}

// The order is the stacking order: the box lies at the bottom, the layers on top, and later layers
// cover earlier ones.
void PaintContents(QPainter& painter, const Node& picture, const Sources& sources, const QRectF& box) {
    if (picture["fill"] || picture["stroke"]) PaintBox(painter, picture, box);
    if (const Node svg = picture["svg"]) PaintSvg(painter, svg, SvgDocument(picture, sources, box.size()), box);
    if (const Node emoji = picture["emoji"]) PaintSvg(painter, emoji, sources.Emoji(emoji.Text()), box);
    if (const Node flag = picture["flag"]) PaintSvg(painter, flag, sources.Flag(flag.Text()), box);
    if (picture["text"]) PaintText(painter, picture, box);
    // A layer's place is relative to this box, after the inset.
    for (const Node& layer : picture["layers"].Items()) PaintPicture(painter, layer, sources, LayerBox(layer, box));
}

void MakeGrey(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        // The pixels are premultiplied. The grey is a weighted mean of the channels, so it does
        // not exceed the alpha and the pixel stays valid.
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
            pixel = qRgba(qGray(pixel), qGray(pixel), qGray(pixel), qAlpha(pixel));
        }
    }
}

// These effects apply to the finished group, not to each of its overlapping shapes.
void PaintAsGroup(QPainter& painter, const Node& picture, const Sources& sources, const QRectF& box) {
    // As large as the whole device, so that the copied transform puts everything where it would
    // have landed directly.
    QImage group = ClearImage({painter.device()->width(), painter.device()->height()});
    {
        QPainter inner(&group);
        inner.setRenderHints(painter.renderHints());
        inner.setTransform(painter.transform());
        PaintContents(inner, picture, sources, box);
        if (picture["tint"]) {
            inner.resetTransform();
            // Keeps the shape of what was painted and replaces its colours. The transform was
            // reset so that the rectangle covers the whole image.
            inner.setCompositionMode(QPainter::CompositionMode_SourceIn);
            inner.fillRect(group.rect(), ReadColor(picture["tint"]));
        }
    }
    // Runs after the inner painter has ended, and after the tint, which therefore turns grey as
    // well.
    if (picture["grey"].Bool()) MakeGrey(group);
    // The group already has the transform in it, and a second time would move it twice.
    // PaintPicture restores the painter's state afterwards.
    painter.resetTransform();
    // Nested opacities multiply, because an inner group is already faded inside the outer one: 0.5
    // within 0.5 shows as 0.25.
    painter.setOpacity(picture["opacity"].Number(1));
    painter.drawImage(0, 0, group);
}

}  // namespace

// Without "size" the box runs from "at" to the parent's lower right corner: [10, 20] in a parent
// of 100 by 80 leaves 90 by 60.
QRectF LayerBox(const Node& layer, const QRectF& parent) {
    const QPointF at = layer["at"] ? ReadPair(layer["at"]) : QPointF();
    QRectF box(parent.topLeft() + at, parent.bottomRight());
    if (layer["size"]) {
        const QPointF size = ReadPair(layer["size"]);
        box.setSize({size.x(), size.y()});
    }
    // Comes after the size is known, and overrides the position from "at".
    if (layer["center"]) box.moveCenter(parent.topLeft() + ReadPair(layer["center"]));
    return box;
}

void PaintPicture(QPainter& painter, const Node& picture, const Sources& sources, const QRectF& outer) {
    if (!picture.IsObject()) picture.Fail("must be a picture");
    const double inset = picture["inset"].Number(0);
    const QRectF box = outer.adjusted(inset, inset, -inset, -inset);
    const Node scale = picture["scale"];
    // A single number scales both directions; a pair scales them apart, and a negative factor
    // mirrors.
    const QPointF factors = scale.IsList() ? ReadPair(scale) : QPointF(scale.Number(1), scale.Number(1));

    painter.save();
    // Also undoes the transform when painting throws.
    const ScopeExit restore([&] { painter.restore(); });
    // Moves the centre to the origin and back, so that the picture turns and grows around its own
    // middle. Points are scaled first and rotated second.
    painter.translate(box.center());
    painter.rotate(picture["rotate"].Number(0));
    painter.scale(factors.x(), factors.y());
    painter.translate(-box.center());
    // A group costs an image the size of the device, and a surface that takes only shapes refuses
    // it, so it is made only when an effect asks for it.
    if (picture["opacity"].Number(1) < 1 || picture["grey"].Bool() || picture["tint"]) {
        PaintAsGroup(painter, picture, sources, box);
    } else {
        PaintContents(painter, picture, sources, box);
    }
}

QImage RenderPicture(const Node& picture, const Sources& sources, QSize fallback) {
    // The picture's own size wins over the fallback. With neither, ReadSize fails.
    QImage image = ClearImage(picture["size"] || fallback.isEmpty() ? ReadSize(picture["size"]) : fallback);
    {
        // The painter must be finished before the image is converted, hence the inner scope.
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        PaintPicture(painter, picture, sources, image.rect());
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

// These are the keys that PaintContents draws; a new kind of content has to be added in both
// places.
bool PaintsSomething(const Node& picture) {
    return std::ranges::any_of(std::array{"fill", "stroke", "svg", "emoji", "flag", "text", "layers"},
                               [&](const char* key) { return static_cast<bool>(picture[key]); });
}

// House names come first, then whatever QColor knows. Eight digits are read with the alpha last,
// so "#11223380" reaches Qt as "#80112233".
QColor ReadColor(const Node& color) {
    static const std::map<QString, QRgb> kHouseColors{{"night", 0x2B2550}, {"tray", 0x3D3570},   {"key", 0xFFF6E3},
                                                      {"lip", 0xC9B99A},   {"chosen", 0xFFC93C}, {"ink", 0x2B2550}};
    QString name = color.Text();
    // QColor takes a bare QRgb as opaque, so the table needs no alpha.
    if (const auto house = kHouseColors.find(name); house != kHouseColors.end()) return house->second;
    // Qt wants the alpha first.
    if (name.startsWith('#') && name.size() == 9) name = '#' + name.right(2) + name.mid(1, 6);
    const QColor result(name == "none" ? QString("transparent") : name);
    if (!result.isValid()) color.Fail("is not a colour: " + color.Text());
    return result;
}

// Both sides are rounded and must lie between 1 and kLargestSide, so the result is never empty.
QSize ReadSize(const Node& size) {
    const std::vector<Node> sides = size.Items();
    if (sides.size() != 2) size.Fail("must be [width, height]");
    return {sides[0].IntIn(1, kLargestSide), sides[1].IntIn(1, kLargestSide)};
}

Point ReadPoint(const Node& point) {
    // An absent point means 0, 0, while a present one must have two numbers.
    if (!point) return {};
    const QPoint rounded = ReadPair(point).toPoint();
    return {rounded.x(), rounded.y()};
}

// The list is x, y, width and height, each rounded by itself.
Rect ReadRect(const Node& rect) {
    const std::vector<double> n = rect.Numbers(4);
    return Rect::At({qRound(n[0]), qRound(n[1])}, {qRound(n[2]), qRound(n[3])});
}

}  // namespace content
