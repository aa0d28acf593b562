/*
 * Keeps one ring of points for each stop and draws the band between neighbouring rings as a strip,
 * leaving OpenGL to blend the two colours across it. Each setter computes the rings anew, so the
 * box, stops and focus may be set in any order before Draw.
 */
#include "Tintora/tools/fills/RGradCircle.h"

#include <cmath>
#include <numbers>

#include "platform/graphics/OpenGL.h"

namespace Tintora {
namespace {

constexpr std::size_t kMostStops = 8;
// The sides of the outermost ring cut inside its circle.
constexpr double kMargin = 2;

}  // namespace

void RGradCircle::Setup(const Rect& box) {
    mCentre = {(box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0};
    // Half the box's diagonal, with the margin added to both halves: a box of 60 by 80 gives
    // hypot(32, 42), about 52.8, where its corners lie 50 from the centre.
    mRadius = std::hypot(box.Width() / 2.0 + kMargin, box.Height() / 2.0 + kMargin);
    ComputeRings();
}

void RGradCircle::SetStops(const GradientRecord& record) {
    // Otherwise the earlier stops stay in use.
    if (record.stops.size() <= kMostStops) mStops = record.stops;
    ComputeRings();
}

void RGradCircle::SetFocus(Point focus) {
    mFocus = platform::PointF::From(focus);
    ComputeRings();
}

// The first stop's ring is the focus itself.
void RGradCircle::ComputeRings() {
    mRings.resize(mStops.size());
    for (std::size_t stop = 0; stop < mStops.size(); ++stop) {
        const double size = stop == 0 ? 0 : mStops[stop].position / 100.0;
        // The smaller a ring, the nearer its centre is to the focus: position 25 gives a quarter
        // of the radius and a lean of 0.75. The last ring has no lean, so it keeps enclosing the
        // box wherever the focus goes.
        const double lean = stop + 1 < mStops.size() ? 1 - size : 0;
        for (int corner = 0; corner < kCorners; ++corner) {
            const double angle = corner * 2 * std::numbers::pi / kCorners;
            mRings[stop][corner] = {std::lerp(mCentre.x, mFocus.x, lean) + size * mRadius * std::cos(angle),
                                    std::lerp(mCentre.y, mFocus.y, lean) + size * mRadius * std::sin(angle)};
        }
    }
}

void RGradCircle::AddVertex(const platform::OpenGL& gl, std::size_t stop, int corner) const {
    const Pixel color = mStops[stop].color;
    gl.glColor4ub(RedOf(color), GreenOf(color), BlueOf(color), AlphaOf(color));
    // Corner 36 wraps to corner 0, which closes the strip.
    const platform::PointF& point = mRings[stop][corner % kCorners];
    gl.glVertex2d(point.x, point.y);
}

void RGradCircle::Draw(const platform::OpenGL& gl) const {
    // Fewer than two stops make no band, and nothing is drawn.
    for (std::size_t outer = 1; outer < mStops.size(); ++outer) {
        gl.glBegin(GL_QUAD_STRIP);
        for (int corner = 0; corner <= kCorners; ++corner) {
            AddVertex(gl, outer - 1, corner);
            AddVertex(gl, outer, corner);
        }
        gl.glEnd();
    }
}

}  // namespace Tintora
