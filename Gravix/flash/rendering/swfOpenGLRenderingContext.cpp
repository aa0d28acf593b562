#include "Gravix/flash/movieData.h"
#include "Gravix/flash/rendering/fillTexture.h"
#include "Gravix/flash/rendering/swfRenderingContext.h"
#include "Gravix/flash/rendering/triangles.h"
#include "Gravix/flash/tags/drawingTags.h"
#include "platform/graphics/OpenGL.h"

namespace swf {
namespace {

using kind = fillStyle::kind;
using platform::PointF;
using platform::Transform;

constexpr double kDepthRange = 65535;

struct mesh {
    const fillStyle* fill = nullptr;
    const lineStyle* line = nullptr;
    triangleList triangles;
};

std::vector<mesh> meshesOf(const shape& outline) {
    std::vector<mesh> meshes;
    for (const paintItem& item : collectPaintItems(outline))
        meshes.push_back(
            {item.fill, item.line, item.fill ? tessellate(item.contours) : widen(item.contours, item.line->width)});
    return meshes;
}

// The triangles of a shape, or of each glyph of a font.
struct objectOpenGLCacheWrapper : objectCacheWrapper {
    explicit objectOpenGLCacheWrapper(const tagDefineShape& definition) : shapes{meshesOf(definition.shape)} {}
    explicit objectOpenGLCacheWrapper(const tagDefineFont& font) {
        for (const shape& glyph : font.glyphs) shapes.push_back(meshesOf(glyph));
    }

    std::vector<std::vector<mesh>> shapes;
};

// From a texture's unit square to the coordinates of the shape that it fills.
Transform texturePlacement(const fillStyle& style, Size picture, const rect& bounds) {
    const double left = bounds.xmin, top = bounds.ymin;
    if (style.type == kind::kTiledImage)
        return {1.0 * kTwipsPerPixel * picture.width, 0, 0, 1.0 * kTwipsPerPixel * picture.height, left, top};
    if (style.type >= kind::kFittedLinear) return {bounds.width(), 0, 0, bounds.height(), left, top};

    const Transform m = swfRenderingContext::toTransform(style.matrix);
    const Size span = style.usesBitmap() ? picture : Size{kGradientSquare, kGradientSquare};
    const double corner = style.usesBitmap() ? 0 : -kGradientSquare / 2;
    const PointF origin = m.Map({corner, corner});
    return {m.a * span.width, m.b * span.width, m.c * span.height, m.d * span.height, origin.x, origin.y};
}

bool contains(std::span<const PointF, 3> triangle, PointF p) {
    const auto side = [p](PointF a, PointF b) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    const auto [least, most] =
        std::minmax({side(triangle[0], triangle[1]), side(triangle[1], triangle[2]), side(triangle[2], triangle[0])});
    return (least >= 0 && most > 0) || (most <= 0 && least < 0);
}

class swfOpenGLRenderingContext : public swfRenderingContext {
public:
    Status attachGWorld(PixelView pixels) override {
        gl = platform::OpenGL::Load();
        mDrawing = false;
        return gl && mSurface.Attach(pixels) ? kNoError : kNoSurface;
    }

    void detach() override {
        mSurface.Detach();
        mDrawing = false;
    }

    bool beginDraw(const rect& shown, bool antialias) override {
        if (mDrawing || !mSurface.MakeCurrent()) return false;
        mDrawing = true;
        mSurface.LoadPixels();
        gl->glPushAttrib(GL_ENABLE_BIT);
        gl->glEnable(GL_BLEND);
        gl->glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        if (antialias) gl->glEnable(GL_LINE_SMOOTH);

        const Size size = mSurface.GetSize();
        gl->glMatrixMode(GL_PROJECTION);
        gl->glLoadIdentity();
        gl->glOrtho(0, size.width, size.height, 0, -kDepthRange, kDepthRange);
        gl->glMatrixMode(GL_MODELVIEW);
        gl->glLoadIdentity();
        concatFloatMatrix(mapOnto(shown, size));
        return true;
    }

    bool endDraw() override {
        if (!std::exchange(mDrawing, false)) return false;
        gl->glPopAttrib();
        mSurface.StorePixels();
        return true;
    }

    void flush() override {
        if (mDrawing) mSurface.StorePixels();
    }

    void concatFloatMatrix(const Transform& t) override {
        const GLdouble columns[] = {t.a, t.b, 0, 0, t.c, t.d, 0, 0, 0, 0, 1, 0, t.tx, t.ty, 0, 1};
        gl->glMultMatrixd(columns);
    }

    // Not on OpenGL's own stack, which is shallower than a movie may nest.
    void saveState() override { gl->glGetDoublev(GL_MODELVIEW_MATRIX, mSaved.emplace_back().data()); }

    void restoreState() override {
        gl->glLoadMatrixd(mSaved.back().data());
        mSaved.pop_back();
    }

    std::optional<hitResult> hitTest(const displayList& list, Point pixel) override {
        if (!mDrawing) return std::nullopt;
        mPick = PointF{pixel.x + 0.5, pixel.y + 0.5};
        drawDisplayList(list, kPicking);
        mPick.reset();
        return std::exchange(mHit, std::nullopt);
    }

private:
    Transform currentTransform() const override {
        GLdouble m[16];
        gl->glGetDoublev(GL_MODELVIEW_MATRIX, m);
        return {m[0], m[1], m[4], m[5], m[12], m[13]};
    }

    void beginFrame(const rect& frame, color background) override {
        if (mPick) return;
        // The owner may have cleared its pixels since the pass began.
        mSurface.LoadPixels();
        gl->glColor4ub(background.red, background.green, background.blue, background.alpha);
        gl->glRecti(frame.xmin, frame.ymin, frame.xmax, frame.ymax);
    }

    void endFrame() override { flush(); }

    void drawShape(const tagDefineShape& definition) override {
        for (const mesh& part : cacheOf<objectOpenGLCacheWrapper>(definition).shapes.front()) {
            if (part.line) {
                paint(part.triangles, {currentEntry, hitResult::kind::kLine, part.line->color});
                continue;
            }
            const fillStyle& style = exchanged(*part.fill);
            if (style.type == kind::kSolid || frameFlags & kPicking)
                paint(part.triangles, {currentEntry, hitResult::kind::kFill, style.color, part.fill});
            else
                paintTextured(part.triangles, style, definition.bounds);
        }
    }

    void drawOutline(const shape& outline) override {
        paint(widen(collectOutline(outline), 0), {currentEntry, hitResult::kind::kLine});
    }

    void drawText(const tagDefineText& definition) override {
        concatMatrix(definition.text.matrix);
        const tagDefineFont* font = nullptr;
        double scale = 0;
        PointF pen;
        hitResult glyph{currentEntry, hitResult::kind::kGlyph};
        for (const auto& record : definition.text.records) {
            if (const auto* style = std::get_if<textBody::style>(&record)) {
                if (style->xOffset) pen.x = *style->xOffset;
                if (style->yOffset) pen.y = *style->yOffset;
                if (style->color) glyph.color = *style->color;
                if (style->fontId) {
                    font = definition.owner->findCharacter<tagDefineFont>(*style->fontId);
                    scale = 1.0 * style->height / tagDefineFont::kEmSize;
                }
                continue;
            }
            for (const textBody::glyph& one : std::get<textBody::glyphRun>(record)) {
                if (font && one.index < font->glyphs.size())
                    drawGlyph(*font, one.index, {scale, 0, 0, scale, pen.x, pen.y}, glyph);
                pen.x += one.advance;
                ++glyph.glyph;
            }
        }
    }

    void drawGlyph(const tagDefineFont& font, std::size_t index, const Transform& placement, const hitResult& glyph) {
        saveState();
        concatFloatMatrix(placement);
        if (frameFlags & kOutlineOnly)
            drawOutline(font.glyphs[index]);
        else
            for (const mesh& part : cacheOf<objectOpenGLCacheWrapper>(font).shapes[index]) paint(part.triangles, glyph);
        restoreState();
    }

    // Draws the triangles in the colour of `what`, or, during a hit test, remembers `what` if they hold the point.
    void paint(const triangleList& triangles, const hitResult& what) {
        if (!mPick) return emit(triangles, frameFlags & kPicking ? color() : colorTransform.apply(what.color));
        const PointF local = inverted(currentTransform()).Map(*mPick);
        for (std::size_t i = 0; i + 3 <= triangles.size(); i += 3)
            if (contains(std::span(triangles).subspan(i).first<3>(), local)) mHit = what;
    }

    void paintTextured(const triangleList& triangles, const fillStyle& style, const rect& bounds) {
        platform::Image made;
        if (style.type == kind::kLinear || style.type == kind::kFittedLinear) made = gradientRamp(style.stops);
        if (style.type == kind::kRadial || style.type == kind::kFittedRadial) made = radialGradientImage(style.stops);
        platform::Image storage;
        const PixelView picture = tinted(made.IsEmpty() ? bitmapOf(style) : made.View(), storage);
        if (picture.IsEmpty()) return;

        const bool tiled = style.type == kind::kTiledBitmap || style.type == kind::kTiledImage;
        gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_BGRA,
                         GL_UNSIGNED_INT_8_8_8_8_REV, picture.pixels);
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            gl->glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
        for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            gl->glTexParameteri(GL_TEXTURE_2D, wrap, tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        gl->glEnable(GL_TEXTURE_2D);
        emit(triangles, {255, 255, 255}, inverted(texturePlacement(style, picture.GetSize(), bounds)));
        gl->glDisable(GL_TEXTURE_2D);
    }

    void emit(const triangleList& triangles, color ink, const Transform& toTexture = {}) {
        gl->glColor4ub(ink.red, ink.green, ink.blue, ink.alpha);
        gl->glBegin(GL_TRIANGLES);
        for (const PointF corner : triangles) {
            const PointF texel = toTexture.Map(corner);
            gl->glTexCoord2d(texel.x, texel.y);
            gl->glVertex2d(corner.x, corner.y);
        }
        gl->glEnd();
    }

    const platform::OpenGL* gl = nullptr;
    platform::OpenGLSurface mSurface;
    bool mDrawing = false;
    std::vector<std::array<GLdouble, 16>> mSaved;
    std::optional<PointF> mPick;
    std::optional<hitResult> mHit;
};

}  // namespace

std::unique_ptr<swfRenderingContext> createOpenGLRenderingContext() {
    return std::make_unique<swfOpenGLRenderingContext>();
}

}  // namespace swf
