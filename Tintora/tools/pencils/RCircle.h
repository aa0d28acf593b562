// The round pen: smooth lines, and a dot for a click.
#pragma once

#include "Tintora/tools/framework/RTool.h"

namespace Tintora {

class RCircle : public RTool {
public:
    RCircle() : RTool(tool::kCircle, 0) {}

    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;
    void MouseDrag(Point point, dcRegion& dirty) override;
    bool MouseUp(Point point, dcRegion& dirty) override;
    // Takes offsets from the brush's present place, unlike DrawSegment, which takes positions.
    void PaintAt(int dx, int dy, dcRegion& dirty) override;
    // The last argument has no effect, as the work port is selected either way.
    void DrawSegment(Point from, Point to, dcRegion& dirty, bool selectPort) override;

protected:
    void InitSizes() override { mSizePresets = {2, 10, 20}; }
    void OpenContents() override {}
    void DrawFeedbackShape(platform::Canvas& canvas) const override { DrawBrushOutline(canvas); }

private:
    // Where the last press began, for MouseUp to tell whether the pointer came back to it.
    Point mPressPoint{-1, -1};
};

}  // namespace Tintora
