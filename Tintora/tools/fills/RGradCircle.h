// A radial gradient as rings of 36 corners. The outermost encloses a box; the others lean towards a focus.
#pragma once

#include "Tintora/tools/fills/GradientRecord.h"
#include "platform/graphics/Path.h"

namespace platform {
struct OpenGL;
}

namespace Tintora {

class RGradCircle {
public:
    void Setup(const Rect& box);
    // A record with more than eight stops is ignored.
    void SetStops(const GradientRecord& record);
    void SetFocus(Point focus) { mFocus = platform::PointF::From(focus); }
    void Draw(const platform::OpenGL& gl) const;

private:
    void AddVertex(const platform::OpenGL& gl, std::size_t stop, int corner) const;

    platform::PointF mCentre;
    platform::PointF mFocus;
    double mRadius = 0;
    std::vector<GradientRecord::Stop> mStops;
};

}  // namespace Tintora
