/*
 * Finds markers in JPEG data and uses their positions to cut a JPEG into a table stream and an
 * image stream, or to join two such streams again. The work rests on jpegFindMarker, whose result
 * points just after the marker, so callers subtract kMarkerSize to cut in front of it.
 */
#include "Gravix/flash/tags/jpeg.h"

#include "platform/base/BigEndian.h"

namespace swf {
namespace {

constexpr std::uint8_t kMarkerLead = 0xFF;
constexpr std::uint8_t kBaselineFrame = 0xC0;
constexpr std::uint8_t kFirstRestart = 0xD0;
constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kQuantisationTable = 0xDB;
constexpr std::size_t kMarkerSize = 2;

constexpr std::uint8_t kStart[] = {kMarkerLead, kStartOfImage};
constexpr std::uint8_t kEnd[] = {kMarkerLead, kEndOfImage};

// Zero at the end of the data. A lead byte followed by zero is part of the compressed picture.
std::uint8_t jpegNextMarker(platform::BigEndianReader& reader) {
    for (bool lead = false; reader.Remaining() > 0;) {
        const std::uint8_t byte = reader.U8();
        // Lead bytes may be repeated before a marker: FF FF D8 gives D8.
        if (lead && byte != 0 && byte != kMarkerLead) return byte;
        lead = byte == kMarkerLead;
    }
    return 0;
}

Bytes joined(std::initializer_list<ByteSpan> pieces) {
    Bytes all;
    for (const ByteSpan piece : pieces) all.insert(all.end(), piece.begin(), piece.end());
    return all;
}

}  // namespace

std::optional<std::size_t> jpegFindMarker(ByteSpan data, std::uint8_t code) {
    platform::BigEndianReader reader(data);
    while (const std::uint8_t marker = jpegNextMarker(reader)) {
        if (marker == code) return reader.Position();
        // The markers D0 to D9 stand alone; the others from C0 up are followed by a length.
        const bool hasSegment = marker >= kBaselineFrame && (marker < kFirstRestart || marker > kEndOfImage);
        // The length counts its own two bytes, so 67 skips 65 more, and the lower limit of 2 keeps
        // the subtraction from wrapping. Skipping the content keeps bytes in it that look like a
        // marker from being found.
        if (hasSegment) reader.Skip(std::max<std::size_t>(reader.U16(), 2) - 2);
    }
    return std::nullopt;
}

std::optional<std::size_t> jpegLength(ByteSpan data) {
    return jpegFindMarker(data, kEndOfImage);
}

std::optional<std::pair<std::size_t, std::size_t>> jpegFindTables(ByteSpan jpeg) {
    const auto tables = jpegFindMarker(jpeg, kQuantisationTable);
    const auto frame = jpegFindMarker(jpeg, kBaselineFrame);
    if (!tables || !frame || *frame < *tables) return std::nullopt;
    return std::pair{*tables - kMarkerSize, *frame - kMarkerSize};
}

Bytes jpegSplitTables(ByteSpan jpeg) {
    const auto found = jpegFindTables(jpeg);
    if (!found) return {};
    const auto [start, end] = *found;
    // The table stream gets a start and an end marker added; the image stream keeps the start
    // marker that lies before the tables.
    return joined({kStart, jpeg.subspan(start, end - start), kEnd, jpeg.first(start), jpeg.subspan(end)});
}

Bytes jpegMergeTables(ByteSpan tables, ByteSpan image) {
    const auto tablesStart = jpegFindMarker(tables, kStartOfImage);
    const auto tablesEnd = jpegLength(tables);
    const auto frame = jpegFindMarker(image, kBaselineFrame);
    if (!tablesEnd || !frame) return {};
    // Some tools begin a whole JPEG with an end marker, which leaves no tables at all.
    const bool hasTables = tablesStart && *tablesStart < *tablesEnd;
    // The table stream's own start and end markers are left out, as the image has its own. When
    // the end marker comes first, its position is 2 and the start's is 4, and there is nothing to
    // cut out.
    const ByteSpan segments = hasTables ? tables.first(*tablesEnd - kMarkerSize).subspan(*tablesStart) : ByteSpan();
    return joined({image.first(*frame - kMarkerSize), segments, image.subspan(*frame - kMarkerSize)});
}

}  // namespace swf
