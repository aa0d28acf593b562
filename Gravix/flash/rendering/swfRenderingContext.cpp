/*
 * Holds the part of drawing that is the same for each kind of surface: walking the display list,
 * combining matrices and colours, and resolving fills. drawDisplayList sets up the state of a
 * frame, then drawEntry recurses through the tree and calls the virtual drawing methods. Those
 * call back into exchanged, bitmapOf and tinted, which read the present list, entry and colour
 * transform.
 */
#include "Gravix/flash/rendering/swfRenderingContext.h"

#include "Gravix/flash/player/player.h"
#include "Gravix/flash/tags/bitmapTags.h"
#include "Gravix/flash/tags/drawingTags.h"
#include "Gravix/flash/tags/extensionTags.h"
#include "platform/windows/Window.h"

namespace swf {

Status swfRenderingContext::attachWindow(platform::Window& window, const Rect& area) {
    return attachGWorld(window.Pixels().Crop(area));
}

platform::Transform swfRenderingContext::toTransform(const matrix& m) {
    // Only the four factors are fixed-point: an `a` of half kFixedOne becomes 0.5, while tx and ty
    // pass through undivided.
    constexpr double kOne = kFixedOne;
    return {m.a / kOne, m.b / kOne, m.c / kOne, m.d / kOne, static_cast<double>(m.tx), static_cast<double>(m.ty)};
}

platform::Transform swfRenderingContext::inverted(const platform::Transform& t) {
    const matrix3 m = toMatrix3(t);
    // A matrix that flattens everything has no inverse; the all-zero transform sends every point
    // to the origin instead.
    if (matrix3Determinant(m) == 0) return {0, 0, 0, 0, 0, 0};
    return fromMatrix3(matrix3Invert(m));
}

matrix3 swfRenderingContext::toMatrix3(const platform::Transform& t) {
    return {{{t.a, t.b, 0}, {t.c, t.d, 0}, {t.tx, t.ty, 1}}};
}

platform::Transform swfRenderingContext::fromMatrix3(const matrix3& m) {
    return {m[0][0], m[0][1], m[1][0], m[1][1], m[2][0], m[2][1]};
}

// The axes scale separately, so proportions may change. With xmin -100, width 200 and a surface
// 400 wide, sx is 2 and the offset 200: x -100 lands on 0 and x 100 on 400. An empty side keeps
// scale 1 to avoid dividing by zero.
platform::Transform swfRenderingContext::mapOnto(const rect& shown, Size surface) {
    const double sx = shown.width() == 0 ? 1 : surface.width / shown.width();
    const double sy = shown.height() == 0 ? 1 : surface.height / shown.height();
    return {sx, 0, 0, sy, -sx * shown.xmin, -sy * shown.ymin};
}

point swfRenderingContext::mapWindowPoint(Point pixel) const {
    const platform::PointF mapped = inverted(currentTransform()).Map(platform::PointF::From(pixel));
    return {truncated(mapped.x), truncated(mapped.y)};
}

void swfRenderingContext::drawDisplayList(const displayList& list, unsigned flags) {
    currentList = &list;
    frameFlags = flags | features;
    beginFrame(list.getOwner().getData().frameRect, list.background);
    drawEntry(list.root(), {});
    endFrame();
    // Cleared after endFrame, which can still use the list. exchanged dereferences it, so it may
    // be called only during a frame.
    currentList = nullptr;
    currentEntry = nullptr;
    frameFlags = 0;
}

void swfRenderingContext::drawEntry(const displayEntry& entry, const cxform& outer) {
    const cxform colors = outer == cxform() ? entry.cxform : entry.cxform.inside(outer);
    currentEntry = &entry;
    colorTransform = colors;
    saveState();
    placeEntry(entry);
    // An entry whose object is neither shape nor text draws nothing itself, but its children are
    // still visited.
    if (const auto* definition = dynamic_cast<const tagDefineShape*>(entry.object)) {
        if (frameFlags & kOutlineOnly)
            drawOutline(definition->shape);
        else
            drawShape(*definition);
    } else if (const auto* text = dynamic_cast<const tagDefineText*>(entry.object)) {
        drawText(*text);
    }
    // Runs before restoreState so that children inherit this entry's matrix. Afterwards
    // currentEntry and colorTransform may hold a descendant's values, so the entry's own drawing
    // has to come first.
    for (const auto& [depth, child] : entry.children) drawEntry(*child, colors);
    restoreState();
}

void swfRenderingContext::placeEntry(const displayEntry& entry) {
    concatMatrix(entry.matrix);
}

const fillStyle& swfRenderingContext::exchanged(const fillStyle& fill) const {
    const xtagColorXTable* table = currentList->getOwner().getData().colorTable();
    return table ? table->lookup(fill) : fill;
}

PixelView swfRenderingContext::bitmapOf(const fillStyle& fill) const {
    if (!fill.usesBitmap()) return fill.image.View();
    const auto* bitmap = currentEntry->object->owner->findCharacter<tagDefineBits>(fill.bitmapId);
    return bitmap ? bitmap->decode().View() : PixelView();
}

PixelView swfRenderingContext::tinted(PixelView pixels, platform::Image& storage) const {
    if (colorTransform == cxform()) return pixels;
    storage = platform::Image(pixels);
    storage.View().Transform([this](Pixel p) { return colorTransform.apply(color::fromPixel(p)).pixel(); });
    return storage.View();
}

}  // namespace swf
