/*
 * Activation loads the pictures and takes the cell size from the first. Painting snaps the pointer
 * to a cell and draws a random picture there, once until the pointer enters another cell.
 */
#include "Tintora/tools/patterns/RAlignedStamp.h"

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Utility/ResourceLoading.h"

namespace Tintora {

ToolResult RAlignedStamp::ActivateInRegion(dcPortID port, const dcRegion& region) {
    const ToolResult result = RTool::ActivateInRegion(port, region);
    LoadStampBitmaps();
    if (!mPictures.empty()) mCellSize = dcGetBitmapSize(mPictures.front());
    return result;
}

void RAlignedStamp::LoadStampBitmaps() {
    mPictures.clear();
    for (int id = GetFirstBitmapID(); id <= GetLastBitmapID(); ++id) mPictures.push_back(LoadBitmapResource(id));
}

// With cells of 40 by 20 and a row offset of -20, the inner point (50, 5) falls in column 1, whose
// corner is (20, 0).
Point RAlignedStamp::SnapToGrid(Point point) const {
    const Point inside = point - mClipBounds.TopLeft();
    const int row = inside.y / mCellSize.height;
    const int offset = GetRowOffset(row);
    const int column = (inside.x - offset) / mCellSize.width;
    return mClipBounds.TopLeft() + Point{offset + column * mCellSize.width, row * mCellSize.height};
}

void RAlignedStamp::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    RTool::MouseDown(point, dirty, settings);
    mLastCell.reset();
    PaintAt(point.x, point.y, dirty);
    PlayFeedback(ToolFeedback::kBrush);
}

void RAlignedStamp::PaintAt(int x, int y, dcRegion& dirty) {
    // SnapToGrid divides by the cell size, so it must not be zero.
    if (mCellSize.IsEmpty()) return;
    const Point cell = SnapToGrid({x, y});
    // Otherwise a resting pointer would keep changing the picture. After a press there is no last
    // cell, so the first step draws.
    if (cell == mLastCell) return;
    mLastCell = cell;

    const dcClipScope clip(mClipRegion);
    const Bytes& picture = mPictures[Random().InRange(0, static_cast<int>(mPictures.size()) - 1)];
    (void)dcDrawBitmap(picture, cell.x, cell.y, dcMode::kTransparent);
    dcRegionBoundsUnionRect(dirty, Rect::At(cell, mCellSize));
    Sounds().Play(ToolSound::kSpecialFx);
}

}  // namespace Tintora
