// The base of the tools that stretch a ready-made figure from the press to the pointer. Each step takes the last
// figure back and draws it anew; the release leaves it.
#pragma once

#include "Tintora/tools/drag/RDragTool.h"

namespace Tintora {

class RDragFigure : public RDragTool {
public:
    using RDragTool::RDragTool;

    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;
    void PaintAt(int x, int y, dcRegion& dirty) override;

protected:
    void OpenContents() override {}

    // Draws into the clipped work port, and answers the figure's bounds.
    virtual Rect DrawFigure(Point point) = 0;

    // What a figure may touch: outlines and smooth edges reach a little beyond its bounds.
    static Rect AroundFigure(const Rect& figure) { return figure.Inset(-kFringe, -kFringe); }

private:
    static constexpr int kFringe = 2;
};

}  // namespace Tintora
