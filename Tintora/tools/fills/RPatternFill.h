// Fills with a tiled picture, which slides as the mouse is dragged.
#pragma once

#include "Tintora/tools/fills/RFill.h"

namespace Tintora {

class RPatternFill : public RFill {
public:
    explicit RPatternFill(int toolNumber = tool::kFillPattern) : RFill(toolNumber) {}

protected:
    void PrepareSource(Point press, const Rect& box) override;
    void RenderSource(Point pointer, const Rect& box) override;
    virtual void DrawTile(Point at);

    Bytes mPattern;

private:
    Point mAnchor;
};

}  // namespace Tintora
