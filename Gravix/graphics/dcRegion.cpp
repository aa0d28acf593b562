#include "Gravix/graphics/dcRegion.h"

#include <algorithm>
#include <tuple>

#include "platform/base/BigEndian.h"

namespace {

constexpr FourCC kRegionTag = "RGN "_cc;
constexpr FourCC kOtherRegionTag = "rgnR"_cc;
constexpr std::size_t kStoredRectSize = 8;
constexpr int kCapacityStep = 16;

bool comesBefore(const Rect& a, const Rect& b) {
    return std::tie(a.top, a.left) < std::tie(b.top, b.left);
}

Rect boundsOf(std::span<const Rect> rects) {
    Rect bounds;
    for (const Rect& rect : rects) bounds = bounds.Union(rect);
    return bounds;
}

// A rectangle of the first (0) or second (1) operand.
struct Piece {
    Rect rect;
    int operand = 0;
};

// Appends the stretches of one band in which `keep` holds, given which operands cover them.
template <typename Keep>
void addBand(std::vector<Rect>& result, std::span<const Piece> crossing, int top, int bottom, Keep keep) {
    struct Edge {
        int x;
        int operand;
        int step;
    };
    std::vector<Edge> edges;
    edges.reserve(2 * crossing.size());
    for (const auto& [rect, operand] : crossing)
        edges.insert(edges.end(), {{rect.left, operand, 1}, {rect.right, operand, -1}});
    std::ranges::sort(edges, {}, &Edge::x);

    int cover[2] = {};
    bool inside = false;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const int x = edges[i].x;
        cover[edges[i].operand] += edges[i].step;
        if (i + 1 < edges.size() && edges[i + 1].x == x) continue;
        if (keep(cover[0] > 0, cover[1] > 0) == inside) continue;
        inside = !inside;
        if (inside)
            result.push_back({x, top, x, bottom});
        else
            result.back().right = x;
    }
}

// Cuts the plane into bands at every top and bottom edge, and decides each band on its own.
template <typename Keep>
void sweep(std::vector<Rect>& result, std::vector<Piece> pieces, Keep keep) {
    std::vector<int> cuts;
    for (const Piece& piece : pieces) cuts.insert(cuts.end(), {piece.rect.top, piece.rect.bottom});
    std::ranges::sort(cuts);
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    std::ranges::sort(pieces, {}, [](const Piece& piece) { return piece.rect.top; });

    std::vector<Piece> crossing;
    auto next = pieces.begin();
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        std::erase_if(crossing, [&](const Piece& piece) { return piece.rect.bottom <= cuts[i]; });
        while (next != pieces.end() && next->rect.top == cuts[i]) crossing.push_back(*next++);
        addBand(result, crossing, cuts[i], cuts[i + 1], keep);
    }
}

}  // namespace

bool dcRegion::intersects(const Rect& rect) const {
    return mBounds.Intersects(rect) && std::ranges::any_of(mRects, [&](const Rect& r) { return r.Intersects(rect); });
}

void dcRegion::combine(std::span<const Rect> others, Operation operation) {
    std::vector<Piece> pieces;
    for (const Rect& rect : others)
        if (!rect.IsEmpty()) pieces.push_back({rect, 1});
    if (pieces.empty() && operation != Operation::kIntersection) return;

    // Rectangles that the others do not even touch need no cutting.
    const Rect reach = boundsOf(others).Inset(-1, 0);
    std::vector<Rect> result;
    for (const Rect& rect : mRects) {
        if (rect.Intersects(reach))
            pieces.push_back({rect, 0});
        else if (operation != Operation::kIntersection && !rect.IsEmpty())
            result.push_back(rect);
    }

    sweep(result, std::move(pieces), [operation](bool mine, bool theirs) {
        if (operation == Operation::kUnion) return mine || theirs;
        return mine && theirs == (operation == Operation::kIntersection);
    });
    mRects = std::move(result);
    dcCompactRegion(*this);
}

int dcCompactRegion(dcRegion& region) {
    std::vector<Rect>& rects = region.mRects;
    std::ranges::sort(rects, {}, [](const Rect& r) { return std::tuple(r.left, r.right, r.top); });
    std::size_t kept = 0;
    for (const Rect& rect : rects) {
        Rect* above = kept > 0 ? &rects[kept - 1] : nullptr;
        if (above && above->left == rect.left && above->right == rect.right && above->bottom == rect.top)
            above->bottom = rect.bottom;
        else
            rects[kept++] = rect;
    }
    rects.resize(kept);
    std::ranges::sort(rects, comesBefore);
    region.mBounds = boundsOf(rects);
    return region.count();
}

void dcCopyRegion(dcRegion& destination, const dcRegion& source) {
    destination = source;
}

void dcSetRectRegion(dcRegion& region, const Rect& rect) {
    region = dcRegion(rect);
}

void dcSetEmptyRegion(dcRegion& region) {
    region = {};
}

bool dcPtInRegion(const dcRegion& region, Point point) {
    return region.intersects(Rect::At(point, {1, 1}));
}

void dcOffsetRegion(dcRegion& region, int dx, int dy) {
    if (region.mRects.empty()) return;
    for (Rect& rect : region.mRects) rect = rect.Offset(dx, dy);
    region.mBounds = region.mBounds.Offset(dx, dy);
}

void dcAddRectsToRegion(dcRegion& region, std::span<const Rect> rects) {
    region.combine(rects, dcRegion::Operation::kUnion);
}

void dcSectRegionRects(dcRegion& region, std::span<const Rect> rects) {
    region.combine(rects, dcRegion::Operation::kIntersection);
}

void dcDiffRegionRects(dcRegion& region, std::span<const Rect> rects) {
    region.combine(rects, dcRegion::Operation::kDifference);
}

void dcUnionRegion(dcRegion& region, const dcRegion& other) {
    if (&region != &other) dcAddRectsToRegion(region, other.rects());
}

void dcSectRegion(dcRegion& region, const dcRegion& other) {
    if (&region != &other) dcSectRegionRects(region, other.rects());
}

void dcUnionRegionRect(dcRegion& region, const Rect& rect) {
    dcAddRectsToRegion(region, {&rect, 1});
}

void dcSectRegionRect(dcRegion& region, const Rect& rect) {
    dcSectRegionRects(region, {&rect, 1});
}

void dcDiffRegionRect(dcRegion& region, const Rect& rect) {
    dcDiffRegionRects(region, {&rect, 1});
}

void dcRegionBoundsUnionRect(dcRegion& region, const Rect& rect) {
    if (!rect.IsEmpty()) region = dcRegion(region.bounds().Union(rect));
}

void dcRegionBoundsSectRect(dcRegion& region, const Rect& rect) {
    if (!rect.IsEmpty()) region = dcRegion(region.bounds().Intersection(rect));
}

void dcRegionBoundsUnionRegion(dcRegion& region, const dcRegion& other) {
    region = dcRegion(region.bounds().Union(other.bounds()));
}

void dcRegionBoundsSectRegion(dcRegion& region, const dcRegion& other) {
    region = dcRegion(region.bounds().Intersection(other.bounds()));
}

bool dcIsRegion(ByteSpan block) {
    const FourCC tag = platform::BigEndianReader(block).U32();
    return tag == kRegionTag || tag == kOtherRegionTag;
}

std::optional<dcRegion> dcReadRegion(ByteSpan block) {
    constexpr std::size_t kCountOffset = 14;
    platform::BigEndianReader reader(block, kCountOffset);
    std::vector<Rect> rects(reader.U16());
    for (Rect& rect : rects) rect = reader.ReadRect();
    if (!dcIsRegion(block) || !reader.Ok()) return std::nullopt;

    // Built afresh, so that a damaged list cannot break the order that drawing relies on.
    dcRegion region;
    dcAddRectsToRegion(region, rects);
    return region;
}

Bytes dcWriteRegion(const dcRegion& region) {
    const int capacity = (region.count() / kCapacityStep + 1) * kCapacityStep;
    Bytes block;
    platform::BigEndianWriter writer(block);
    writer.U32(kRegionTag);
    writer.WriteRect(region.bounds());
    writer.U16(capacity);
    writer.U16(region.count());
    for (const Rect& rect : region.rects()) writer.WriteRect(rect);
    writer.Zeros((capacity - region.count()) * kStoredRectSize);
    return block;
}

void dcPinPointInRect(const Rect& rect, Point& point) {
    dcClampPointToRect({rect.left, rect.top, rect.right - 1, rect.bottom - 1}, point);
}

void dcClampPointToRect(const Rect& rect, Point& point) {
    point = {std::max(rect.left, std::min(point.x, rect.right)), std::max(rect.top, std::min(point.y, rect.bottom))};
}
