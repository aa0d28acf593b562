/*
 * Builds one linear map per axis, scale times value plus offset, from the two rectangles and the
 * flags, and stores its inverse beside it. Points go through these maps directly, rectangles
 * through two opposite corners, and regions rectangle by rectangle. A zone built without arguments
 * leaves coordinates as they are.
 */
#include "Tintora/application/layout/RLayoutZone.h"

#include <stdexcept>
#include <vector>

#include "Gravix/graphics/dcRegion.h"

namespace Tintora {

RLayoutZone::RLayoutZone(unsigned flags, const Rect& source, const Rect& destination) : mFlags(flags) {
    // An empty source leaves both maps as the identity and keeps ratio() from dividing by zero.
    if (source.Width() == 0 || source.Height() == 0) return;
    const auto ratio = [](int to, int from) { return static_cast<float>(to) / static_cast<float>(from); };
    auto& [x, y] = mForward;
    // The order of these steps matters: a translation before the scale is set counts in
    // destination units, while one after it is multiplied by the scale.
    if (flags & kFollowLeft) x.Translate(destination.left - source.left);
    if (flags & kScaleWidth) x.scale = ratio(destination.Width(), source.Width());
    if (flags & kFollowRight) x.Translate(destination.right - source.right);
    if (flags & kOffsetLeft) x.Translate(source.left - destination.left);
    if (flags & kFollowTop) y.Translate(destination.top - source.top);
    if (flags & kScaleHeight) y.scale = ratio(destination.Height(), source.Height());
    if (flags & kFollowBottom) y.Translate(destination.bottom - source.bottom);
    if (flags & kOffsetTop) y.Translate(source.top - destination.top);
    mInverse = {x.Inverse(), y.Inverse()};
}

RLayoutZone::Axis RLayoutZone::Axis::Inverse() const {
    // Scale 2 with offset 10 inverts to scale 0.5 with offset -5, so 30 goes back to 10. A scale
    // of zero has no inverse, and the axis is kept unchanged.
    return scale == 0 ? *this : Axis{1 / scale, -offset / scale};
}

void RLayoutZone::MapRegion(dcRegion& region) const {
    // The copy is finished before the assignment, so a throw for an empty region leaves the
    // argument as it was.
    region = MapRegionCopy(region);
}

void RLayoutZone::UnmapRegion(dcRegion& region) const {
    region = UnmapRegionCopy(region);
}

dcRegion RLayoutZone::MapRegionCopy(const dcRegion& region) const {
    return Apply(mForward, region);
}

dcRegion RLayoutZone::UnmapRegionCopy(const dcRegion& region) const {
    return Apply(mInverse, region);
}

Point RLayoutZone::Apply(const Transform& transform, Point point) const {
    const auto along = [](const Axis& axis, int value) {
        // The cast drops the fraction towards zero: 2.7 gives 2 and -2.7 gives -2.
        return static_cast<int>(axis.scale * static_cast<float>(value) + axis.offset);
    };
    return {along(transform.x, point.x) - (mFlags == kFollowLeft ? 1 : 0), along(transform.y, point.y)};
}

Rect RLayoutZone::Apply(const Transform& transform, const Rect& rect) const {
    const Point topLeft = Apply(transform, rect.TopLeft());
    const Point bottomRight = Apply(transform, rect.BottomRight());
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

dcRegion RLayoutZone::Apply(const Transform& transform, const dcRegion& region) const {
    if (region.count() == 0) throw std::out_of_range("bad region handle");
    std::vector<Rect> rects;
    for (const Rect& rect : region.rects()) rects.push_back(Apply(transform, rect));
    dcRegion mapped;
    dcAddRectsToRegion(mapped, rects);
    return mapped;
}

}  // namespace Tintora
