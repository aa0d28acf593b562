// A felt marker, whose ink only ever darkens what it crosses.
#pragma once

#include "Tintora/tools/brushes/engine/RRealMedia.h"

namespace Tintora {

class RMarker : public RRealMedia {
public:
    RMarker() : RRealMedia(tool::kMarker, ResourceIDOf(tool::kRealBrush)) {}

    ToolResult Activate(dcPortID port, const Rect& area) override;
    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;

protected:
    void BlendStamp(const Rect& stamp, Pass pass) override;
    void DrawFeedbackShape(platform::Canvas& canvas) const override;

private:
    MixTable mMixes;  // For the ink on plain paper.
};

}  // namespace Tintora
