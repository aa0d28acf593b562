/*
 * Integer points, sizes and rectangles, all plain values. OfSize, MovedTo and CenteredIn come down
 * to At, which derives the far edges from origin and size, while Intersects relies on
 * Intersection.
 */
#pragma once

#include <algorithm>

namespace platform {

// Coordinates grow to the right and downwards. They are ints in memory; files store them in 16 bits.
struct Point {
    int x = 0;
    int y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    int width = 0;
    int height = 0;

    // Negative sizes count as empty too; Rect::GetSize gives them when the edges are swapped.
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    friend constexpr bool operator==(Size, Size) = default;
};

// Half-open: the right and bottom edges lie outside.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr Rect At(Point origin, Size size) {
        return {origin.x, origin.y, origin.x + size.width, origin.y + size.height};
    }
    static constexpr Rect OfSize(Size size) { return At({}, size); }
    // The rectangle with these opposite corners, in any order.
    static constexpr Rect Between(Point a, Point b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr Size GetSize() const { return {Width(), Height()}; }
    constexpr Point TopLeft() const { return {left, top}; }
    constexpr Point BottomRight() const { return {right, bottom}; }
    // The half width is rounded, not the coordinate, so the centre moves along with the rectangle:
    // 0 to 5 gives 2, and -5 to 0 gives -3.
    constexpr Point Center() const { return {left + Width() / 2, top + Height() / 2}; }
    constexpr bool IsEmpty() const { return left >= right || top >= bottom; }

    // With 0 to 10, x may be 0 to 9, so a point on an edge shared by two neighbours belongs to one
    // of them.
    constexpr bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    // Compares edges alone, so an empty rectangle counts as inside when its edges lie within
    // these.
    constexpr bool Contains(const Rect& r) const {
        return r.left >= left && r.right <= right && r.top >= top && r.bottom <= bottom;
    }
    // Rectangles that merely touch do not intersect: 0 to 10 and 10 to 20 share no column.
    constexpr bool Intersects(const Rect& r) const { return !Intersection(r).IsEmpty(); }

    [[nodiscard]] constexpr Rect Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    [[nodiscard]] constexpr Rect Offset(Point by) const { return Offset(by.x, by.y); }
    [[nodiscard]] constexpr Rect MovedTo(Point origin) const { return At(origin, GetSize()); }
    // Negative amounts grow the rectangle.
    [[nodiscard]] constexpr Rect Inset(int dx, int dy) const { return {left + dx, top + dy, right - dx, bottom - dy}; }
    // A larger rectangle sticks out on both sides: width 10 within 0 to 4 starts at (4 - 10) / 2 =
    // -3 and ends at 7.
    [[nodiscard]] constexpr Rect CenteredIn(const Rect& r) const {
        return MovedTo({r.left + (r.Width() - Width()) / 2, r.top + (r.Height() - Height()) / 2});
    }

    // All zeros when the two do not overlap.
    [[nodiscard]] constexpr Rect Intersection(const Rect& r) const {
        const Rect both{std::max(left, r.left), std::max(top, r.top), std::min(right, r.right),
                        std::min(bottom, r.bottom)};
        // Spans 0 to 4 and 6 to 9 leave left 6 and right 4, edges that mean nothing, hence the
        // zeros.
        return both.IsEmpty() ? Rect{} : both;
    }

    // An empty rectangle does not count; two give all zeros.
    [[nodiscard]] constexpr Rect Union(const Rect& r) const {
        // Without these tests, the zeros that Intersection gives for no overlap would stretch the
        // union to the origin.
        if (r.IsEmpty()) return IsEmpty() ? Rect{} : *this;
        if (IsEmpty()) return r;
        return {std::min(left, r.left), std::min(top, r.top), std::max(right, r.right), std::max(bottom, r.bottom)};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace platform
