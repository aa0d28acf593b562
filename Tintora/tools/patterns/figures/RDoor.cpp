/*
 * Activation loads the pictures through a virtual call, so a derived door brings its own. Each
 * step fits the door to the pointer, then draws the frame and the panels over it. The first
 * picture sets both the least size of the door and the spacing of the panels, so the list must not
 * be empty when drawing starts.
 */
#include "Tintora/tools/patterns/figures/RDoor.h"

#include <algorithm>

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Utility/ResourceLoading.h"
#include "Tintora/tools/opengl/GLDrawing.h"

namespace Tintora {
namespace {

constexpr int kPanelID = 3600;
constexpr int kKnobID = 3601;
constexpr dcColor kTopColor{255, 255, 207};

constexpr int kLeastPanels = 3;
constexpr int kGap = 2;
constexpr int kTopMargin = 10;
constexpr Size kPlainWood{18, 40};  // What the panels leave free, at least.

// Keeps the direction of the drag: -5 with a least of 30 gives -30. Zero counts as positive, so a
// plain click opens the door to the right and downwards.
int AtLeast(int distance, int least) {
    return distance < 0 ? std::min(distance, -least) : std::max(distance, least);
}

}  // namespace

ToolResult RDoor::ActivateInRegion(dcPortID port, const dcRegion& region) {
    const ToolResult result = RDragFigure::ActivateInRegion(port, region);
    LoadPictures();
    return result;
}

void RDoor::LoadPictures() {
    mPictures = {LoadBitmapResource(kPanelID), LoadBitmapResource(kKnobID)};
}

Size RDoor::GetPanelSize() const {
    return dcGetBitmapSize(GetPanelPicture());
}

Rect RDoor::FitRect(Point point) const {
    const Size panel = GetPanelSize();
    const Point drag = point - mAnchor;
    return Rect::Between(mAnchor, mAnchor + Point{AtLeast(drag.x, kLeastPanels * panel.width),
                                                  AtLeast(drag.y, kLeastPanels * panel.height)});
}

Rect RDoor::DrawFigure(Point point) {
    const Rect door = FitRect(point);
    // The pen is held over both calls, so an overriding DrawFrame outlines in black too.
    const dcPenScope pen(kDcBlack);
    DrawFrame(door);
    DrawPanels(door);
    return door;
}

void RDoor::DrawFrame(const Rect& door) {
    // Drawing through GL ends with this block, before the outline goes on top. Without GL the
    // outline is still drawn.
    if (const GLDrawing gl(mWorkPort, mClipBounds, AroundFigure(door)); gl) {
        gl->glBegin(GL_QUADS);
        gl.SetColor(kTopColor);
        gl->glVertex2d(door.left, door.top);
        gl->glVertex2d(door.right, door.top);
        gl.SetColor(kDcWhite);
        gl->glVertex2d(door.right, door.bottom);
        gl->glVertex2d(door.left, door.bottom);
        gl->glEnd();
    }
    (void)dcFrameRect(door);
}

void RDoor::DrawPanels(const Rect& door) {
    const Size panel = GetPanelSize();
    // Without a panel size the cells would shrink to the bare gaps.
    if (panel.IsEmpty()) return;
    const Bytes& knob = mPictures.back();
    (void)dcDrawBitmap(knob, door.right - dcGetBitmapSize(knob).width - kGap, door.Center().y - panel.height,
                       dcMode::kTransparent);

    const Size cell{panel.width + kGap, panel.height + kGap};
    // A panel 20 wide makes cells of 22, so a door 100 wide takes (100 - 18) / 22 = 3 columns.
    const int columns = (door.Width() - kPlainWood.width) / cell.width;
    const int rows = (door.Height() - kPlainWood.height) / cell.height;
    // The last column needs no gap, so one is given back: (100 - 66 + 2) / 2 leaves 18 on either
    // side.
    const Point first{door.left + (door.Width() - columns * cell.width + kGap) / 2, door.top + kTopMargin};
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            (void)dcDrawBitmap(GetPanelPicture(), first.x + column * cell.width, first.y + row * cell.height,
                               dcMode::kTransparent);
}

}  // namespace Tintora
