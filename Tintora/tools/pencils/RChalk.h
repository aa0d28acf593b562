// Chalk. Its grain is all in its settings and its pad.
#pragma once

#include "Tintora/tools/brushes/engine/RRealMedia.h"

namespace Tintora {

class RChalk : public RRealMedia {
public:
    RChalk() : RRealMedia(tool::kChalk, ResourceIDOf(tool::kRealBrush)) {}

    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override {
        RRealMedia::MouseDown(point, dirty, settings);
        PlayFeedback(ToolFeedback::kChalk);
    }

protected:
    void DrawFeedbackShape(platform::Canvas& canvas) const override { DrawBrushOutline(canvas); }
};

}  // namespace Tintora
