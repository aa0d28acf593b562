/*
 * Reduces a traced outline to fewer points while it is being traced. Each builder writes kept
 * points into the caller's contour, and those that look back over a run hold its recent points in
 * mPending, so a point is often settled only when a later one arrives. The distance and angle
 * rules decide at each segment and use AddPoint to flush what is pending. The best-fit rules work
 * from AddPoint alone, and the float one needs Refine afterwards to turn its marks into corners.
 * Line fitting and chord tests are shared helpers at the top.
 */
#include "Tintora/tools/fills/outline/OutlineBuilders.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

namespace Tintora {
namespace {

using platform::PointF;
using Points = std::span<const PointF>;

double Distance(PointF a, PointF b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

double Cross(PointF from, PointF a, PointF b) {
    return (a.x - from.x) * (b.y - from.y) - (a.y - from.y) * (b.x - from.x);
}

// Whether all points lie within the tolerance of the line from the first of them to `end`.
bool FitsChord(Points points, PointF end, double tolerance) {
    // The cross product is the distance from the line times the chord's length, so the tolerance
    // is scaled by that length instead of dividing. With a chord from (0, 0) to (10, 0) and a
    // tolerance of 1, the point (5, 1) gives 10 against a limit of 10 and still fits.
    const double limit = tolerance * Distance(points.front(), end);
    return std::ranges::all_of(points, [&](PointF p) { return std::abs(Cross(end, p, points.front())) <= limit; });
}

struct Line {
    double slope = 0;
    double intercept = 0;
};

// Least squares. Nothing for a vertical run.
std::optional<Line> FitLine(Points points) {
    double x = 0;
    double y = 0;
    double xy = 0;
    double xx = 0;
    for (const PointF p : points) {
        x += p.x;
        y += p.y;
        xy += p.x * p.y;
        xx += p.x * p.x;
    }
    const auto n = static_cast<double>(points.size());
    // Zero when all x are equal, a single point included, and the divisions below would fail. The
    // points (0, 1), (1, 3), (2, 5) give 3 * 5 - 3 * 3 = 6, then a slope of 2 and an intercept of
    // 1.
    const double spread = n * xx - x * x;
    if (spread == 0) return {};
    return Line{(n * xy - x * y) / spread, (y * xx - x * xy) / spread};
}

Line FitAnyLine(Points points) {
    constexpr double kSteep = 1 << 20;
    // A near-vertical line that crosses y = 0 at the last point's x. At y = 1000 it has drifted
    // sideways by less than 0.001.
    return FitLine(points).value_or(Line{kSteep, -points.back().x * kSteep});
}

PointF Corner(Line a, Line b, PointF traced) {
    const double apart = a.slope - b.slope;
    // Parallel lines never cross, and two vertical runs count as parallel since both get the same
    // steep slope.
    if (apart == 0) return traced;
    const PointF crossing{(b.intercept - a.intercept) / apart, (a.slope * b.intercept - a.intercept * b.slope) / apart};
    // Nearly parallel lines can cross far away, so a corner may move by at most 1 from where it
    // was traced.
    return Distance(crossing, traced) > 1 ? traced : crossing;
}

}  // namespace

void OBExact::AddPoint(PointF point, Contour& contour) {
    if (contour.size() >= 2) {
        const PointF a = contour.end()[-2];
        const PointF b = contour.back();
        // The middle one of three points on a row or column goes: (0, 0), (5, 0), (9, 0) becomes
        // (0, 0), (9, 0).
        if ((a.x == point.x && b.x == point.x) || (a.y == point.y && b.y == point.y)) contour.pop_back();
    }
    contour.push_back(point);
}

void OBDist::AddPoint(PointF point, Contour& contour) {
    // The first pending point is already the contour's last, so only a second or later one has yet
    // to be written.
    if (mPending.size() > 1) contour.push_back(mPending.back());
    contour.push_back(point);
    mPending.clear();
}

void OBDist::AddSegment(PointF first, PointF second, Contour& contour) {
    if (contour.empty())
        contour.push_back(first);
    else if (mPending.empty())
        mPending.push_back(contour.back());

    // A single pending point has no run to test yet. After that the run grows for as long as all
    // its points stay near the chord to the new one.
    if (mPending.size() <= 1 || (!IsNearStartRow(first) && FitsChord(mPending, first, mTolerance)))
        return mPending.push_back(first);
    contour.push_back(mPending.back());
    if (IsNearStartRow(first)) contour.insert(contour.end(), {first, second});
    mPending.clear();
}

void OBAngle::AddPoint(PointF point, Contour& contour) {
    if (!mPending.empty() && std::abs(mPending.back().x - point.x) > mTolerance) contour.push_back(mPending.back());
    contour.push_back(point);
    mPending.clear();
}

void OBAngle::AddSegment(PointF first, PointF second, Contour& contour) {
    if (IsNearStartRow(first)) {
        if (!mPending.empty()) contour.push_back(mPending.back());
        contour.insert(contour.end(), {first, second});
        return mPending.clear();
    }
    // A new run is anchored at the last point kept, with the far end of this segment as its
    // provisional corner.
    if (mPending.empty() && !contour.empty()) return mPending.assign({contour.back(), second});
    if (mPending.size() < 2) return mPending.push_back(first);

    constexpr double kShortest = 0.0001;
    const PointF before = mPending.end()[-2];
    const PointF corner = mPending.back();
    // The floor under both lengths keeps coinciding points from dividing by zero. For (0, 0), (10,
    // 0), (20, 1) the sine is 10 / (10 * 10.05), about 0.1.
    const double sine = Cross(before, corner, second) /
                        (std::max(Distance(before, corner), kShortest) * std::max(Distance(corner, second), kShortest));
    if (sine >= 0 && sine < mTolerance) {
        // The anchor stays while the end moves on, so a gentle turn is measured from the run's
        // start and not from the dropped corner.
        mPending.back() = second;
    } else {
        contour.push_back(corner);
        mPending.clear();
    }
}

void OBBestFit_Float::Reset() {
    OutlineBuilder::Reset();
    // The marks are positions in one contour and mean nothing in the next.
    mMarks.clear();
}

void OBBestFit_Float::AddPoint(PointF point, Contour& contour) {
    if (contour.empty()) {
        contour.push_back(point);
        mMarks.push_back(0);
    }
    if (mPending.empty()) return mPending.push_back(point);
    if (point == mPending.back()) return;

    // The new run starts at the last point, which keeps its mark as the end of the old run.
    if (!FitsChord(mPending, point, mTolerance)) mPending.assign({contour.back()});
    // A run that goes on moves its end mark. With three points in line and a fourth off it, the
    // marks go 0; 0, 1; 0, 2; 0, 2, 3.
    if (mPending.size() > 1) mMarks.pop_back();
    mMarks.push_back(contour.size());
    contour.push_back(point);
    mPending.push_back(point);
}

void OBBestFit_Float::Refine(Contour& contour) const {
    if (mMarks.size() < 2) return;
    const Points points(contour);
    // Stands for the line before the first mark and for the line after the last one. Two marks
    // imply at least two points, so the span is valid.
    const Line closing = FitAnyLine(points.last(2));
    Contour corners;
    Line before = closing;
    for (std::size_t i = 0; i < mMarks.size(); ++i) {
        const Line after =
            i + 1 < mMarks.size() ? FitAnyLine(points.subspan(mMarks[i], mMarks[i + 1] - mMarks[i] + 1)) : closing;
        corners.push_back(Corner(before, after, points[mMarks[i]]));
        before = after;
    }
    corners.push_back(corners.front());
    // Replaced only at the end, because `points` looks into the old contour throughout the loop.
    contour = std::move(corners);
}

void OBBestFit_Int::AddPoint(PointF point, Contour& contour) {
    if (contour.size() < 2) contour.push_back(point);
    if (mPending.size() < 2) return mPending.push_back(point);
    const PointF previous = mPending.back();
    if (point == previous) return;

    mPending.push_back(point);
    // The contour's last point is the provisional end of the current run and moves along with it.
    contour.back() = point;
    const std::optional<Line> line = FitLine(mPending);
    // No line means that all pending points share one x, which is a perfect fit.
    if (!line) return;
    // Turns a distance along y into one square to the line: at slope 1 and tolerance 1, a point
    // may be off by 1.41 in y.
    const double limit = mTolerance * std::hypot(line->slope, 1.0);
    if (std::ranges::all_of(mPending,
                            [&](PointF p) { return std::abs(line->slope * p.x - p.y + line->intercept) <= limit; }))
        return;
    // The run ends at the point before, which also starts the next run.
    contour.back() = previous;
    contour.push_back(point);
    mPending = {previous, point};
}

}  // namespace Tintora
