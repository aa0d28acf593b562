// A drag tool that lends its shape to another tool, so that a line drawn with the marker looks like the marker. The
// panel owns both, and sets the inner tool before it announces the modifier.
#pragma once

#include "Tintora/tools/drag/RDragTool.h"

namespace Tintora {

class CListener;

enum class DrawingMode { kFill, kEvenOddFill, kStroke, kFillAndStroke, kEvenOddFillAndStroke };

class RToolModifier : public RDragTool {
public:
    RToolModifier(int toolNumber, CListener* listener, DrawingMode mode = DrawingMode::kStroke)
        : RDragTool(toolNumber), mListener(listener), mDrawingMode(mode) {}

    // The inner tool paints with the modifier's context.
    void SetInnerTool(RTool* tool);
    RTool* GetInnerTool() const { return mInnerTool; }

    void SetContext(const ToolContext& context) override;
    tString CopyName() const override;
    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;
    bool MouseUp(Point point, dcRegion& dirty) override;
    void PaintAt(int x, int y, dcRegion& dirty) override;
    void DrawSegment(Point from, Point to, dcRegion& dirty, bool selectPort) override;
    void MoveBrushTo(Point point) override;

protected:
    void OpenContents() override {}

    // The round pen's shapes are smooth paths. Every other tool is walked along the outline.
    bool DrawsWithPen() const;
    // Draws the path of the shape that ends at `point`, in mDrawingMode.
    virtual void RenderShape(Point point);
    virtual void AddShapePath(platform::Path& /*path*/, Point /*point*/) {}

    // Ends this tool's press and the inner tool's, and nothing that a shape does besides at its release.
    bool ReleaseWithInnerTool(Point point, dcRegion& dirty);
    // A press during which the inner tool shows a cross, which marks a corner better than its outline does.
    void PressWithCross(Point point, dcRegion& dirty, const ToolSettings& settings);
    // With Shift held, the corner of a square from the anchor.
    Point ConstrainToSquare(Point point) const;
    // `box` need not be normalised. The result is at least half a brush wide and high.
    Rect WidenToHalfBrush(Rect box) const;

    RTool* mInnerTool = nullptr;
    CListener* mListener = nullptr;
    DrawingMode mDrawingMode = DrawingMode::kStroke;
};

}  // namespace Tintora
