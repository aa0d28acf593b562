/*
 * Keeps the rectangle of the latest canvas in one shared variable for the code that works over the
 * painting, and makes hot spots that only carry a cursor.
 */
#include "Tintora/Sources/Interface/panels/CanvasArea.h"

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Interface/widgets/RHotSpotItem.h"
#include "Tintora/Sources/vDriver/vdDriver.h"

namespace Tintora {
namespace {

Rect gCanvasRect;

HSInfo DescribeArea(int cursorID, const Rect& rect) {
    return {.kind = HotSpotKind::kArea, .rect = rect, .hoverCursor = cursorID, .pressCursor = cursorID};
}

}  // namespace

Rect GetCanvasRect() {
    return gCanvasRect;
}

void NoteCanvasRect(const Rect& rect) {
    gCanvasRect = rect;
}

dcPortID GetPicturePort() {
    return gDriver ? gDriver->backdropPort : kNoPort;
}

std::unique_ptr<RHotSpotItem> MakeHotSpotItem(int cursorID, const Rect& rect) {
    return std::make_unique<RHotSpotItem>(DescribeArea(cursorID, rect));
}

// The bounding box describes the area, and the region goes along to give its exact shape.
std::unique_ptr<RHotSpotItem> MakeHotSpotItemFromRegion(int cursorID, const dcRegion& region) {
    return std::make_unique<RHotSpotItem>(DescribeArea(cursorID, region.bounds()), region);
}

}  // namespace Tintora
