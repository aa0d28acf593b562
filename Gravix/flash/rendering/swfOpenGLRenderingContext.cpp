/*
 * Draws display lists through OpenGL into pixels that the owner attaches. Shapes and glyphs are
 * cut into triangles once and cached; drawing maps their corners by the present transform and
 * gathers them in a batch, which goes to OpenGL at a change of texture, on a flush or at the end
 * of the frame. Surfaces of one thread share a context and its textures. The order is attach,
 * beginDraw, draw, endDraw. A hit test takes the same drawing path but compares triangles with a
 * point instead of adding them.
 */
#include <atomic>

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

// Has either a fill or a line, never both. The pointers lead into the shape it was made from,
// which must outlive it.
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
    // A shape fills one entry, while a font fills one for each glyph, in the same order, so a
    // glyph's index also finds its triangles.
    explicit objectOpenGLCacheWrapper(const tagDefineShape& definition) : shapes{meshesOf(definition.shape)} {}
    explicit objectOpenGLCacheWrapper(const tagDefineFont& font) {
        for (const shape& glyph : font.glyphs) shapes.push_back(meshesOf(glyph));
    }

    std::vector<std::vector<mesh>> shapes;
    // Names the textures of the fills.
    const std::uint64_t serial = ++sSerials;

private:
    // Counted up before use, so the first serial is 1 and an owner of 0 matches no cache.
    static inline std::atomic<std::uint64_t> sSerials = 0;
};

// From the coordinates of a shape to those of a bitmap's texture, 0..1 across the picture that `m` places.
Transform bitmapTexturePlanes(const Transform& m, Size picture) {
    // The scaled matrix takes the unit square to the whole picture, and its inverse leads back.
    // With a = 20, a picture 10 pixels wide covers 200 units, so x = 200 becomes 1 in the texture.
    return swfRenderingContext::inverted(
        {m.a * picture.width, m.b * picture.width, m.c * picture.height, m.d * picture.height, m.tx, m.ty});
}

// Likewise for a gradient, whose square of -16384..16384 units `m` places.
Transform gradientTexturePlanes(const Transform& m) {
    // The texture starts at the square's corner and not at its centre, so the mapped corner
    // replaces the translation, and the gradient's centre falls on 0.5.
    const PointF corner = m.Map({-kGradientSquare / 2, -kGradientSquare / 2});
    return swfRenderingContext::inverted({m.a * kGradientSquare, m.b * kGradientSquare, m.c * kGradientSquare,
                                          m.d * kGradientSquare, corner.x, corner.y});
}

Transform texturePlanes(const fillStyle& style, Size picture, const rect& bounds) {
    const double left = bounds.xmin, top = bounds.ymin;
    // Must come before the comparison below, which the value of kTiledImage would pass as well.
    if (style.type == kind::kTiledImage)
        return bitmapTexturePlanes({kTwipsPerPixel, 0, 0, kTwipsPerPixel, left, top}, picture);
    // The fitted fills span the shape's bounds.
    if (style.type >= kind::kFittedLinear)
        return swfRenderingContext::inverted({bounds.width(), 0, 0, bounds.height(), left, top});
    const Transform m = swfRenderingContext::toTransform(style.matrix);
    return style.usesBitmap() ? bitmapTexturePlanes(m, picture) : gradientTexturePlanes(m);
}

bool contains(std::span<const PointF, 3> triangle, PointF p) {
    // Positive on one side of the line from a to b, negative on the other and 0 on it.
    const auto side = [p](PointF a, PointF b) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    const auto [least, most] =
        std::minmax({side(triangle[0], triangle[1]), side(triangle[1], triangle[2]), side(triangle[2], triangle[0])});
    // Accepts triangles of either winding, and points on an edge count as inside. A triangle
    // without area gives three zeros and holds nothing.
    return (least >= 0 && most > 0) || (most <= 0 && least < 0);
}

// The one OpenGL context that the Flash surfaces of a thread draw with in turn, so that its state is compiled once, and
// the textures of fills made in it. A texture belongs to a shape's cache, which no other ever has the serial of.
struct sharedOpenGL {
    // The colour transform is part of the key because it is already worked into the texels: one
    // fill under two transforms needs two textures.
    struct texture {
        std::uint64_t owner = 0;
        std::size_t part = 0;
        cxform colors;
        GLuint name = 0;
        Size size;
    };

    static constexpr std::size_t kMostTextures = 32;
    static constexpr std::size_t kMostTexturePixels = 16 << 20;

    static std::shared_ptr<sharedOpenGL> ofThisThread() {
        // Held weakly, so the context goes when the last surface that uses it does, and the next
        // call makes a new one.
        thread_local std::weak_ptr<sharedOpenGL> current;
        std::shared_ptr<sharedOpenGL> shared = current.lock();
        if (!shared) current = shared = std::make_shared<sharedOpenGL>();
        return shared;
    }

    // Textures go with the context.
    std::shared_ptr<platform::OpenGLContext> context = platform::OpenGLContext::Create();
    // The one used last at the back.
    std::vector<texture> textures;
};

// A corner of a triangle on the surface, with its texel and colour.
struct vertex {
    GLfloat x = 0;
    GLfloat y = 0;
    GLfloat s = 0;
    GLfloat t = 0;
    std::array<GLubyte, 4> ink{};
};

class swfOpenGLRenderingContext : public swfRenderingContext {
public:
    [[nodiscard]] Status attachGWorld(PixelView pixels) override {
        gl = platform::OpenGL::Load();
        // The surface and its share of the context are made at the first attach and then kept, so
        // a later attach only changes the pixels. A frame that was still open is abandoned.
        if (gl && !mSurface) {
            mShared = sharedOpenGL::ofThisThread();
            mSurface = std::make_unique<platform::OpenGLSurface>(mShared->context);
        }
        mDrawing = false;
        return gl && mSurface->Attach(pixels) ? kNoError : kNoSurface;
    }

    void detach() override {
        // The surface itself stays, and with it the shared context and its textures, ready for the
        // next attach.
        if (mSurface) mSurface->Detach();
        mDrawing = false;
    }

    bool makeCurrent() override { return mSurface && mSurface->MakeCurrent(); }

    // The pixels reach OpenGL only when a frame begins, which also picks up whatever the owner did to them meanwhile.
    bool beginDraw(const rect& shown, bool antialias) override {
        // Refuses a second frame inside an open one, and any frame before a surface exists.
        if (mDrawing || !makeCurrent()) return false;
        mDrawing = true;
        mLoaded = mChanged = false;
        // Other surfaces have drawn with the context since this one last did.
        const Size size = mSurface->GetSize();
        gl->glViewport(0, 0, size.width, size.height);
        // Alpha adds up on its own terms, with the source counted in full. Ink of alpha 0.5 over
        // an opaque pixel gives 0.5 + 1 × 0.5 = 1, so the surface stays opaque.
        gl->glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        antialias ? gl->glEnable(GL_LINE_SMOOTH) : gl->glDisable(GL_LINE_SMOOTH);
        // Every corner of a triangle has its colour, so there is nothing to blend across it.
        gl->glShadeModel(GL_FLAT);
        gl->glMatrixMode(GL_PROJECTION);
        gl->glLoadIdentity();
        // One unit is one pixel, with y running down from the top. Corners arrive already mapped
        // to the surface, so the model view stays the identity.
        gl->glOrtho(0, size.width, size.height, 0, -1, 1);
        gl->glMatrixMode(GL_MODELVIEW);
        gl->glLoadIdentity();
        // Starts over with the base transform alone, whatever an earlier frame left on the stack.
        mTransforms.assign(1, mapOnto(shown, size));
        return true;
    }

    bool endDraw() override {
        if (!std::exchange(mDrawing, false)) return false;
        store();
        return true;
    }

    void flush() override {
        if (mDrawing) store();
    }

    void concatFloatMatrix(const Transform& t) override {
        mTransforms.back() = fromMatrix3(matrix3Multiply(toMatrix3(t), toMatrix3(mTransforms.back())));
    }

    void saveState() override { mTransforms.push_back(mTransforms.back()); }

    void restoreState() override {
        // The base transform is never popped, so a restore without its save does nothing and
        // back() stays valid.
        if (mTransforms.size() > 1) mTransforms.pop_back();
    }

    std::optional<hitResult> hitTest(const displayList& list, Point pixel) override {
        if (!mDrawing) return std::nullopt;
        // Tests the middle of the pixel: (3, 7) becomes (3.5, 7.5). While this is set, paint()
        // compares instead of drawing.
        mPick = PointF{pixel.x + 0.5, pixel.y + 0.5};
        drawDisplayList(list, kPicking);
        mPick.reset();
        // Taking the hit also clears it, so that the next test doesn't start with an old one.
        return std::exchange(mHit, std::nullopt);
    }

private:
    Transform currentTransform() const override { return mTransforms.back(); }

    void beginFrame(const rect& frame, color background) override {
        // A hit test runs inside an open frame and must neither paint the background again nor
        // mark anything as changed.
        if (mPick) return;
        mLoaded = mChanged = true;
        // A clear background leaves the attached pixels to show through.
        if (background.alpha == 0) return;
        const PointF corners[] = {{1.0 * frame.xmin, 1.0 * frame.ymin},
                                  {1.0 * frame.xmax, 1.0 * frame.ymin},
                                  {1.0 * frame.xmax, 1.0 * frame.ymax},
                                  {1.0 * frame.xmin, 1.0 * frame.ymax}};
        // The rectangle as two triangles that share the diagonal from the first corner to the
        // third.
        add(triangleList{corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]}, background);
    }

    void endFrame() override { flush(); }

    void drawShape(const tagDefineShape& definition) override {
        const objectOpenGLCacheWrapper& cache = cacheOf<objectOpenGLCacheWrapper>(definition);
        const std::vector<mesh>& parts = cache.shapes.front();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const mesh& part = parts[i];
            if (part.line) {
                paint(part.triangles, {currentEntry, hitResult::kind::kLine, part.line->color});
                continue;
            }
            // The fill may be swapped for another here, but the hit result keeps the shape's own
            // fill.
            const fillStyle& style = exchanged(*part.fill);
            // Picking needs only the area that a fill covers, so no texture is made for it.
            if (style.type == kind::kSolid || frameFlags & kPicking)
                paint(part.triangles, {currentEntry, hitResult::kind::kFill, style.color, part.fill});
            else
                paintTextured(part.triangles, style, definition.bounds, {cache.serial, i});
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
                // Offsets replace the pen's position, each on its own axis. An axis that isn't
                // named keeps what the advances have added up to.
                if (style->xOffset) pen.x = *style->xOffset;
                if (style->yOffset) pen.y = *style->yOffset;
                if (style->color) glyph.color = *style->color;
                if (style->fontId) {
                    font = definition.owner->findCharacter<tagDefineFont>(*style->fontId);
                    // Glyph outlines are drawn on the em square, so a height of half of kEmSize
                    // gives a scale of 0.5.
                    scale = 1.0 * style->height / tagDefineFont::kEmSize;
                }
                continue;
            }
            for (const textBody::glyph& one : std::get<textBody::glyphRun>(record)) {
                if (font && one.glyphIndex < font->glyphs.size())
                    drawGlyph(*font, one.glyphIndex, {scale, 0, 0, scale, pen.x, pen.y}, glyph);
                // The pen and the glyph number move on even if the glyph can't be drawn, so the
                // numbers count through the whole text, across runs and styles.
                pen.x += one.advance;
                ++glyph.glyph;
            }
        }
    }

    void drawGlyph(const tagDefineFont& font, std::size_t index, const Transform& placement, const hitResult& glyph) {
        // Keeps the placement of this glyph from carrying over to the next.
        saveState();
        concatFloatMatrix(placement);
        if (frameFlags & kOutlineOnly)
            drawOutline(font.glyphs[index]);
        else
            for (const mesh& part : cacheOf<objectOpenGLCacheWrapper>(font).shapes[index]) paint(part.triangles, glyph);
        restoreState();
    }

    // Adds the triangles in the colour of `what` to the batch, or, during a hit test, remembers `what` if they hold the
    // point.
    void paint(const triangleList& triangles, const hitResult& what) {
        // Picking without a point to test paints everything in the default colour and leaves the
        // colour transform out.
        if (!mPick) return add(triangles, frameFlags & kPicking ? color() : colorTransform.apply(what.color));
        // Taking the one point back to the shape's coordinates spares mapping every corner. Later
        // paints overwrite the hit, so what lies on top wins.
        const PointF local = inverted(currentTransform()).Map(*mPick);
        for (std::size_t i = 0; i + 3 <= triangles.size(); i += 3)
            if (contains(std::span(triangles).subspan(i).first<3>(), local)) mHit = what;
    }

    struct texturePart {
        std::uint64_t owner = 0;
        std::size_t part = 0;
    };

    void paintTextured(const triangleList& triangles, const fillStyle& style, const rect& bounds, texturePart which) {
        const std::optional<sharedOpenGL::texture> texture = textureOf(style, which);
        if (!texture) return;
        // Texturing applies to a whole batch, so the triangles gathered before must be drawn
        // first, while it is still off. For the same reason this fill is drawn before it is
        // switched off again.
        drawBatch();
        gl->glBindTexture(GL_TEXTURE_2D, texture->name);
        gl->glEnable(GL_TEXTURE_2D);
        // White leaves the texels as they are, since the colour transform is already in them.
        add(triangles, {255, 255, 255}, texturePlanes(style, texture->size, bounds));
        drawBatch();
        gl->glDisable(GL_TEXTURE_2D);
    }

    // The picture of a gradient or bitmap fill, through the present colour transform, as a texture of the context.
    std::optional<sharedOpenGL::texture> textureOf(const fillStyle& style, texturePart which) {
        std::vector<sharedOpenGL::texture>& textures = mShared->textures;
        const auto found = std::ranges::find_if(textures, [&](const sharedOpenGL::texture& t) {
            return t.owner == which.owner && t.part == which.part && t.colors == colorTransform;
        });
        if (found != textures.end()) {
            // Moves the texture to the back as the latest used: A, B, C, D becomes A, C, D, B when
            // B is found.
            std::rotate(found, found + 1, textures.end());
            return textures.back();
        }

        platform::Image made;
        if (style.type == kind::kLinear || style.type == kind::kFittedLinear) made = gradientRamp(style.stops);
        if (style.type == kind::kRadial || style.type == kind::kFittedRadial) made = radialGradientImage(style.stops);
        platform::Image storage;
        // The picture is only a view, so the image and the storage it may look into must last
        // until the upload is done.
        const PixelView picture = tinted(made.IsEmpty() ? bitmapOf(style) : made.View(), storage);
        // Without a picture there is nothing to paint, and the fill is left out.
        if (picture.IsEmpty()) return std::nullopt;

        sharedOpenGL::texture added{which.owner, which.part, colorTransform, 0, picture.GetSize()};
        gl->glGenTextures(1, &added.name);
        gl->glBindTexture(GL_TEXTURE_2D, added.name);
        // Rows may be longer in memory than the picture is wide. The setting belongs to the shared
        // context, so it is put back to 0 after the upload.
        gl->glPixelStorei(GL_UNPACK_ROW_LENGTH, picture.stride);
        // This format takes a pixel as one 32-bit number with alpha in the highest byte, then red,
        // green and blue, whatever the byte order of the machine.
        gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_BGRA,
                         GL_UNSIGNED_INT_8_8_8_8_REV, picture.pixels);
        gl->glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        const bool tiled = style.type == kind::kTiledBitmap || style.type == kind::kTiledImage;
        // The default minifying filter expects smaller copies of the picture, and without them the
        // texture would not be usable.
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            gl->glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
        for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            gl->glTexParameteri(GL_TEXTURE_2D, wrap, tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        textures.push_back(added);

        const auto pixelsOf = [](const sharedOpenGL::texture& t) {
            return static_cast<std::size_t>(t.size.width) * t.size.height;
        };
        std::size_t pixels = 0;
        for (const sharedOpenGL::texture& t : textures) pixels += pixelsOf(t);
        // Drops the textures unused for longest until both limits are met. The new one is at the
        // back and stays, even if it alone exceeds the pixel limit.
        while (textures.size() > 1 &&
               (textures.size() > sharedOpenGL::kMostTextures || pixels > sharedOpenGL::kMostTexturePixels)) {
            pixels -= pixelsOf(textures.front());
            gl->glDeleteTextures(1, &textures.front().name);
            textures.erase(textures.begin());
        }
        return added;
    }

    // The triangles go onto the surface as they are laid down by the present transform, and are drawn together.
    void add(const triangleList& triangles, color ink, const std::optional<Transform>& toTexture = {}) {
        // Nothing blends into nothing.
        if (ink.alpha == 0 || triangles.empty()) return;
        mChanged = true;
        // An opaque colour covers what lies below exactly as blending would have it, only faster.
        const bool blended = ink.alpha != 255 || toTexture;
        // Neighbours with the same blending share a run, which starts at the present size of the
        // batch, so this comes before the corners are added. Six opaque corners and then three
        // blended ones make the runs 0 to 5 and 6 to 8.
        if (mRuns.empty() || mRuns.back().blended != blended) mRuns.push_back({mBatch.size(), 0, blended});
        mRuns.back().count += triangles.size();
        const Transform& onSurface = mTransforms.back();
        const std::array<GLubyte, 4> rgba{ink.red, ink.green, ink.blue, ink.alpha};
        for (const PointF corner : triangles) {
            const PointF at = onSurface.Map(corner);
            const PointF texel = toTexture ? toTexture->Map(corner) : PointF();
            mBatch.push_back({static_cast<GLfloat>(at.x), static_cast<GLfloat>(at.y), static_cast<GLfloat>(texel.x),
                              static_cast<GLfloat>(texel.y), rgba});
        }
    }

    void drawBatch() {
        if (mBatch.empty()) return;
        gl->glEnableClientState(GL_VERTEX_ARRAY);
        gl->glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        gl->glEnableClientState(GL_COLOR_ARRAY);
        // The three pointers lead into the first vertex and step by its whole size, so the batch
        // must not grow or move until the runs are drawn.
        gl->glVertexPointer(2, GL_FLOAT, sizeof(vertex), &mBatch.front().x);
        gl->glTexCoordPointer(2, GL_FLOAT, sizeof(vertex), &mBatch.front().s);
        gl->glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(vertex), mBatch.front().ink.data());
        for (const run& one : mRuns) {
            one.blended ? gl->glEnable(GL_BLEND) : gl->glDisable(GL_BLEND);
            // Runs are drawn in the order in which they were added, as blending depends on what
            // already lies below.
            gl->glDrawArrays(GL_TRIANGLES, static_cast<GLint>(one.first), static_cast<GLsizei>(one.count));
        }
        gl->glDisableClientState(GL_COLOR_ARRAY);
        gl->glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        gl->glDisableClientState(GL_VERTEX_ARRAY);
        mBatch.clear();
        mRuns.clear();
    }

    // Only a pass that drew a frame has anything to give back, and only what it drew since it last gave them.
    void store() {
        // mLoaded is set only by beginFrame. Clearing mChanged makes a second call do nothing
        // until more is added.
        if (!mLoaded || !std::exchange(mChanged, false)) return;
        drawBatch();
    }

    const platform::OpenGL* gl = nullptr;
    std::shared_ptr<sharedOpenGL> mShared;
    // Declared after the shared context, so it is destroyed first.
    std::unique_ptr<platform::OpenGLSurface> mSurface;
    bool mDrawing = false;
    bool mLoaded = false;
    bool mChanged = false;
    // Never empty; the last one is in force.
    std::vector<Transform> mTransforms{Transform{}};
    // Of the batch, in order.
    struct run {
        std::size_t first = 0;
        std::size_t count = 0;
        bool blended = true;
    };

    std::vector<vertex> mBatch;
    std::vector<run> mRuns;
    std::optional<PointF> mPick;
    std::optional<hitResult> mHit;
};

}  // namespace

// The context has no surface yet: beginDraw returns false until attachGWorld has succeeded.
std::unique_ptr<swfRenderingContext> createOpenGLRenderingContext() {
    return std::make_unique<swfOpenGLRenderingContext>();
}

}  // namespace swf
