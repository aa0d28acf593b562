/*
 * Turns a shape's records into contours to paint. A walk over the records follows the current
 * point and hands edges and style changes to a collector, which sorts the edges into a path for
 * each fill and runs for lines. When a set of styles ends, each path joins its loose pieces into
 * closed contours. The outline alone takes the same walk but ignores styles.
 */
#include "Gravix/flash/rendering/fillPath.h"

#include <map>
#include <optional>

namespace swf {
namespace {

using curvePoints = std::array<point, 3>;

// Follows a shape's records, handing on each change of style and each edge as points from its start to its end, with
// the start, control and anchor points of a curved edge.
template <typename OnChange, typename OnEdge>
void walk(const shape& outline, OnChange onChange, OnEdge onEdge) {
    point at;
    for (const shapeRecord& record : outline.records) {
        // Stays a plain list of points for both kinds of edge; the curve beside it is set only for
        // a curved one.
        contour edge;
        std::optional<curvePoints> curve;
        if (const auto* straight = std::get_if<straightEdge>(&record)) {
            edge = {at, at.movedBy(straight->delta)};
        } else if (const auto* curved = std::get_if<curvedEdge>(&record)) {
            const point control = at.movedBy(curved->control);
            curve = curvePoints{at, control, control.movedBy(curved->anchor)};
            edge = flattenQuadratic(*curve);
        } else {
            const auto& change = std::get<styleChange>(record);
            // The move takes effect before the change is handed on, and a change without one
            // leaves the point where it was.
            at = change.moveTo.value_or(at);
            onChange(change);
            continue;
        }
        onEdge(edge, curve);
        at = edge.back();
    }
}

void extend(std::vector<contour>& lines, const contour& edge) {
    // An edge that starts where the last one ended continues its contour without repeating the
    // shared point. Any other edge begins a new contour.
    if (lines.empty() || lines.back().back() != edge.front()) lines.push_back({edge.front()});
    lines.back().insert(lines.back().end(), edge.begin() + 1, edge.end());
}

template <typename Style>
const Style* styleAt(const std::vector<Style>& table, int index) {
    // Index 0 stands for no style, and an index beyond the table is treated the same way.
    return index >= 1 && index <= std::ssize(table) ? &table[index - 1] : nullptr;
}

class ItemCollector {
public:
    explicit ItemCollector(const styleTables& styles) : mStyles(&styles) {}

    void change(const styleChange& change) {
        if (change.newStyles) {
            // The items gathered so far must be finished while mStyles still points to the tables
            // that their indexes refer to.
            finishStyles();
            mStyles = &*change.newStyles;
            mSides = {};
            mLine = 0;
        }
        mSides = {change.fillStyle0.value_or(mSides[0]), change.fillStyle1.value_or(mSides[1])};
        mLine = change.lineStyle.value_or(mLine);
    }

    void add(const contour& edge, const std::optional<curvePoints>& curve) {
        for (const int side : mSides) {
            // An edge between two fills goes into both paths, since it bounds both. A side without
            // a style in the table is passed over.
            if (!styleAt(mStyles->fillStyles, side)) continue;
            fillPath& path = mFills[side];
            path.moveTo(edge.front());
            if (curve)
                path.curveTo((*curve)[0], (*curve)[1], (*curve)[2]);
            else
                path.lineTo(edge.back());
        }
        if (const lineStyle* line = styleAt(mStyles->lineStyles, mLine)) {
            // Lines are told apart by their place in the table. Going back to an earlier style
            // begins a new item, which keeps the lines in drawing order.
            if (mLines.empty() || mLines.back().line != line) mLines.push_back({.line = line});
            extend(mLines.back().contours, edge);
        }
    }

    std::vector<paintItem> finish() {
        finishStyles();
        return std::move(mItems);
    }

private:
    void finishStyles() {
        // The exchange leaves the map empty for the next set of styles, while the loop runs over
        // the old contents.
        for (const auto& [index, path] : std::exchange(mFills, {}))
            mItems.push_back({.fill = styleAt(mStyles->fillStyles, index), .contours = path.closedContours()});
        for (paintItem& line : std::exchange(mLines, {})) mItems.push_back(std::move(line));
    }

    const styleTables* mStyles = nullptr;
    std::array<int, 2> mSides{};
    int mLine = 0;
    // Sorted downwards, which gives the painting order from the last fill to the first.
    std::map<int, fillPath, std::greater<>> mFills;
    std::vector<paintItem> mLines;
    std::vector<paintItem> mItems;
};

}  // namespace

contour flattenQuadratic(const std::array<point, 3>& curve, int count) {
    contour points;
    for (int i = 0; i < count; ++i) {
        // Dividing by one less than the count makes the last t exactly 1, so the curve ends on its
        // anchor. With 3 points, (0, 0), (50, 100) and (100, 0) give (50, 50) in the middle.
        const double t = static_cast<double>(i) / (count - 1);
        const auto blend = [&](std::int32_t point::*axis) {
            return truncated((1 - t) * (1 - t) * (curve[0].*axis) + 2 * t * (1 - t) * (curve[1].*axis) +
                             t * t * (curve[2].*axis));
        };
        points.push_back({blend(&point::x), blend(&point::y)});
    }
    return points;
}

void fillPath::moveTo(point to) {
    // An edge that goes on from the last point stays in the same piece.
    if (mPieces.empty() || mPieces.back().back() != to) mPieces.push_back({to});
}

void fillPath::lineTo(point to) {
    // Needs a moveTo before it, as there is no piece to extend otherwise. A line of no length is
    // dropped. Once a piece is back at its start, a new one begins there, so that later edges
    // don't lengthen the closed one.
    contour& piece = mPieces.back();
    if (piece.back() == to) return;
    piece.push_back(to);
    if (piece.front() == to) mPieces.push_back({to});
}

void fillPath::curveTo(point from, point control, point anchor, int steps) {
    for (const point p : flattenQuadratic({from, control, anchor}, steps >= 2 && steps <= 8 ? steps : 8)) lineTo(p);
}

std::vector<contour> fillPath::closedContours() const {
    // Each piece is listed under both its ends, as it may be joined from either.
    std::multimap<point, std::size_t> ends;
    for (std::size_t i = 0; i < mPieces.size(); ++i)
        for (const point end : {mPieces[i].front(), mPieces[i].back()}) ends.emplace(end, i);

    std::vector<bool> used(mPieces.size());
    const auto takePieceAt = [&](point at) -> const contour* {
        // Entries are erased as they are passed, so none is looked at twice. A taken piece is
        // still listed under its other end, which is why it is also marked as used.
        for (auto found = ends.lower_bound(at); found != ends.end() && found->first == at; found = ends.erase(found))
            if (!used[found->second]) {
                used[found->second] = true;
                return &mPieces[found->second];
            }
        return nullptr;
    };

    std::vector<contour> closed;
    for (std::size_t i = 0; i < mPieces.size(); ++i) {
        if (used[i]) continue;
        used[i] = true;
        contour joined = mPieces[i];
        while (joined.back() != joined.front()) {
            const contour* next = takePieceAt(joined.back());
            if (!next) break;
            // A piece that meets the contour with its end is added backwards. Either way its first
            // point is skipped, as the contour already has it.
            if (next->front() == joined.back())
                joined.insert(joined.end(), next->begin() + 1, next->end());
            else
                joined.insert(joined.end(), next->rbegin() + 1, next->rend());
        }
        // The start is still repeated here, so a triangle has 4 points and a line there and back
        // only 3.
        if (joined.size() < 4 || joined.back() != joined.front()) continue;
        joined.pop_back();
        closed.push_back(std::move(joined));
    }
    return closed;
}

std::vector<paintItem> collectPaintItems(const shape& outline) {
    ItemCollector collector(outline.styles);
    walk(
        outline, [&](const styleChange& change) { collector.change(change); },
        [&](const contour& edge, const std::optional<curvePoints>& curve) { collector.add(edge, curve); });
    return collector.finish();
}

std::vector<contour> collectOutline(const shape& outline) {
    std::vector<contour> lines;
    walk(
        outline, [](const styleChange&) {},
        [&](const contour& edge, const std::optional<curvePoints>&) { extend(lines, edge); });
    return lines;
}

}  // namespace swf
