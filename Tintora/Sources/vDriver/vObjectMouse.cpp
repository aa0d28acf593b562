/*
 * Hit-tests objects by pixel and drags them. By default a press reaches startDrag, which saves
 * what the drag will change and puts dragProc in the pre-draw procedure's place. trackDrag then
 * moves the object at each pre-draw and calls the saved procedure, so the animation goes on, until
 * endDrag restores the saved values. An object has one set of saved fields, hence a second
 * startDrag during a drag is refused.
 */
#include <algorithm>

#include "Gravix/graphics/bitmaps/dcBitmap.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/application/hosts/MainWindow.h"
#include "Tintora/application/layout/RSmartLayout.h"

namespace Tintora {
namespace {

// How far to move [low, high) to lie within the limits. What does not fit starts at the low limit.
int Correction(int low, int high, int lowLimit, int highLimit) {
    // With limits [0, 640), a span [600, 700) moves by 640 - 700 = -60, and one already inside by
    // 0.
    if (high - low >= highLimit - lowLimit || low < lowLimit) return lowLimit - low;
    return std::min(0, highLimit - high);
}

bool IsInked(ByteSpan bitmap, Point point) {
    const std::int64_t value = dcGetBitmapPixel(bitmap, point.x, point.y);
    if (value <= 0) return false;
    return dcBitmap::parse(bitmap)->depthCode() != dcFormat::k32Bit || AlphaOf(static_cast<Pixel>(value)) != 0;
}

}  // namespace

bool vObject::hitPixels(Point point) const {
    return std::ranges::any_of(listedParts(), [&](const Part& part) {
        // The rectangle is tested first: partRect is empty for an absent cel, whose bitmap is then
        // never read.
        return partRect(part).Contains(point) && IsInked(vdGetCelBitmap(slotIndex, part.cel), point - part.position);
    });
}

bool vObject::handleMouse(Point point, Mouse kind, std::uint32_t modifiers, const Rect* limits) {
    hidden = false;
    if (kind != Mouse::kRelease) {
        explicitDragPoint = {};
    } else if (!isDragged() || modifiers & kDragSurvivesRelease) {
        return false;
    }

    if (isDragged()) {
        // A press during a drag ends it just as a release does, so a drag kept by
        // kDragSurvivesRelease can end this way.
        if (releaseProc) call(releaseProc);
    } else if (pressProc) {
        call(pressProc, point, modifiers, limits);
    }
    return true;
}

bool vObject::startDrag(Point point, std::uint32_t modifiers, const Rect* limits) {
    if (!gDriver || deleteMark || isDragged()) return false;
    savedId = id;
    // endDrag clears kDragging alone, so the modifiers given here stay in dragFlags for later
    // drags.
    dragFlags |= modifiers | kDragging;
    ++gDriver->dragCount;
    clipToRect = false;
    savedFlags = flags;
    flags = (flags & ~kBackLayer) | kTopMark | kFrontMark | kMovableMark;
    bringToFront();

    savedPeriod = period;
    dragStartOrigin = origin;
    nextFrameTime = 0;
    savedPreDrawProc = std::exchange(preDrawProc, dragProc);
    grabOffset = point - origin;
    dragPoint = point;
    if (limits) {
        dragLimits = *limits;
        dragFlags |= kDragInsideLimits;
    }
    return true;
}

Point vObject::keptInsideLimits(Point wanted) const {
    const Rect moved = bounds.Offset(wanted - origin);
    return wanted + Point{Correction(moved.left, moved.right, dragLimits.left, dragLimits.right),
                          Correction(moved.top, moved.bottom, dragLimits.top, dragLimits.bottom)};
}

void vObject::trackDrag(dcRegion& dirty) {
    if (!gDriver) return;
    if (dragFlags & kDragFollowsPointer) {
        if (explicitDragPoint != Point{}) {
            dragPoint = explicitDragPoint;
        } else if (MainWindow::Find()) {
            dragPoint = GetMouseInLayout();
        }
    }
    // The grabbed spot stays under the pointer: origin (100, 100) grabbed at (110, 105) gives an
    // offset of (10, 5), so a pointer at (210, 205) wants the origin at (200, 200).
    Point wanted = dragPoint - grabOffset;
    if (dragFlags & kDragInsideLimits) wanted = keptInsideLimits(wanted);
    gDriver->lastDragPoint = wanted;

    if (wanted != origin) {
        changed = true;
        vdInvalRect(bounds);
        shift(wanted - origin);
        origin = wanted;
    }
    if (savedPreDrawProc) call(savedPreDrawProc, dirty);
}

void vObject::endDrag() {
    if (!gDriver || !isDragged()) return;
    const Rect onCanvas = bounds.Intersection(gDriver->layout.GetCanvasRect());
    vdInvalRect(onCanvas.IsEmpty() ? bounds : onCanvas);

    flags = savedFlags;
    period = savedPeriod;
    preDrawProc = savedPreDrawProc;
    dragFlags &= ~kDragging;
    if (dragFlags & kDragReturnsAtEnd) moveTo(dragStartOrigin);
    if (dragFlags & kDragHidesAtEnd) hide();
    id = savedId;
    --gDriver->dragCount;
}

}  // namespace Tintora
