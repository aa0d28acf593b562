/*
 * Draws paths, rectangles and images with a QPainter, turning the platform's types into Qt's on
 * each call. A canvas either owns a painter on an image of its own or borrows the caller's, whose
 * state it saves at the start and gives back at the end. A Paint becomes a brush, and for strokes
 * that brush goes into a pen. Saved states are counted, so that the destructor can undo those
 * still open before it returns a borrowed painter.
 */
#include "platform/graphics/Canvas.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cmath>
#include <utility>

#include "platform/graphics/QtConversions.h"

namespace platform {

namespace {

QPointF ToQt(PointF p) {
    return {p.x, p.y};
}

QRectF ToQt(const RectF& r) {
    return {r.x, r.y, r.width, r.height};
}

QRect ToQt(const Rect& r) {
    // An empty rectangle becomes the null QRect, which adds nothing to a clip region.
    return r.IsEmpty() ? QRect() : QRect(r.left, r.top, r.Width(), r.Height());
}

QTransform ToQt(const Transform& t) {
    // Both sides keep the order in which x' = a*x + c*y + tx and y' = b*x + d*y + ty;
    // CurrentTransform reads it back in the same order.
    return {t.a, t.b, t.c, t.d, t.tx, t.ty};
}

QPainterPath ToQt(const Path& path, FillRule rule) {
    QPainterPath result;
    // Must be set for either rule, as a new QPainterPath starts with the odd-even one.
    result.setFillRule(rule == FillRule::kEvenOdd ? Qt::OddEvenFill : Qt::WindingFill);
    for (const auto& [verb, p] : path.Elements()) {
        switch (verb) {
            case Path::Verb::kMove:
                result.moveTo(ToQt(p[0]));
                break;
            case Path::Verb::kLine:
                result.lineTo(ToQt(p[0]));
                break;
            case Path::Verb::kQuad:
                result.quadTo(ToQt(p[0]), ToQt(p[1]));
                break;
            case Path::Verb::kCubic:
                result.cubicTo(ToQt(p[0]), ToQt(p[1]), ToQt(p[2]));
                break;
            case Path::Verb::kClose:
                result.closeSubpath();
                break;
        }
    }
    return result;
}

QBrush BrushOf(Pixel color) {
    // `fromRgba` keeps the alpha; QColor's constructor from the same number would make the color
    // opaque.
    return QColor::fromRgba(color);
}

QBrush BrushOf(const Gradient& gradient) {
    const QLineF axis(ToQt(gradient.start), ToQt(gradient.end));
    // Gradient data lives in the QGradient base, so assigning either kind to it loses nothing. For
    // the radial kind the axis gives the radius: from (0,0) to (3,4) it is 5.
    QGradient shape = QLinearGradient(axis.p1(), axis.p2());
    if (gradient.shape == Gradient::Shape::kRadial) shape = QRadialGradient(axis.p1(), axis.length());
    // A stop at 1.2 goes to 1, since setColorAt ignores positions outside 0 to 1.
    for (const auto& [position, color] : gradient.stops)
        shape.setColorAt(std::clamp(position, 0.0, 1.0), QColor::fromRgba(color));
    QBrush brush(shape);
    brush.setTransform(ToQt(gradient.transform));
    return brush;
}

QBrush BrushOf(const Texture& texture) {
    QBrush brush(ToQImage(texture.image));
    brush.setTransform(ToQt(texture.transform));
    return brush;
}

QBrush ToQt(const Paint& paint) {
    // Each kind that Paint can hold needs a BrushOf overload, or this does not compile.
    return std::visit([](const auto& kind) { return BrushOf(kind); }, paint);
}

QPen PenOf(const Paint& paint, const StrokeStyle& style) {
    // Both tables are indexed by the enum's value, so their order must follow that of the cap and
    // join enums.
    constexpr Qt::PenCapStyle kCaps[] = {Qt::FlatCap, Qt::RoundCap, Qt::SquareCap};
    constexpr Qt::PenJoinStyle kJoins[] = {Qt::SvgMiterJoin, Qt::RoundJoin, Qt::BevelJoin};
    constexpr double kMiterLimit = 10;

    QPen pen(ToQt(paint), style.width, Qt::SolidLine, kCaps[static_cast<int>(style.cap)],
             kJoins[static_cast<int>(style.join)]);
    pen.setMiterLimit(kMiterLimit);
    if (!style.dashes.empty()) {
        // Qt measures dashes in pen widths, and wants them in pairs.
        const double unit = style.width > 0 ? style.width : 1;
        QList<qreal> dashes;
        for (const double length : style.dashes) dashes.append(length / unit);
        // With width 2, dashes of 4, 2, 6 become 2, 1, 3; being odd in number they are written
        // twice, so dash and gap swap roles on the second round. An offset of 4 becomes 2.
        pen.setDashPattern(dashes.size() % 2 ? dashes + dashes : dashes);
        pen.setDashOffset(style.dashOffset / unit);
    }
    return pen;
}

// Qt drops a line without length, where a round or square pen should leave a dot.
bool IsDot(const Path& path) {
    const auto elements = path.Elements();
    // A lone move is no dot, hence more than one element. The comparison lets through kLine and
    // the verbs declared before it, so it depends on the order of Path::Verb.
    return elements.size() > 1 && std::ranges::all_of(elements, [&](const Path::Element& element) {
               return element.verb <= Path::Verb::kLine && element.points[0] == elements[0].points[0];
           });
}

// A painter needs some pixel to draw on.
std::unique_ptr<QImage> Paintable(QImage image) {
    // Drawing on a null image thus goes to a spare pixel, and the drawing methods need no check
    // for it.
    return std::make_unique<QImage>(image.isNull() ? QImage(1, 1, QImage::Format_RGB32) : std::move(image));
}

}  // namespace

Canvas::Canvas(std::unique_ptr<QImage> image)
    : mImage(std::move(image)), mOwnPainter(std::make_unique<QPainter>(mImage.get())), mPainter(mOwnPainter.get()) {
    mPainter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
}

Canvas::Canvas(PixelView pixels) : Canvas(Paintable(WrapPixels(pixels, QImage::Format_ARGB32_Premultiplied))) {}

Canvas Canvas::OverGray(std::uint8_t* pixels, Size size, int rowBytes) {
    // The image uses the caller's memory without copying it, so `pixels` must outlive the canvas.
    return Canvas(Paintable(QImage(pixels, size.width, size.height, rowBytes, QImage::Format_Grayscale8)));
}

Canvas::Canvas(QPainter& painter) : mPainter(&painter) {
    // Matched by the restore in the destructor, so that the owner gets the painter back with its
    // hints, clip and transform as they were.
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
}

// The image and the painter stay where they are on the heap, so the painter's pointer to its image
// holds. The source is left with no painter and no saved states, and its destructor does nothing.
Canvas::Canvas(Canvas&& other) noexcept
    : mImage(std::move(other.mImage)),
      mOwnPainter(std::move(other.mOwnPainter)),
      mPainter(std::exchange(other.mPainter, nullptr)),
      mSavedStates(std::exchange(other.mSavedStates, 0)) {}

Canvas::~Canvas() {
    while (mSavedStates > 0) Restore();
    // Comes after the canvas's own states, because a painter restores the last saved first. An
    // owned painter just ends.
    if (mPainter && !mOwnPainter) mPainter->restore();
}

void Canvas::Save() {
    mPainter->save();
    ++mSavedStates;
}

void Canvas::Restore() {
    // An extra Restore must not take away a state that the owner of a borrowed painter saved.
    if (mSavedStates == 0) return;
    mPainter->restore();
    --mSavedStates;
}

void Canvas::SetAntialias(bool on) {
    mPainter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing, on);
}

void Canvas::SetSmoothImages(bool on) {
    mPainter->setRenderHint(QPainter::SmoothPixmapTransform, on);
}

void Canvas::SetOpacity(double opacity) {
    // Replaces the opacity set before; it does not multiply with it.
    mPainter->setOpacity(opacity);
}

void Canvas::Translate(double dx, double dy) {
    mPainter->translate(dx, dy);
}

void Canvas::Scale(double sx, double sy) {
    mPainter->scale(sx, sy);
}

void Canvas::Rotate(double radians) {
    mPainter->rotate(qRadiansToDegrees(radians));
}

void Canvas::Concat(const Transform& transform) {
    // `true` combines with the current transform instead of replacing it; points go through the
    // new one first.
    mPainter->setTransform(ToQt(transform), true);
}

Transform Canvas::CurrentTransform() const {
    const QTransform& t = mPainter->transform();
    return {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()};
}

void Canvas::ClipToRect(const Rect& rect) {
    ClipToRects({&rect, 1});
}

void Canvas::ClipToRects(std::span<const Rect> rects) {
    QRegion region;
    // Joined before clipping: intersecting the clip with two separate rectangles one after the
    // other would leave nothing.
    for (const Rect& rect : rects) region += ToQt(rect);
    mPainter->setClipRegion(region, Qt::IntersectClip);
}

void Canvas::ClipToPath(const Path& path, FillRule rule) {
    mPainter->setClipPath(ToQt(path, rule), Qt::IntersectClip);
}

void Canvas::Fill(const Path& path, const Paint& paint, FillRule rule) {
    mPainter->fillPath(ToQt(path, rule), ToQt(paint));
}

void Canvas::Stroke(const Path& path, const Paint& paint, const StrokeStyle& style) {
    if (!IsDot(path)) return mPainter->strokePath(ToQt(path, FillRule::kNonZero), PenOf(paint, style));

    const PointF center = path.Elements()[0].points[0];
    // All points coincide, so the first is the center: at (5,5) with width 4 the box runs from 3
    // to 7. A flat cap draws nothing, as a line without length has no area.
    const RectF dot{center.x - style.width / 2, center.y - style.width / 2, style.width, style.width};
    if (style.cap == LineCap::kRound) Fill(Path().AddOval(dot), paint);
    if (style.cap == LineCap::kSquare) FillRect(dot, paint);
}

void Canvas::FillRect(const RectF& rect, const Paint& paint) {
    mPainter->fillRect(ToQt(rect), ToQt(paint));
}

void Canvas::StrokeLine(PointF from, PointF to, const Paint& paint, const StrokeStyle& style) {
    Stroke(Path().MoveTo(from).LineTo(to), paint, style);
}

void Canvas::DrawImage(const ImageView& image, const RectF& placed) {
    if (image.pixels.IsEmpty()) return;
    QImage picture = ToQImage(image);
    // A borrowed painter gets the picture at full size.
    if (mImage && mPainter->testRenderHint(QPainter::SmoothPixmapTransform)) {
        // The painter reads only four source pixels for each one drawn, which is too few for a large reduction.
        const QSize drawn = mPainter->transform().mapRect(ToQt(placed)).size().toSize().expandedTo({1, 1});
        // A picture of 1000 by 800 drawn at 300 by 200 device pixels is averaged down first; at
        // 600 by 200 it is not, as both sides must shrink to less than half.
        if (drawn.width() * 2 < picture.width() && drawn.height() * 2 < picture.height())
            picture = picture.scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // The target is the same with or without the reduction, which changes only the pixels read.
    mPainter->drawImage(ToQt(placed), picture);
}

}  // namespace platform
