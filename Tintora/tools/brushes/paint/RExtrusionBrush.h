// Paint squeezed from a tube, with a soft shadow and a highlight.
#pragma once

#include "Tintora/tools/brushes/paint/RCustomBrush.h"

namespace Tintora {

class RExtrusionBrush : public RCustomBrush {
public:
    RExtrusionBrush() : RCustomBrush(tool::kExtrusionBrush) { mSegmentStep = 0; }

    void PaintAt(int dx, int dy, dcRegion& dirty) override;

protected:
    bool LoadBrushPad(int padID) override;

private:
    CoverageMap mProfile;  // The shape of the highlight.
};

}  // namespace Tintora
