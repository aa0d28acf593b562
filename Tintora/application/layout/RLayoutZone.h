#pragma once

#include "Gravix/BasicTypes.h"

class dcRegion;

namespace Tintora {

// Turns the design coordinates of an archive's rectangles and regions into the display's, and back.
class RLayoutZone {
public:
    // How the source rectangle's edges follow the destination's.
    enum Flags : unsigned {
        kFollowLeft = 0x01,
        kScaleWidth = 0x02,
        kFollowRight = 0x04,
        kOffsetLeft = 0x08,
        kFollowTop = 0x10,
        kScaleHeight = 0x20,
        kFollowBottom = 0x40,
        kOffsetTop = 0x80,
    };

    RLayoutZone() = default;
    RLayoutZone(unsigned flags, const Rect& source, const Rect& destination);

    Point MapPoint(Point point) const { return Apply(mForward, point); }
    Point UnmapPoint(Point point) const { return Apply(mInverse, point); }
    Rect MapRect(const Rect& rect) const { return Apply(mForward, rect); }
    Rect UnmapRect(const Rect& rect) const { return Apply(mInverse, rect); }
    // These throw std::out_of_range for a region without rectangles.
    void MapRegion(dcRegion& region) const;
    void UnmapRegion(dcRegion& region) const;
    dcRegion MapRegionCopy(const dcRegion& region) const;
    dcRegion UnmapRegionCopy(const dcRegion& region) const;

private:
    struct Axis {
        float scale = 1;
        float offset = 0;
        // Each step comes before those composed so far.
        void Translate(int distance) { offset += scale * static_cast<float>(distance); }
        Axis Inverse() const;
    };
    struct Transform {
        Axis x;
        Axis y;
    };
    Point Apply(const Transform& transform, Point point) const;
    Rect Apply(const Transform& transform, const Rect& rect) const;
    dcRegion Apply(const Transform& transform, const dcRegion& region) const;

    unsigned mFlags = 0;
    Transform mForward;
    Transform mInverse;
};

}  // namespace Tintora
