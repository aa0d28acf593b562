// The base of the brushes that change the picture under their pad instead of laying colour.
#pragma once

#include "Tintora/tools/brushes/engine/RRealMedia.h"

namespace Tintora {

class RWackyBrush : public RRealMedia {
public:
    using RRealMedia::RRealMedia;

    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override {
        RRealMedia::MouseDown(point, dirty, settings);
        PlayFeedback(ToolFeedback::kEffectBrush);
    }

protected:
    void DrawFeedbackShape(platform::Canvas& canvas) const override { DrawCircleOutline(canvas); }
};

}  // namespace Tintora
