#pragma once

// Makes engine bitmaps from pixels. These touch no shared state, so any thread may call them. A picture too large
// for the header's 16-bit fields gives an empty block.

#include <span>

#include "Gravix/graphics/bitmaps/dcBitmap.h"

// Raw 32-bit rows with the pixels' alpha, which is straight unless said otherwise: the form for smooth edges.
Bytes dcBuildBitmap(PixelView pixels, bool premultiplied = false);
// Raw rows at the map's own depth.
Bytes dcBuildBitmap(const dcPixelMap& pixels);
// Raw 1-5-5-5 rows.
Bytes dcBuildBitmap16(PixelView pixels);
// 16-bit run-length rows, which leave out the pixels whose alpha is below 128. White, which would not be drawn
// either, becomes the nearest other colour.
Bytes dcBuildRunLength16(PixelView pixels);

// One byte a pixel, row after row. The palette, of at most 256 colours, is left out when empty.
Bytes dcBuildBitmap8(ByteSpan indices, Size size, std::span<const Pixel> palette = {});
// The same as run-length rows. Index 0 always goes into runs, the only place where it can be transparent.
Bytes dcBuildRunLength8(ByteSpan indices, Size size, std::span<const Pixel> palette = {});

// Packs an unpacked bitmap with zlib.
Bytes dcPackBitmap(ByteSpan bitmap);
