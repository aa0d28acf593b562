// The base of the tools that lay pictures, chosen by chance from a small set, into the cells of a grid.
#pragma once

#include <optional>
#include <vector>

#include "Tintora/tools/framework/RTool.h"

namespace Tintora {

class RAlignedStamp : public RTool {
public:
    using RTool::RTool;

    ToolResult ActivateInRegion(dcPortID port, const dcRegion& region) override;
    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;
    void PaintAt(int x, int y, dcRegion& dirty) override;

protected:
    void OpenContents() override {}

    virtual void LoadStampBitmaps();
    virtual int GetFirstBitmapID() const = 0;
    virtual int GetLastBitmapID() const = 0;
    virtual int GetRowOffset(int /*row*/) const { return 0; }
    // The top left corner of the cell under the point.
    virtual Point SnapToGrid(Point point) const;

    Size mCellSize;  // That of the first picture.

private:
    std::vector<Bytes> mPictures;
    std::optional<Point> mLastCell;
};

}  // namespace Tintora
