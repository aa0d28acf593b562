/*
 * Paints each picture onto a paint device that records filled outlines, and wraps the result as
 * one frame of a Flash movie. QPainter calls the recorder with paths and polygons; these become
 * closed outlines of straight edges, each fill with a colour table of its own. EncodeFlash defines
 * each shape, places it and shows the frame, then writes the whole movie out.
 */
#include "tools/ContentCompiler/media/Flash.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include "Gravix/flash/movieData.h"
#include "Gravix/flash/streams/mstream.h"
#include "Gravix/flash/tags/controlTags.h"
#include "Gravix/flash/tags/drawingTags.h"
#include "tools/ContentCompiler/manifest/ContentError.h"
#include "tools/ContentCompiler/media/Picture.h"

namespace content {
namespace {

constexpr int kVersion = 4;
constexpr int kFramesPerSecond = 12;
// Curves are cut into lines at this scale, so that they stay round when a sticker is enlarged.
constexpr int kDetail = 5;
constexpr int kResolution = 96;

// The point is still enlarged by kDetail, which is divided out here: 10 stands for 2 pixels.
// Rounding to whole twips comes last.
swf::point ToTwips(QPointF point) {
    const QPoint twips = (point * swf::kTwipsPerPixel / kDetail).toPoint();
    return {twips.x(), twips.y()};
}

// A surface that keeps what is painted on it as one Flash shape.
class ShapeRecorder : public QPaintDevice, private QPaintEngine {
public:
    // Claiming all features makes QPainter pass on transforms, brushes and opacity without
    // emulating them, so Fill has to apply them itself.
    explicit ShapeRecorder(QSize size) : QPaintEngine(AllFeatures), mSize(size) {}

    // One object is both device and engine. Qt declares this method const but wants an engine it
    // can change.
    QPaintEngine* paintEngine() const override { return const_cast<ShapeRecorder*>(this); }
    const swf::shape& GetShape() const { return mShape; }

private:
    int metric(PaintDeviceMetric metric) const override {
        if (metric == PdmWidth) return mSize.width();
        if (metric == PdmHeight) return mSize.height();
        if (metric == PdmDevicePixelRatio) return 1;
        // The base class works the scaled ratio out from the plain ratio given above.
        return metric == PdmDevicePixelRatioScaled ? QPaintDevice::metric(metric) : kResolution;
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    // Nothing to keep: drawing reads pen, brush, transform and opacity from the painter at the
    // time.
    void updateState(const QPaintEngineState&) override {}
    // Images arrive here as well, among them the group image that PaintAsGroup draws for
    // "opacity", "grey" and "tint".
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {
        throw ContentError("a Flash picture can only have solid shapes");
    }

    void drawPath(const QPainterPath& path) override {
        const QPen& pen = painter()->pen();
        Fill(path, painter()->brush());
        // Only fills are recorded, so a stroke is turned into the outline of its own area and
        // filled after the inside, on top of it.
        if (pen.style() != Qt::NoPen) Fill(QPainterPathStroker(pen).createStroke(path), pen.brush());
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QPainterPath path;
        path.addPolygon(QList<QPointF>(points, points + count));
        // An open line must not gain an edge from its end back to its start.
        if (mode != PolylineMode) path.closeSubpath();
        drawPath(path);
    }

    void Fill(const QPainterPath& path, const QBrush& brush) {
        if (brush.style() == Qt::NoBrush) return;
        QColor color = brush.gradient() ? brush.gradient()->stops().front().second : brush.color();
        // The painter's opacity has to go into the colour: an alpha of 0.5 under an opacity of 0.5
        // gives 0.25.
        color.setAlphaF(color.alphaF() * static_cast<float>(painter()->opacity()));
        // Each fill has a table of its own, which lays it over the ones before.
        swf::styleChange layer;
        layer.newStyles.emplace().fills.emplace_back().color = swf::color::fromPixel(color.rgba());
        mShape.records.emplace_back(std::move(layer));

        // Points go through the painter's transform first and the enlargement second. Flattening
        // after that cuts curves into more, finer lines.
        const QTransform enlarged = painter()->transform() * QTransform::fromScale(kDetail, kDetail);
        // simplified() resolves overlaps and crossings, so that each edge left is a true border of
        // the filled area.
        for (const QPolygonF& outline : enlarged.map(path).simplified().toSubpathPolygons()) AddOutline(outline);
    }

    void AddOutline(const QPolygonF& outline) {
        // Starting at the last corner draws the closing edge first: corners A, B, C give the edges
        // CA, AB and BC. If the polygon repeats its first corner at the end, that first edge has
        // no length and is skipped. The outline must have at least one corner.
        swf::point at = ToTwips(outline.back());
        swf::styleChange start;
        start.moveTo = at;
        // Styles count from 1, and the table that Fill has just added holds a single one.
        start.fillStyle0 = 1;
        mShape.records.emplace_back(std::move(start));
        for (const QPointF corner : outline) {
            const swf::point next = ToTwips(corner);
            // Edges are differences between rounded points, so rounding errors do not add up along
            // the outline.
            if (next != at) mShape.records.emplace_back(swf::straightEdge{{next.x - at.x, next.y - at.y}});
            at = next;
        }
    }

    QSize mSize;
    swf::shape mShape;
};

swf::shape RecordShape(const Node& picture, QSize size, const Sources& sources) {
    // Declared before the painter, and so destroyed after it, as a paint device must outlive its
    // painter.
    ShapeRecorder recorder(size);
    QPainter painter(&recorder);
    PaintPicture(painter, picture, sources, QRectF(QPointF(), size));
    return recorder.GetShape();
}

}  // namespace

Bytes EncodeFlash(const std::vector<Node>& frames, QSize size, const Sources& sources) {
    swf::movieData movie;
    movie.version = kVersion;
    movie.frameRect = {0, 0, size.width() * swf::kTwipsPerPixel, size.height() * swf::kTwipsPerPixel};
    movie.frameRate = kFramesPerSecond * swf::kFixedOne;
    movie.frameCount = 0;
    for (const Node& picture : frames) {
        // This kind of shape tag has colours with alpha.
        auto shape = std::make_unique<swf::tagDefineShape>(swf::tagCode::kDefineShape3);
        auto place = std::make_unique<swf::tagPlaceObject>();
        // All pictures share depth 1. The first is placed there, and each later one replaces the
        // one before, so that they do not pile up.
        place->move = movie.frameCount > 0;
        // The frame count doubles as the character id, giving 1, 2, 3 and so on; shape and
        // placement must agree on it.
        place->characterId = shape->id = ++movie.frameCount;
        place->depth = 1;
        place->matrix = swf::matrix{};
        shape->bounds = movie.frameRect;
        shape->shape = RecordShape(picture, size, sources);
        // The order matters to a player: a shape is defined before it is placed, and placed before
        // the frame is shown.
        movie.attach(std::move(shape));
        movie.attach(std::move(place));
        movie.attach(std::make_unique<swf::tag>(swf::tagCode::kShowFrame));
    }
    movie.attach(std::make_unique<swf::tag>(swf::tagCode::kEnd));

    swf::mstream out;
    if (movie.write(out) != kNoError) throw ContentError("cannot be written as a Flash movie");
    return out.detachBuffer();
}

}  // namespace content
