/*
 * Writes pictures as Flash movies and draws sample frames from finished ones. EncodeSticker places
 * one picture in a single frame; EncodeToon builds a tree of Parts once and places it anew at each
 * moment of the loop. Both go through MovieBuilder, which expects the layers of a frame, then
 * ShowFrame, and Finish once at the end. Coordinates are in twips from the moment the fills are
 * collected. FilmStrip goes the other way: it reads a movie, plays it and paints several poses
 * side by side.
 */
#include "tools/ContentCompiler/vector/FlashMovies.h"

#include "Gravix/flash/movieData.h"
#include "Gravix/flash/player/player.h"
#include "Gravix/flash/rendering/swfRenderingContext.h"
#include "Gravix/flash/streams/mstream.h"
#include "Gravix/flash/tags/controlTags.h"
#include "Gravix/flash/tags/drawingTags.h"
#include "Gravix/flash/writer/engineSound.h"
#include "tools/ContentCompiler/media/Picture.h"
#include "tools/ContentCompiler/media/Sound.h"
#include "tools/ContentCompiler/vector/Motion.h"

namespace content {
namespace {

constexpr int kVersion = 3;
constexpr int kFramesPerSecond = 15;
constexpr int kDefaultFrames = 30;
constexpr int kMostFrames = 300;
constexpr QSize kStickerSize(120, 120);
constexpr QSize kToonSize(150, 150);
// A toon's parts are laid out in an emoji's own units, with room around them to move in.
constexpr QRectF kPartBox(0, 0, 32, 32);
// Leaves 4 units free on each side of kPartBox.
constexpr QRectF kStage(-4, -4, 40, 40);
// An edge has 17 bits.
constexpr int kFarthestTwip = 0x7FFF;

void AddContour(swf::shape& shape, QRect& bounds, const QPolygon& contour) {
    // Fewer than three points enclose no area.
    if (contour.size() < 3) return;
    bounds |= contour.boundingRect();
    // Starting at the last point makes the first edge close the contour. If the contour already
    // repeats its first point at the end, that edge has no length and is skipped.
    QPoint at = contour.back();
    shape.records.push_back(swf::styleChange{.moveTo = swf::point{at.x(), at.y()}, .fillStyle0 = 1});
    for (const QPoint next : contour) {
        if (std::max(std::abs(next.x()), std::abs(next.y())) > kFarthestTwip)
            throw ContentError("a shape is too large");
        if (next != at) shape.records.push_back(swf::straightEdge{{next.x() - at.x(), next.y() - at.y()}});
        at = next;
    }
}

// Each fill has a style table of its own: only that makes it a layer above the ones before.
std::unique_ptr<swf::tagDefineShape> MakeShape(const std::vector<Fill>& fills) {
    // This kind of shape stores colours with alpha, and it is the newest that version 3 knows.
    auto definition = std::make_unique<swf::tagDefineShape>(swf::tagCode::kDefineShape3);
    swf::shape& shape = definition->shape;
    QRect bounds;
    for (const Fill& fill : fills) {
        const swf::styleTables styles{{{.color = swf::color::fromPixel(fill.color.rgba())}}, {}};
        // The first table belongs to the shape itself, and later ones arrive in a style change.
        // Style 1 in AddContour thus means the current fill's colour.
        if (shape.styles.fillStyles.empty())
            shape.styles = styles;
        else
            shape.records.push_back(swf::styleChange{.newStyles = styles});
        for (const QPolygonF& contour : fill.contours) AddContour(shape, bounds, contour.toPolygon());
    }
    definition->bounds = {bounds.left(), bounds.top(), bounds.right(), bounds.bottom()};
    return definition;
}

// Builds a movie frame by frame. Shapes and sounds draw their ids from one counter, since they
// share one set of ids in the file. Depths restart at 1 in each frame, so a layer is recognised
// only by its position in the order of Place calls.
class MovieBuilder {
public:
    explicit MovieBuilder(QSize size) {
        mMovie.version = kVersion;
        mMovie.frameRect = {0, 0, size.width() * swf::kTwipsPerPixel, size.height() * swf::kTwipsPerPixel};
        mMovie.frameRate = kFramesPerSecond * swf::kFixedOne;
    }

    // Each frame places the same layers in the same order.
    void Place(const std::vector<Fill>& fills, const QTransform& t = {}, double opacity = 1) {
        const auto fixed = [](double value) { return qRound(value * swf::kFixedOne); };
        auto placed = std::make_unique<swf::tagPlaceObject>();
        placed->depth = ++mDepth;
        // From the second frame on, the depth is already occupied, so the tag changes what is
        // there instead of adding to it.
        placed->move = mMovie.frameCount > 0;
        // Define may attach a new shape, which must come before the placement that uses it. The id
        // is written only if this depth showed another one before; ids start at 1, so the first
        // frame always writes it.
        if (const int id = Define(fills); std::exchange(mShown[mDepth], id) != id) placed->characterId = id;
        placed->matrix = {fixed(t.m11()), fixed(t.m12()), fixed(t.m21()),
                          fixed(t.m22()), qRound(t.dx()), qRound(t.dy())};
        // Only the last multiplier, alpha, is changed; the colours stay as they are.
        placed->cxform.emplace().multiply.back() = static_cast<std::int16_t>(qRound(opacity * swf::cxform::kOne));
        mMovie.attach(std::move(placed));
    }

    void StartSound(const Node& recipe) {
        auto definition = std::make_unique<swf::tagDefineSound>();
        swf::soundReference start;
        if (swf::convertEngineSound(EncodeSound(RenderSound(recipe)), *definition, start))
            recipe.Fail("cannot be stored");
        start.soundId = definition->id = ++mLastId;
        // The movie loops and reaches this tag again, so a sound that is still playing is not
        // started a second time.
        start.flags |= swf::soundReference::kNoMultiple;
        mMovie.attach(std::move(definition));
        mMovie.attach(std::make_unique<swf::tagStartSound>(start));
    }

    void ShowFrame() {
        mMovie.attach(std::make_unique<swf::tagShowFrame>());
        // The count must rise after the frame's placements, because Place uses it to recognise the
        // first frame.
        ++mMovie.frameCount;
        mDepth = 0;
    }

    Bytes Finish() {
        mMovie.attach(std::make_unique<swf::tag>(swf::tagCode::kEnd));
        swf::mstream out;
        if (mMovie.write(out) != kNoError) throw ContentError("the movie cannot be written");
        return out.detachBuffer();
    }

private:
    // Returns the id of an equal shape if there is one, so a layer that only moves is stored once
    // and a bent one only when its outline differs. The pointers stay good because attaching moves
    // the ownership, not the tag.
    int Define(const std::vector<Fill>& fills) {
        std::unique_ptr<swf::tagDefineShape> definition = MakeShape(fills);
        for (const swf::tagDefineShape* known : mShapes)
            if (known->shape == definition->shape) return known->id;
        definition->id = ++mLastId;
        mShapes.push_back(definition.get());
        mMovie.attach(std::move(definition));
        return mLastId;
    }

    swf::movieData mMovie;
    std::vector<const swf::tagDefineShape*> mShapes;
    std::map<int, int> mShown;  // The character at each depth.
    int mLastId = 0;
    int mDepth = 0;
};

// A part carries its own parts along, and lies behind them.
class Part {
public:
    Part(const Node& description, const Sources& sources, const QTransform& toTwips)
        : mDescription(description), mToTwips(toTwips), mBox(LayerBox(description, kPartBox)) {
        // A part that paints nothing merely groups its inner parts.
        if (PaintsSomething(description)) mFills = CollectFills(description, sources, mBox, toTwips);
        for (const Node& part : description["parts"].Items()) mParts.emplace_back(part, sources, toTwips);
    }

    void Place(MovieBuilder& movie, double moment, const QTransform& outer, double outerOpacity) const {
        const Pose pose(mDescription, moment, mBox.center());
        // The part's own pose applies first, then that of the part around it, so inner parts
        // follow outer ones.
        const QTransform transform = pose.Transform() * outer;
        const double opacity = pose.Opacity() * outerOpacity;
        // Whether a part has fills is settled in the constructor, so each part keeps its depth in
        // all frames, even at opacity 0. The fills are already in twips, so the matrix first leads
        // back to the part's units; for a part at rest the two conversions cancel out.
        if (!mFills.empty())
            movie.Place(Bent(mFills, mDescription["bends"], moment, mToTwips), mToTwips.inverted() * transform,
                        opacity);
        for (const Part& part : mParts) part.Place(movie, moment, transform, opacity);
    }

private:
    Node mDescription;
    QTransform mToTwips;
    QRectF mBox;
    std::vector<Fill> mFills;
    std::vector<Part> mParts;
};

}  // namespace

Bytes EncodeSticker(const Node& picture, const Sources& sources) {
    const QSize size = picture["size"] ? ReadSize(picture["size"]) : kStickerSize;
    MovieBuilder movie(size);
    // The picture is laid out in pixels and scaled to twips here, so the placement needs no
    // matrix.
    movie.Place(CollectFills(picture, sources, QRectF({}, size),
                             QTransform::fromScale(swf::kTwipsPerPixel, swf::kTwipsPerPixel)));
    movie.ShowFrame();
    return movie.Finish();
}

Bytes EncodeToon(const Node& toon, const Sources& sources) {
    const double scale = kToonSize.width() * swf::kTwipsPerPixel / kStage.width();
    // The shift applies before the scale. With 20 twips to a pixel the scale is 150 * 20 / 40 =
    // 75, and the corner (0, 0) of an emoji lands at (300, 300).
    const QTransform toTwips = QTransform::fromScale(scale, scale).translate(-kStage.x(), -kStage.y());
    const Part whole(toon, sources, toTwips);
    // At least two frames, because the sound starts in the second.
    const int frames = toon["frames"] ? toon["frames"].IntIn(2, kMostFrames) : kDefaultFrames;
    MovieBuilder movie(kToonSize);
    for (int frame = 0; frame < frames; ++frame) {
        // The moment runs from 0 to just below 1: 30 frames end at 29/30, and the next step is the
        // start of the loop again.
        whole.Place(movie, 1.0 * frame / frames, toTwips, 1);
        // Not in the first frame, which is also shown while the toon stands still.
        if (frame == 1 && toon["sound"]) movie.StartSound(toon["sound"]);
        movie.ShowFrame();
    }
    return movie.Finish();
}

QImage FilmStrip(ByteSpan file, QSize room, int count) {
    swf::mstream in(file);
    swf::movieData movie;
    if (movie.readHeader(in) != kNoError || movie.readAll() != kNoError) throw ContentError("a movie is damaged");
    const QSize size =
        QSizeF(movie.frameRect.width(), movie.frameRect.height()).scaled(room, Qt::KeepAspectRatio).toSize();
    // A movie with fewer frames than cells gives a shorter strip.
    count = std::min(count, movie.frameCount);

    const platform::Image strip({size.width() * count, size.height()}, 0);
    const auto context = swf::createQuartzRenderingContext();
    swf::player player(movie);
    // Without a background, whatever the movie leaves unpainted stays transparent in the strip.
    player.clearOptions(swf::player::kOpaqueBackground);
    // Four cells of a 30-frame movie divide by 4 + 2 + 1 = 7 and show frames 1, 5, 9 and 13,
    // counted from 1.
    for (int i = 0; i < count; ++i) {
        // Steps that do not divide the loop evenly show a repeated movement in several poses.
        (void)player.gotoFrame(1 + i * movie.frameCount / (count + count / 2 + 1));
        player.forceDraw();
        const PixelView cell = strip.View().Crop(Rect::At({i * size.width(), 0}, {size.width(), size.height()}));
        // On failure the remaining cells stay empty.
        if (context->attachGWorld(cell) != kNoError || !context->beginDraw(movie.frameRect)) break;
        player.render(*context, 0);
        context->endDraw();
    }
    // The first QImage only borrows the strip's memory and expects its rows to follow each other
    // without gaps. Converting to another format makes a copy, which may outlive the strip.
    return QImage(reinterpret_cast<const uchar*>(strip.View().Row(0)), size.width() * count, size.height(),
                  QImage::Format_ARGB32_Premultiplied)
        .convertToFormat(QImage::Format_ARGB32);
}

}  // namespace content
