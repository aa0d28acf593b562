// A radial gradient as rings of 36 corners. The outermost encloses a box; the others lean towards a focus.
#pragma once

#include <array>
#include <vector>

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
    void SetFocus(Point focus);
    void Draw(const platform::OpenGL& gl) const;

    static constexpr int kCorners = 36;

private:
    using Ring = std::array<platform::PointF, kCorners>;

    // One ring for each stop, from the focus outwards.
    void ComputeRings();
    void AddVertex(const platform::OpenGL& gl, std::size_t stop, int corner) const;

    platform::PointF mCentre;
    platform::PointF mFocus;
    double mRadius = 0;
    std::vector<GradientRecord::Stop> mStops;
    std::vector<Ring> mRings;
};

}  // namespace Tintora
