/*
 * Keeps the display lists of an OpenGL brush and finds the small rectangle of canvas that it
 * paints in.
 */
#include "Tintora/tools/opengl/RGLTool.h"

#include <algorithm>
#include <utility>

#include "Tintora/tools/opengl/GLDrawing.h"

namespace Tintora {
namespace {

// A little more than the largest brush.
constexpr int kDrawingAreaSide = 128;

}  // namespace

RGLTool::~RGLTool() {
    if (mListCount == 0) return;
    // Deleting lists needs a current context, which this pass provides.
    if (const GLDrawing gl(mWorkPort, GetDrawingArea()); gl) DeleteDisplayLists();
}

void RGLTool::MouseDrag(Point point, dcRegion& dirty) {
    MoveBrushTo(point);
    PaintAt(point.x, point.y, dirty);
}

Rect RGLTool::GetDrawingArea() const {
    // Limiting the size to the canvas keeps the clamp's bounds in order. A brush centred at x = 10
    // on a canvas from 0 to 640 gives a left edge of -54, which is moved to 0, so the area spans 0
    // to 128.
    const Size size{std::min(kDrawingAreaSide, mClipBounds.Width()), std::min(kDrawingAreaSide, mClipBounds.Height())};
    const Rect centered = Rect::OfSize(size).CenteredIn(mBrushRect);
    return centered.MovedTo({std::clamp(centered.left, mClipBounds.left, mClipBounds.right - size.width),
                             std::clamp(centered.top, mClipBounds.top, mClipBounds.bottom - size.height)});
}

void RGLTool::MakeDisplayLists(int count) {
    DeleteDisplayLists();
    mListBase = platform::OpenGL::Load()->glGenLists(count);
    mListCount = count;
}

void RGLTool::DeleteDisplayLists() {
    if (mListCount > 0) platform::OpenGL::Load()->glDeleteLists(mListBase, std::exchange(mListCount, 0));
}

}  // namespace Tintora
