// What the cut tools share. Each draws the outline of a shape tool with the marching ants, takes it back at the
// release, and hands the area inside to its listener, the cut panel.
#pragma once

#include <span>

#include "Tintora/Sources/Interface/panels/CanvasMessage.h"
#include "Tintora/application/messaging/CListener.h"
#include "Tintora/tools/drag/RToolModifier.h"

namespace Tintora {

enum class CutMessage {
    kAreaSelected = 32111,  // The parameter is a const dcRegion*, good for the length of the call.
    kNothingSelected = 32112,
};

// The pixels of `limits` inside a closed outline, by the even-odd rule.
dcRegion RegionInsideOutline(std::span<const Point> outline, const Rect& limits);

template <typename Shape>
class RCutTool : public Shape {
public:
    using Shape::Shape;

    // A floating piece must be back in the painting before that is saved, swapped or changed.
    void PrepareStroke() override { this->mListener->Receive({CanvasMessage::kDropClip}); }

    void CancelStroke(Point point, dcRegion& dirty) override {
        this->ReleaseWithInnerTool(point, dirty);
        EraseOutline(dirty);
    }

protected:
    void EraseOutline(dcRegion& dirty) {
        this->Restore(this->mClipBounds);
        dcRegionBoundsUnionRect(dirty, this->mClipBounds);
    }

    // Takes the outline back, and reports the area.
    void Select(const dcRegion& area, dcRegion& dirty) {
        EraseOutline(dirty);
        this->mListener->Receive({area.isEmpty() ? CutMessage::kNothingSelected : CutMessage::kAreaSelected, &area});
    }
};

}  // namespace Tintora
