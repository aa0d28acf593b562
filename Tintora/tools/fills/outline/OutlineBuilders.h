// The five rules for simplifying an outline.
#pragma once

#include "Tintora/tools/fills/outline/OutlineBuilder.h"

namespace Tintora {

// Merges only what is exactly horizontal or vertical.
class OBExact : public OutlineBuilder {
public:
    void AddPoint(PointF point, Contour& contour) override;
};

// Drops the points that lie within the tolerance of a chord.
class OBDist : public OutlineBuilder {
public:
    using OutlineBuilder::OutlineBuilder;
    void AddPoint(PointF point, Contour& contour) override;
    void AddSegment(PointF first, PointF second, Contour& contour) override;
};

// Drops the points where the outline turns to one side by an angle whose sine is below the tolerance.
class OBAngle : public OutlineBuilder {
public:
    using OutlineBuilder::OutlineBuilder;
    void AddPoint(PointF point, Contour& contour) override;
    void AddSegment(PointF first, PointF second, Contour& contour) override;
};

// Keeps every point but marks where straight runs end; Refine then puts a fitted line in the place of each run.
class OBBestFit_Float : public OutlineBuilder {
public:
    using OutlineBuilder::OutlineBuilder;
    void AddPoint(PointF point, Contour& contour) override;
    void Refine(Contour& contour) const override;
    void Reset() override;
    const std::vector<std::size_t>& GetMarks() const { return mMarks; }

private:
    std::vector<std::size_t> mMarks;
};

// Keeps the ends of the runs that fit a least-squares line.
class OBBestFit_Int : public OutlineBuilder {
public:
    using OutlineBuilder::OutlineBuilder;
    void AddPoint(PointF point, Contour& contour) override;
};

}  // namespace Tintora
