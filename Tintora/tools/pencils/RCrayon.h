// A wax crayon, which catches on one pixel in six at each step and shows the paper best.
#pragma once

#include "Tintora/tools/brushes/engine/RRealMedia.h"

namespace Tintora {

class RCrayon : public RRealMedia {
public:
    RCrayon() : RRealMedia(tool::kCrayon, 0) {}

    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;
    void PaintAt(int dx, int dy, dcRegion& dirty) override;

protected:
    int GetSpatter() const override { return 3; }
    void DrawFeedbackShape(platform::Canvas& canvas) const override { DrawBrushOutline(canvas); }

private:
    MixTable mWaxMixes;
};

}  // namespace Tintora
