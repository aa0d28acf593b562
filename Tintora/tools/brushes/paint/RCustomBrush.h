// A paint brush. The sixteen numbered ones are this class itself, and differ by their settings and pads.
#pragma once

#include "Tintora/tools/brushes/engine/RRealMedia.h"

namespace Tintora {

class RCustomBrush : public RRealMedia {
public:
    static constexpr int kNumberedCount = 16;

    explicit RCustomBrush(int toolNumber) : RRealMedia(toolNumber, ResourceIDOf(toolNumber)) {}

    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override {
        RRealMedia::MouseDown(point, dirty, settings);
        PlayFeedback(ToolFeedback::kBrush);
    }
};

}  // namespace Tintora
