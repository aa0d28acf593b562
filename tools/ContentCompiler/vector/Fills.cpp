/*
 * Paints a picture onto a device that has no pixels and records each painted area with its colour.
 * CollectFills sets the transform to the target units and lets PaintPicture draw; Qt then calls
 * the collector's drawPolygon, drawPath or drawPixmap. Fills and strokes both end in Add, in
 * painting order, so the list runs from back to front. Pixels cannot be recorded, so they only
 * raise a flag, which becomes an error once painting is done.
 */
#include "tools/ContentCompiler/vector/Fills.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>

#include "tools/ContentCompiler/media/Picture.h"

namespace content {
namespace {

QColor SolidColor(const QBrush& brush) {
    if (!brush.gradient()) return brush.color();
    // Of three stops this takes the second, and of two the last.
    const QGradientStops stops = brush.gradient()->stops();
    return stops[stops.size() / 2].second;
}

QList<QPolygonF> EvenOddContours(const QPainterPath& path) {
    if (path.fillRule() == Qt::OddEvenFill) return path.toSubpathPolygons();
    // On whole units, edges that all but touch do touch, and the overlaps can be worked out reliably.
    QPainterPath flat;
    flat.setFillRule(Qt::WindingFill);
    for (const QPolygonF& contour : path.toSubpathPolygons()) {
        flat.addPolygon(contour.toPolygon());
        flat.closeSubpath();
    }
    // Simplifying merges the overlaps, so the even-odd rule then fills the same area as the
    // winding rule did.
    return flat.simplified().toSubpathPolygons();
}

// Engine and device in one object. It claims all features so that Qt hands over shapes as they are
// instead of emulating anything with pixels; in return it must apply the transform, pen and
// opacity itself.
class FillCollector : public QPaintEngine, public QPaintDevice {
public:
    FillCollector() : QPaintEngine(AllFeatures) {}

    std::vector<Fill> fills;
    bool sawPixels = false;

    QPaintEngine* paintEngine() const override { return const_cast<FillCollector*>(this); }

private:
    using QPaintEngine::drawPolygon;

    // Reports the resolution of an ordinary image, so that sizes given in points come out as they
    // would when painting on a QImage.
    int metric(PaintDeviceMetric which) const override {
        const QImage model(1, 1, QImage::Format_ARGB32);
        if (which == PdmDevicePixelRatioScaled) return qRound(devicePixelRatioFScale());
        return which == PdmDpiX || which == PdmDpiY ? model.logicalDpiX() : 1;
    }
    Type type() const override { return User; }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { sawPixels = true; }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QPainterPath path;
        path.addPolygon(QList<QPointF>(points, points + count));
        // A polyline is open and has no inside, so it gets a stroke but no fill.
        if (mode == PolylineMode) return AddStroke(path);
        path.closeSubpath();
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        drawPath(path);
    }

    void drawPath(const QPainterPath& path) override {
        // The fill goes in before the stroke, which has to lie on top.
        Add(painter()->transform().map(path), painter()->brush());
        AddStroke(path);
    }

    void AddStroke(const QPainterPath& path) {
        QPen pen = painter()->pen();
        if (pen.style() == Qt::NoPen || pen.widthF() <= 0) return;
        // The stroker's tolerances suit pixels, so it works at the final scale.
        const QTransform& transform = painter()->transform();
        // The mean scale: a transform of 20 by 20 has a determinant of 400 and gives 20, so a pen
        // of width 2 is stroked at 40. A scale of 0 flattens everything and could not be divided
        // out again.
        const double scale = std::sqrt(std::abs(transform.determinant()));
        if (scale <= 0) return;
        pen.setWidthF(pen.widthF() * scale);
        const QPainterPath area = QPainterPathStroker(pen).createStroke(QTransform::fromScale(scale, scale).map(path));
        // The left factor applies first: it undoes the scale, then the full transform maps the
        // outline, including any skew or uneven stretch of the pen.
        Add((QTransform::fromScale(1 / scale, 1 / scale) * transform).map(area), pen.brush());
    }

    void Add(const QPainterPath& area, const QBrush& brush) {
        if (brush.style() == Qt::NoBrush) return;
        QColor color = SolidColor(brush);
        // A fill has no opacity of its own, so it goes into the alpha: 128 at half opacity becomes
        // 64.
        color.setAlpha(qRound(color.alpha() * painter()->opacity()));
        if (color.alpha() > 0) fills.push_back({color, EvenOddContours(area)});
    }
};

}  // namespace

std::vector<Fill> CollectFills(const Node& picture, const Sources& sources, const QRectF& box,
                               const QTransform& toUnits) {
    // The inner scope ends the painter before the fills are taken from its device.
    FillCollector collector;
    {
        QPainter painter(&collector);
        painter.setTransform(toUnits);
        PaintPicture(painter, picture, sources, box);
    }
    if (collector.sawPixels) picture.Fail(R"(is made of shapes, so it cannot use images, "opacity", "grey" or "tint")");
    return std::move(collector.fills);
}

}  // namespace content
