#pragma once

// Image blocks: the pictures of documents and libraries. One is an engine bitmap (see dcBitmap.h) whose data may also
// be a JPEG stream: "jpeg" in a field of 8 bytes, the size of the raw rows, the size of the stream, and the stream.
// Blocks are checked against their size before use. What returns a handle returns null on failure.

#include <memory>

#include "Gravix/graphics/dcTypes.h"
#include "Gravix/resources/memory/PolyBuf.h"
#include "Gravix/resources/memory/memory.h"
#include "platform/graphics/Image.h"

namespace Tintora {

// Qualities. Those between 0 and kLosslessQuality give ordinary JPEG.
inline constexpr int kUncompressedQuality = -1;
inline constexpr int kLosslessQuality = 0x400;

bool IsJPEGImage(ByteSpan image);
// The stream inside a JPEG block; empty for any other block.
ByteSpan GetJPEGData(ByteSpan image);
// Any block as pixels with straight alpha; empty on failure.
platform::Image DecodeImage(ByteSpan image);
// Whether a block that the program stored itself cannot be decoded, or decodes only because its exact pixels, which
// failed their check, were left aside.
bool IsImageDamaged(ByteSpan image);

// A raw block keeps the alpha bytes; a JPEG block is opaque.
OwnedHandle CompressGWorldToJPEG(const dcPixelMap& pixels, int quality);
// A bare JPEG stream for other programs, in `memory` when given, else in a new buffer. With `sizeOnly` there is no
// buffer, and `size` is the room to provide.
std::unique_ptr<PolyBuf> CompressPixMapToJPEGBuffer(const dcPixelMap& pixels, std::size_t& size, int quality,
                                                    bool sizeOnly = false, MutableByteSpan memory = {});
// `sourceRect` of a port, or all of it when null, scaled to the size of `area`. Quality 0 means lossless.
OwnedHandle CapturePortRectToBitmap(dcPortID port, const Rect* sourceRect, const Rect& area,
                                    int quality = kLosslessQuality, int depth = 32);

// Draws a block into `destRect` of a port. A raw block fills the rectangle, in the sprite mode; a JPEG is scaled as
// the size of `srcRect` is to that of `destRect`.
[[nodiscard]] Status DrawImageBlock(ByteSpan image, dcPortID port, const Rect& destRect, const Rect& srcRect);
// The same, with the outcome in dcGetLastError(). With kNoPort the result is a new raw block of destRect's size.
OwnedHandle ImageHandleToGWorld(ByteSpan image, dcPortID port, const Rect& destRect, const Rect& srcRect);
OwnedHandle ImageHandleToGWorld(ByteSpan image, dcPortID port, const Rect& rect);
// Into the current port, in the sprite mode.
[[nodiscard]] Status DrawPixMapAt(const dcPixelMap& pixels, Point at);

// New raw blocks from raw blocks of the other depth.
OwnedHandle ConvertImageTo32(ByteSpan image);
OwnedHandle ConvertImageTo16(ByteSpan image);

// These change an unlocked handle in place, or fail and leave it as it was.

// A JPEG block becomes a raw 32-bit one. Gives the handle, or null.
memHandle DecompressImageHandle(memHandle handle);
[[nodiscard]] bool ConvertImageDepth(memHandle handle, bool to32);
// Decompresses a JPEG block; unpacks any other and converts it to a wanted depth of 16 or 32. 1 on failure.
[[nodiscard]] Status PrepareBitmapHandle(memHandle handle, int wantedDepth);

// Sets every byte to 0.
void ZeroGWorldPixels(const dcPixelMap& pixels);

}  // namespace Tintora
