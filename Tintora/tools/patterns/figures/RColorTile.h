// A pane of coloured glass. Command makes it clearer, and Shift lets its colour shine on what lies under it.
#pragma once

#include "Tintora/tools/patterns/figures/RDragFigure.h"

namespace Tintora {

class RColorTile : public RDragFigure {
public:
    RColorTile() : RDragFigure(tool::kColorTile, ResourceIDOf(tool::kColorTile)) {}

protected:
    Rect DrawFigure(Point point) override;

private:
};

}  // namespace Tintora
