// A pale door with a knob and as many panes as fit.
#pragma once

#include <vector>

#include "Tintora/tools/patterns/figures/RDragFigure.h"

namespace Tintora {

class RDoor : public RDragFigure {
public:
    RDoor() : RDragFigure(tool::kDoor, ResourceIDOf(tool::kDoor)) {}

    ToolResult ActivateInRegion(dcPortID port, const dcRegion& region) override;

protected:
    using RDragFigure::RDragFigure;

    Rect DrawFigure(Point point) override;
    // At least three panels each way, on the pointer's side of the anchor.
    Rect FitRect(Point point) const;
    virtual const Bytes& GetPanelPicture() const { return mPictures.front(); }
    Size GetPanelSize() const;

    virtual void LoadPictures();
    virtual void DrawFrame(const Rect& door);
    virtual void DrawPanels(const Rect& door);

    std::vector<Bytes> mPictures;  // A panel comes first.

private:
};

}  // namespace Tintora
