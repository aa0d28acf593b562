/*
 * Each step joins the last end to a random point in a square around the pointer, reaching mSize to
 * each side.
 */
#include "Tintora/tools/patterns/RScratchyPen.h"

#include "Gravix/graphics/dcScopes.h"
#include "Tintora/tools/framework/PenLine.h"

namespace Tintora {

void RScratchyPen::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    RTool::MouseDown(point, dirty, settings);
    // The first scratch starts exactly at the press, not at the end of the last stroke.
    mLastEnd = point;
    PlayFeedback(ToolFeedback::kBrush);
}

void RScratchyPen::PaintAt(int x, int y, dcRegion& dirty) {
    const Point end{x + Random().InRange(-mSize, mSize), y + Random().InRange(-mSize, mSize)};
    mPen.color = Keys().shift ? Random().Colour() : mSettings.colour;
    const dcClipScope clip(mClipBounds);
    DrawPenLine(mLastEnd, end, mPen, dirty);
    mLastEnd = end;
}

}  // namespace Tintora
