#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/base/Geometry.h"

namespace platform {

// Fractional coordinates. Pixel (x, y) is the square from (x, y) to (x + 1, y + 1), and y grows downwards.
struct PointF {
    double x = 0;
    double y = 0;

    static constexpr PointF From(Point p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }
    friend constexpr bool operator==(PointF, PointF) = default;
};

struct RectF {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr RectF From(const Rect& r) {
        return {static_cast<double>(r.left), static_cast<double>(r.top), static_cast<double>(r.Width()),
                static_cast<double>(r.Height())};
    }
    // The smallest rectangle of whole pixels around this one.
    Rect Enclosing() const;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    constexpr PointF Map(PointF p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
};

// An outline of lines and curves, for a Canvas to fill, stroke or clip to.
class Path {
public:
    enum class Verb { kMove, kLine, kQuad, kCubic, kClose };
    struct Element {
        Verb verb = Verb::kClose;
        std::array<PointF, 3> points{};  // Control points first, then the end point.
    };

    Path& MoveTo(PointF to) { return Add({Verb::kMove, {to}}); }
    Path& LineTo(PointF to) { return Add({Verb::kLine, {to}}); }
    Path& QuadTo(PointF control, PointF to) { return Add({Verb::kQuad, {control, to}}); }
    Path& CurveTo(PointF control1, PointF control2, PointF to) { return Add({Verb::kCubic, {control1, control2, to}}); }
    Path& Close() { return Add({}); }

    // Each of these adds a figure of its own.
    Path& AddRect(const RectF& rect);
    Path& AddRoundRect(const RectF& rect, double radius);
    Path& AddOval(const RectF& bounds);
    Path& AddCircle(PointF center, double radius);
    Path& AddPolygon(std::span<const PointF> corners, bool closed = true);

    bool IsEmpty() const { return mElements.empty(); }
    void Clear() { mElements.clear(); }
    std::span<const Element> Elements() const { return mElements; }

private:
    Path& Add(const Element& element) {
        mElements.push_back(element);
        return *this;
    }

    std::vector<Element> mElements;
};

}  // namespace platform
