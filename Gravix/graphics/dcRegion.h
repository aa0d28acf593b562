#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Gravix/graphics/dcTypes.h"

// A clip, dirty or hit area: rectangles that do not overlap, sorted by top and then by left. A region is a plain
// value, empty when new; the functions below change it.
class dcRegion {
public:
    dcRegion() = default;
    // One rectangle, even an empty one.
    explicit dcRegion(const Rect& rect) : mRects{rect}, mBounds(rect) {}

    const Rect& bounds() const { return mBounds; }
    std::span<const Rect> rects() const { return mRects; }
    int count() const { return static_cast<int>(mRects.size()); }
    bool isEmpty() const { return mBounds.IsEmpty(); }
    bool intersects(const Rect& rect) const;

    friend bool operator==(const dcRegion&, const dcRegion&) = default;

private:
    enum class Operation { kUnion, kIntersection, kDifference };

    void combine(std::span<const Rect> others, Operation operation);

    friend int dcCompactRegion(dcRegion&);
    friend void dcOffsetRegion(dcRegion&, int, int);
    friend void dcAddRectsToRegion(dcRegion&, std::span<const Rect>);
    friend void dcSectRegionRects(dcRegion&, std::span<const Rect>);
    friend void dcDiffRegionRects(dcRegion&, std::span<const Rect>);

    std::vector<Rect> mRects;
    Rect mBounds;
};

inline dcRegion dcNewRegion() {
    return {};
}
void dcCopyRegion(dcRegion& destination, const dcRegion& source);
void dcSetRectRegion(dcRegion& region, const Rect& rect);
void dcSetEmptyRegion(dcRegion& region);
bool dcPtInRegion(const dcRegion& region, Point point);
void dcOffsetRegion(dcRegion& region, int dx, int dy);

// Merges rectangles that stand exactly on one another, and restores the order and the bounds. Gives the count left.
int dcCompactRegion(dcRegion& region);

// The rectangles given may overlap and come in any order.
void dcAddRectsToRegion(dcRegion& region, std::span<const Rect> rects);
void dcSectRegionRects(dcRegion& region, std::span<const Rect> rects);
void dcDiffRegionRects(dcRegion& region, std::span<const Rect> rects);

void dcUnionRegion(dcRegion& region, const dcRegion& other);
void dcSectRegion(dcRegion& region, const dcRegion& other);
void dcUnionRegionRect(dcRegion& region, const Rect& rect);
void dcSectRegionRect(dcRegion& region, const Rect& rect);
void dcDiffRegionRect(dcRegion& region, const Rect& rect);

// These reduce the region to one rectangle, made from its bounds. An empty `rect` changes nothing.
void dcRegionBoundsUnionRect(dcRegion& region, const Rect& rect);
void dcRegionBoundsSectRect(dcRegion& region, const Rect& rect);
void dcRegionBoundsUnionRegion(dcRegion& region, const dcRegion& other);
void dcRegionBoundsSectRegion(dcRegion& region, const dcRegion& other);

// The stored form, as in an 'MRGN' resource: the tag 'RGN ' or 'rgnR', bounds, capacity, count, rectangles.
bool dcIsRegion(ByteSpan block);
std::optional<dcRegion> dcReadRegion(ByteSpan block);
Bytes dcWriteRegion(const dcRegion& region);

// Rectangles and points, changed in place.
inline void dcCopyRect(const Rect& source, Rect& destination) {
    destination = source;
}
inline Rect& dcUnionRect(Rect& rect, const Rect& other) {
    return rect = rect.Union(other);
}
inline bool dcIntersectRect(Rect& rect, const Rect& other) {
    rect = rect.Intersection(other);
    return !rect.IsEmpty();
}
// All empty rectangles are equal.
inline bool dcEqualRect(const Rect& a, const Rect& b) {
    return a == b || (a.IsEmpty() && b.IsEmpty());
}
// Moves the point onto the nearest pixel of the rectangle.
void dcPinPointInRect(const Rect& rect, Point& point);
// The same, but the right and bottom edges count as inside.
void dcClampPointToRect(const Rect& rect, Point& point);
