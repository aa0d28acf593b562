// Throws blots around the pointer. Option makes them triangles, Command hollow, and Shift all of the child's colour.
#pragma once

#include "Tintora/tools/framework/RTimedTool.h"

namespace Tintora {

class RSplat : public RTimedTool {
public:
    RSplat() : RTimedTool(tool::kSplat, ResourceIDOf(tool::kSplat)) {}

    void PaintAt(int x, int y, dcRegion& dirty) override;

protected:
    void InitSizes() override { mSizePresets = {1, 2, 3}; }

private:
    // Each adds a figure near the point, and answers its bounds.
    Rect AddBlot(platform::Path& path, Point point) const;
    Rect AddTriangle(platform::Path& path, Point point) const;
};

}  // namespace Tintora
