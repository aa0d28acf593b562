#include "Tintora/tools/patterns/RScratchyPen.h"

#include "Gravix/graphics/dcScopes.h"
#include "Tintora/tools/framework/HeldKeys.h"
#include "Tintora/tools/framework/PenLine.h"
#include "Tintora/tools/framework/ToolRandom.h"

namespace Tintora {

void RScratchyPen::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    RTool::MouseDown(point, dirty, settings);
    mLastEnd = point;
    PlayFeedback(ToolFeedback::kBrush);
}

void RScratchyPen::PaintAt(int x, int y, dcRegion& dirty) {
    const Point end{x + RandomInRange(-mSize, mSize), y + RandomInRange(-mSize, mSize)};
    mPen.color = IsShiftHeld() ? RandomColor() : mSettings.colour;
    const dcClipScope clip(mClipBounds);
    DrawPenLine(mLastEnd, end, mPen, dirty);
    mLastEnd = end;
}

}  // namespace Tintora
