// Fills with a gradient whose middle follows the mouse.
#pragma once

#include "Tintora/tools/fills/RFill.h"
#include "Tintora/tools/fills/RGradCircle.h"

namespace platform {
class OpenGLSurface;
}

namespace Tintora {

class RGradientFill : public RFill {
public:
    RGradientFill();
    ~RGradientFill() override;

    ToolResult ActivateInRegion(dcPortID port, const dcRegion& region) override;

protected:
    void PrepareSource(Point press, const Rect& box) override;
    void RenderSource(Point pointer, const Rect& box) override;

private:
    // Null for an id that names none.
    void LoadGradients();
    const GradientRecord* GetGradient() const;

    std::vector<GradientRecord> mGradients;
    RGradCircle mCircle;
    // These outlast each fill, since a context takes long to make.
    platform::Image mFrame;
    std::unique_ptr<platform::OpenGLSurface> mSurface;
};

}  // namespace Tintora
