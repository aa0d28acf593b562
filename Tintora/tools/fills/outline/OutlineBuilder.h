// A traced outline is a staircase. A builder gets its corners one by one and decides which reach the contour.
#pragma once

#include <vector>

#include "platform/graphics/Path.h"

namespace Tintora {

using Contour = std::vector<platform::PointF>;

class OutlineBuilder {
public:
    using PointF = platform::PointF;

    explicit OutlineBuilder(double tolerance = 0) : mTolerance(tolerance) {}
    virtual ~OutlineBuilder() = default;

    virtual void AddPoint(PointF point, Contour& contour) = 0;
    // The two corners of one step from row to row.
    virtual void AddSegment(PointF first, PointF second, Contour& contour) {
        AddPoint(first, contour);
        AddPoint(second, contour);
    }
    // Called with each finished contour, which ends on its first point.
    virtual void Refine(Contour& /*contour*/) const {}
    // Called before each contour.
    virtual void Reset() { mPending.clear(); }

    void SetTolerance(double tolerance) { mTolerance = tolerance; }
    // The row in which the contour began.
    int GetRow() const { return mRow; }
    void SetRow(int row) { mRow = row; }

protected:
    // Nothing is dropped here, so that the contour closes where it began.
    bool IsNearStartRow(PointF point) const { return point.y > mRow - 2 && point.y < mRow + 2; }

    Contour mPending;  // Received, but not yet decided.
    double mTolerance = 0;

private:
    int mRow = 0;
};

}  // namespace Tintora
