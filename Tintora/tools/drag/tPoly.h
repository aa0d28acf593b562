// The points that a tool collects while the child clicks or drags, with their bounds. It never allocates.
#pragma once

#include <array>
#include <span>

#include "Gravix/graphics/dcTypes.h"

namespace Tintora {

class tPoly {
public:
    static constexpr int kCapacity = 1000;

    void SetStyle(int lineWidth, const dcColor& color, const dcColor& secondColor);
    // Draw keeps to `clip`.
    void SetPort(dcPortID port, const Rect& clip) {
        mTargetPort = port;
        mClip = clip;
    }

    // Each answers whether it changed the list. AppendPoint and RemoveLast leave the bounds alone.
    bool AddPoint(Point point);
    bool AppendPoint(Point point);
    bool RemoveLast();
    bool RemoveLastAndRebound();
    void RecomputeBounds();
    void Clear();
    // Narrows the bounds to `rect`, and pins every point into them.
    void ClampTo(const Rect& rect);

    int GetCount() const { return mCount; }
    // 0, 0 for an index out of range.
    Point GetPoint(int index) const { return index >= 0 && index < mCount ? mPoints[index] : Point{}; }
    std::span<const Point> GetPoints() const { return {mPoints.data(), static_cast<std::size_t>(mCount)}; }
    // Points lie on the right and bottom edges too.
    const Rect& GetBounds() const { return mBounds; }
    const dcColor& GetSecondColor() const { return mSecondColor; }

    // Draws inside the canvas: an open outline, or filled by the even-odd rule. Grows `rect` by the line width.
    void Draw(bool outline, Rect& rect) const;

private:
    std::array<Point, kCapacity> mPoints{};
    int mCount = 0;
    Rect mBounds;
    dcColor mColor;
    dcColor mSecondColor;
    dcPortID mTargetPort = kNoPort;
    Rect mClip;
    int mLineWidth = 1;
};

}  // namespace Tintora
