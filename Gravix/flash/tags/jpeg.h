#pragma once

// A Flash movie keeps a JPEG as two streams: the encoding tables, and the image without them.

#include <optional>
#include <utility>

#include "Gravix/BasicTypes.h"

namespace swf {

// The position just after the first marker with this code, walking segment by segment.
std::optional<std::size_t> jpegFindMarker(ByteSpan data, std::uint8_t code);
// Up to and including the first end-of-image marker.
std::optional<std::size_t> jpegLength(ByteSpan data);

// Where the encoding tables begin and end: at the first quantisation table and at the frame, each at its marker's
// lead byte. None when the frame does not follow the tables.
std::optional<std::pair<std::size_t, std::size_t>> jpegFindTables(ByteSpan jpeg);
// The table stream followed by the image stream; empty when `jpeg` has no tables before its frame.
Bytes jpegSplitTables(ByteSpan jpeg);
// An ordinary JPEG; empty when either stream lacks its markers.
Bytes jpegMergeTables(ByteSpan tables, ByteSpan image);

}  // namespace swf
