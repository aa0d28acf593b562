// The eraser that is dragged: it paints white with a round or a square brush.
#pragma once

#include "Tintora/tools/framework/RTool.h"

namespace Tintora {

enum class EraserShape { kCircle = 887, kSquare = 888 };

class REraserTool : public RTool {
public:
    // It shares the pen's number, and with that the pen's settings and sound.
    REraserTool() : RTool(tool::kCircle) {}

    void SetShape(EraserShape shape) { mShape = shape; }

    tString CopyName() const override;
    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;
    void MouseDrag(Point point, dcRegion& dirty) override { DrawSegment(mLastPoint, point, dirty, true); }
    bool MouseUp(Point point, dcRegion& dirty) override;
    void PaintAt(int dx, int dy, dcRegion& dirty) override;

protected:
    void InitSizes() override { mSizePresets = {2, 10, 20}; }
    void OpenContents() override {}
    void DrawFeedbackShape(platform::Canvas& canvas) const override;

private:
    void DrawRoundOutline(platform::Canvas& canvas) const;
    void DrawSquareOutline(platform::Canvas& canvas) const;

    EraserShape mShape = EraserShape::kCircle;
    Point mPressPoint;
};

}  // namespace Tintora
