#pragma once

#include <memory>
#include <optional>

#include "Gravix/flash/player/displayList.h"
#include "Gravix/flash/records/shape.h"
#include "Gravix/flash/tags/tag.h"
#include "platform/graphics/Path.h"

namespace platform {
class Window;
}

namespace swf {

class tagDefineShape;
class tagDefineText;

enum drawFlags : unsigned { kDrawingText = 1, kPicking = 2, kOutlineOnly = 4 };

struct hitResult {
    enum class kind { kGlyph, kLine, kFill };

    const displayEntry* entry = nullptr;
    kind what = kind::kFill;
    swf::color color;
    const fillStyle* fill = nullptr;
    int glyph = 0;
};

// A surface that a player draws on. It is attached to pixels, which are premultiplied and must outlive the attachment;
// then each picture is drawn between beginDraw and endDraw.
class swfRenderingContext {
public:
    virtual ~swfRenderingContext() = default;

    [[nodiscard]] virtual Status attachGWorld(PixelView pixels) = 0;
    [[nodiscard]] Status attachWindow(platform::Window& window, const Rect& area);
    virtual void detach() = 0;

    // Maps `shown` onto the whole surface, y growing downwards. False without a surface, and inside a pass.
    [[nodiscard]] virtual bool beginDraw(const rect& shown, bool antialias = true) = 0;
    // False outside a pass.
    virtual bool endDraw() = 0;
    // Makes the attached surface the one that drawing reaches. False when there is none to draw on.
    virtual bool makeCurrent() = 0;
    // Brings the pixels up to date in the middle of a pass.
    virtual void flush() {}

    void concatMatrix(const matrix& m) { concatFloatMatrix(toTransform(m)); }
    virtual void concatFloatMatrix(const platform::Transform& transform) = 0;
    virtual void saveState() = 0;
    virtual void restoreState() = 0;
    // From a pixel of the surface to the present coordinates.
    point mapWindowPoint(Point pixel) const;

    void drawDisplayList(const displayList& list, unsigned flags);
    // The front-most thing at a pixel, inside a pass. Only the OpenGL context finds any.
    virtual std::optional<hitResult> hitTest(const displayList&, Point) { return std::nullopt; }

    // Added to the flags of every frame.
    unsigned features = 0;

    static platform::Transform toTransform(const matrix& m);
    static platform::Transform inverted(const platform::Transform& t);
    static matrix3 toMatrix3(const platform::Transform& t);
    static platform::Transform fromMatrix3(const matrix3& m);

protected:
    // To the surface's pixels.
    virtual platform::Transform currentTransform() const = 0;
    virtual void beginFrame(const rect& frame, color background) = 0;
    virtual void endFrame() {}
    virtual void drawShape(const tagDefineShape& definition) = 0;
    virtual void drawOutline(const shape& outline) = 0;
    virtual void drawText(const tagDefineText&) {}

    static platform::Transform mapOnto(const rect& shown, Size surface);
    // The fill after the movie's colour exchange.
    const fillStyle& exchanged(const fillStyle& fill) const;
    // The picture of a bitmap fill of the present character; empty when there is none.
    PixelView bitmapOf(const fillStyle& fill) const;
    // `pixels` through the present colour transform, kept in `storage` when that changes them.
    PixelView tinted(PixelView pixels, platform::Image& storage) const;

    // A character keeps one context's cache at a time.
    template <typename Cache, typename Character>
    static const Cache& cacheOf(const Character& character) {
        if (!dynamic_cast<Cache*>(character.renderCache.get()))
            character.renderCache = std::make_unique<Cache>(character);
        return static_cast<const Cache&>(*character.renderCache);
    }

    // These mean something only while a frame is drawn.
    unsigned frameFlags = 0;
    const displayEntry* currentEntry = nullptr;
    cxform colorTransform;

private:
    // Draws an entry and what hangs under it, each in its own matrix from the transform of the entry above.
    void drawEntry(const displayEntry& entry, const cxform& outer);
    void placeEntry(const displayEntry& entry);

    const displayList* currentList = nullptr;
};

// Draws with the platform's paths: smooth edges, but no text, and gradients in their first colour.
std::unique_ptr<swfRenderingContext> createQuartzRenderingContext();
// Loads OpenGL when it is first attached. All such contexts of a thread draw in turn with one OpenGL context, each into
// a framebuffer of its own, and keep the triangles of each shape and the textures of its fills between frames.
std::unique_ptr<swfRenderingContext> createOpenGLRenderingContext();

}  // namespace swf
