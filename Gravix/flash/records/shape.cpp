/*
 * Converts shapes between their bit-packed form and a list of typed records, builds rectangles and
 * checks that fills close. Reading and writing both carry an IndexBits along the records, since
 * the widths of style indexes change whenever a record brings new tables. The tag's version goes
 * down the same path and settles whether tables are present and whether colours have alpha. Six
 * zero bits end the records, after which the stream is aligned to a byte.
 */
#include "Gravix/flash/records/shape.h"

#include <algorithm>
#include <array>
#include <map>
#include <tuple>

namespace swf {
namespace {

constexpr std::size_t kMaxGradientStops = 8;
constexpr std::size_t kExtendedCount = 255;
// The most that an edge's width field can express: four bits hold up to 15, and 2 is added.
constexpr int kMaxEdgeBits = 17;

// The six bits that begin each record.
enum RecordBits : unsigned {
    // 0x10 has two meanings, told apart by kEdge: a straight line in an edge record, new style
    // tables in a style change.
    kMove = 0x01,
    kFill0 = 0x02,
    kFill1 = 0x04,
    kLine = 0x08,
    kNewStyles = 0x10,
    kEdge = 0x20,
    kStraight = 0x10,
    kEdgeBitsLessTwo = 0x0F,
};

// How many bits a fill or line index takes in the records that follow. It holds until the next new
// tables.
struct IndexBits {
    int fill = 0;
    int line = 0;
};

std::size_t readCount(stream& in) {
    const std::size_t count = in.readU8();
    return count == kExtendedCount ? in.readU16() : count;
}

void writeCount(stream& out, std::size_t count) {
    // Up to 254 the byte is the count itself. 255 only announces a 16-bit count, so 255 goes out
    // as 255 and then 255 again in 16 bits, and 300 as 255 and then 300.
    out.writeU8(std::min(count, kExtendedCount));
    if (count >= kExtendedCount) out.writeU16(count);
}

bool isGradient(const fillStyle& fill) {
    return fill.type == fillStyle::kind::kLinear || fill.type == fillStyle::kind::kRadial;
}

fillStyle readFillStyle(stream& in, bool withAlpha) {
    fillStyle fill{static_cast<fillStyle::kind>(in.readU8())};
    if (fill.type == fillStyle::kind::kSolid) {
        fill.color = in.readColor(withAlpha);
    } else if (isGradient(fill)) {
        fill.matrix = in.readMatrix();
        fill.stops = readGradient(in, withAlpha);
    } else if (fill.usesBitmap()) {
        fill.bitmapId = in.readU16();
        fill.matrix = in.readMatrix();
    } else {
        // The fitted and image kinds end up here too, as they have no form in a shape's bytes.
        in.fail(kBadData);
    }
    return fill;
}

void writeFillStyle(stream& out, bool withAlpha, const fillStyle& fill) {
    out.writeU8(static_cast<std::uint8_t>(fill.type));
    if (fill.type == fillStyle::kind::kSolid) out.writeColor(withAlpha, fill.color);
    if (fill.usesBitmap()) out.writeU16(fill.bitmapId);
    if (fill.usesBitmap() || isGradient(fill)) out.writeMatrix(fill.matrix);
    if (isGradient(fill)) writeGradient(out, withAlpha, fill.stops);
}

styleTables readStyleTables(stream& in, int version) {
    styleTables styles;
    // The count comes from the data and may reach 65535, so the loop also stops as soon as the
    // stream has failed.
    for (std::size_t n = readCount(in); n > 0 && in.ok(); --n)
        styles.fillStyles.push_back(readFillStyle(in, version >= 3));
    for (std::size_t n = readCount(in); n > 0 && in.ok(); --n)
        styles.lineStyles.push_back({in.readU16(), in.readColor(version >= 3)});
    return styles;
}

IndexBits readIndexBits(stream& in) {
    const int both = in.readU8();
    return {both >> 4, both & 0x0F};
}

IndexBits writeStyleTables(stream& out, int version, const styleTables& styles) {
    // A glyph has no tables in its bytes, only the byte of index widths that follows them.
    if (version > 0) {
        writeCount(out, styles.fillStyles.size());
        for (const fillStyle& fill : styles.fillStyles) writeFillStyle(out, version >= 3, fill);
        writeCount(out, styles.lineStyles.size());
        for (const lineStyle& line : styles.lineStyles) {
            out.writeU16(line.width);
            out.writeColor(version >= 3, line.color);
        }
    }
    // Indexes run from 1 to the count, so the width must hold the count itself: 4 styles take
    // three bits, because index 4 is 100 in binary. An empty table takes none.
    const auto bitsFor = [](std::size_t count) { return count == 0 ? 0 : unsignedBitCount(count); };
    const IndexBits bits{bitsFor(styles.fillStyles.size()), bitsFor(styles.lineStyles.size())};
    out.writeU8(bits.fill << 4 | bits.line);
    return bits;
}

shapeRecord readEdge(stream& in, unsigned head) {
    const int bits = static_cast<int>(head & kEdgeBitsLessTwo) + 2;
    // Braces fix the order of evaluation, x before y and control before anchor. Function arguments
    // in parentheses would not.
    const auto readPoint = [&] { return point{in.readSB(bits), in.readSB(bits)}; };
    if (!(head & kStraight)) return curvedEdge{readPoint(), readPoint()};
    // A set bit means that both distances follow. Otherwise one more bit picks the axis and a
    // single length follows.
    if (in.readUB(1)) return straightEdge{readPoint()};
    const bool vertical = in.readUB(1);
    const std::int32_t length = in.readSB(bits);
    return straightEdge{vertical ? point{0, length} : point{length, 0}};
}

styleChange readStyleChange(stream& in, unsigned head, int version, IndexBits& bits) {
    styleChange change;
    if (head & kMove) {
        const int moveBits = static_cast<int>(in.readUB(5));
        change.moveTo = point{in.readSB(moveBits), in.readSB(moveBits)};
    }
    // These indexes still have the old widths, even if this record brings new tables. The new
    // widths are therefore read last and count from the next record on.
    if (head & kFill0) change.fillStyle0 = in.readUB(bits.fill);
    if (head & kFill1) change.fillStyle1 = in.readUB(bits.fill);
    if (head & kLine) change.lineStyle = in.readUB(bits.line);
    if (head & kNewStyles && version >= 2) {
        change.newStyles = readStyleTables(in, version);
        bits = readIndexBits(in);
    }
    return change;
}

void writeRecord(stream& out, const straightEdge& edge, int, IndexBits&) {
    const auto [dx, dy] = edge.delta;
    const int bits = std::min(signedBitCount({dx, dy}), kMaxEdgeBits);
    out.writeUB(6, kEdge | kStraight | (bits - 2));
    // (3, 4) is written as a general line with both distances, (5, 0) as a horizontal and (0, 5)
    // as a vertical one. (0, 0) becomes a vertical line of length 0, so that the reader still
    // finds one length.
    out.writeUB(1, dx != 0 && dy != 0);
    if (dx == 0 || dy == 0) out.writeUB(1, dx == 0);
    if (dx != 0) out.writeSB(bits, dx);
    if (dx == 0 || dy != 0) out.writeSB(bits, dy);
}

void writeRecord(stream& out, const curvedEdge& edge, int, IndexBits&) {
    const auto values = {edge.control.x, edge.control.y, edge.anchor.x, edge.anchor.y};
    const int bits = std::min(signedBitCount(values), kMaxEdgeBits);
    out.writeUB(6, kEdge | (bits - 2));
    for (const std::int32_t value : values) out.writeSB(bits, value);
}

// Fields go out in the order in which readStyleChange takes them. The new tables come last and
// replace the widths for the records after this one.
void writeRecord(stream& out, const styleChange& change, int version, IndexBits& bits) {
    const unsigned head = (change.moveTo ? kMove : 0U) | (change.fillStyle0 ? kFill0 : 0U) |
                          (change.fillStyle1 ? kFill1 : 0U) | (change.lineStyle ? kLine : 0U) |
                          (change.newStyles ? kNewStyles : 0U);
    // A change of nothing would read as the end of the shape.
    if (head == 0) return;
    out.writeUB(6, head);
    if (change.moveTo) out.writeCounted(5, {change.moveTo->x, change.moveTo->y});
    if (change.fillStyle0) out.writeUB(bits.fill, *change.fillStyle0);
    if (change.fillStyle1) out.writeUB(bits.fill, *change.fillStyle1);
    if (change.lineStyle) out.writeUB(bits.line, *change.lineStyle);
    if (change.newStyles) bits = writeStyleTables(out, version, *change.newStyles);
}

}  // namespace

gradient readGradient(stream& in, bool withAlpha) {
    // Parentheses make as many stops as the byte says; braces would make a single stop with that
    // ratio. A count outside 1 to 8 fails the stream.
    gradient stops(in.readU8());
    if (stops.empty() || stops.size() > kMaxGradientStops) in.fail(kBadData);
    for (gradientStop& stop : stops) stop = {in.readU8(), in.readColor(withAlpha)};
    return stops;
}

void writeGradient(stream& out, bool withAlpha, const gradient& stops) {
    out.writeU8(stops.size());
    for (const gradientStop& stop : stops) {
        out.writeU8(stop.ratio);
        out.writeColor(withAlpha, stop.color);
    }
}

shape readShape(stream& in, int version) {
    // A glyph gets one default solid fill, so that index 1 in its records finds a style.
    shape outline{version > 0 ? readStyleTables(in, version) : styleTables{{fillStyle()}, {}}, {}};
    IndexBits bits = readIndexBits(in);
    // Zero ends the loop. An edge can't be mistaken for it, since its head has the kEdge bit.
    while (const unsigned head = in.readUB(6))
        outline.records.push_back(head & kEdge ? readEdge(in, head) : readStyleChange(in, head, version, bits));
    in.align();
    return outline;
}

void writeShape(stream& out, int version, const shape& outline) {
    IndexBits bits = writeStyleTables(out, version, outline.styles);
    for (const shapeRecord& record : outline.records)
        std::visit([&](const auto& typed) { writeRecord(out, typed, version, bits); }, record);
    out.writeUB(6, 0);
    out.align();
}

shape rectangleShape(std::int32_t width, std::int32_t height, const fillStyle& fill) {
    // The outline begins at the origin without a move, as a reader's position starts there, and
    // its four sides add up to zero, which brings it back. Fill 1 is the given one, and there are
    // no lines.
    return {{{fill}, {}},
            {styleChange{.fillStyle0 = 1}, straightEdge{{width, 0}}, straightEdge{{0, height}},
             straightEdge{{-width, 0}}, straightEdge{{0, -height}}}};
}

bool fillsClose(const shape& outline) {
    // In closed contours every point of a fill is the end of an even number of its edges, whichever way they run. A
    // new set of styles numbers its fills anew.
    std::map<std::tuple<int, int, point>, bool> oddEnds;
    int styleSet = 0;
    std::array<int, 2> sides{};
    point at;
    // An edge with the same fill on both sides flips its ends twice and so leaves no trace.
    const auto edge = [&](point to) {
        for (const int side : sides) {
            if (side == 0) continue;
            oddEnds[{styleSet, side, at}] ^= true;
            oddEnds[{styleSet, side, to}] ^= true;
        }
        at = to;
    };
    for (const shapeRecord& record : outline.records) {
        if (const auto* change = std::get_if<styleChange>(&record)) {
            // The sides are cleared before the record's own indexes are applied, because those
            // already count in the new tables.
            if (change->newStyles) {
                ++styleSet;
                sides = {};
            }
            if (change->moveTo) at = *change->moveTo;
            sides = {change->fillStyle0.value_or(sides[0]), change->fillStyle1.value_or(sides[1])};
        } else if (const auto* straight = std::get_if<straightEdge>(&record)) {
            edge(at.movedBy(straight->delta));
        } else if (const auto* curved = std::get_if<curvedEdge>(&record)) {
            // Only the ends matter here, so a curve counts like a line to its anchor, which is
            // measured from the control point.
            edge(at.movedBy(curved->control).movedBy(curved->anchor));
        }
    }
    return std::ranges::none_of(oddEnds, [](const auto& end) { return end.second; });
}

}  // namespace swf
