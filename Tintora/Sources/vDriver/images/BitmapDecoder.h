#pragma once

// The byte-code compression of the bitmaps in content archives.

#include "Gravix/BasicTypes.h"

namespace Tintora {

// What the short commands of a stream mean: differences from the bytes before, or entries of a table in the stream.
enum class BitmapCoding { kDifferences = 0, kTable = 1 };

// Decodes until the stream ends or `destination` is full; output beyond it is dropped. The two must not overlap.
// False when the stream stops inside a command or reaches back before the start of the picture.
[[nodiscard]] bool DecodeBitmapData(ByteSpan source, MutableByteSpan destination, BitmapCoding coding);

}  // namespace Tintora
