// The base of the brushes that paint with OpenGL. It owns their display lists.
#pragma once

#include "Tintora/tools/framework/RTool.h"

namespace Tintora {

class RGLTool : public RTool {
public:
    using RTool::RTool;
    ~RGLTool() override;

    void MouseDrag(Point point, dcRegion& dirty) override;

protected:
    void OpenContents() override {}

    // A part of the canvas that holds the brush. OpenGL copies all that it is given, so this is small; and it is of one
    // size, so that the lists last.
    Rect GetDrawingArea() const;
    void PlaceBrush(Point center, int radius) { mBrushRect = Rect::At(center, {}).Inset(-radius, -radius); }

    // Both are for use during a GLDrawing.
    void MakeDisplayLists(int count);
    void DeleteDisplayLists();

    unsigned mListBase = 0;
    int mListCount = 0;
};

}  // namespace Tintora
