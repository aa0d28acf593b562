#pragma once

// Picture files and streams to and from 32-bit pixels.

#include <optional>
#include <string_view>

#include "platform/base/Bytes.h"
#include "platform/base/Status.h"
#include "platform/graphics/Image.h"

namespace platform {

// No decoder knows the data.
inline constexpr Status kUnknownPictureFormatError = -2003;
// The format is known, but the data is damaged, empty or absurdly large.
inline constexpr Status kBadPictureError = -8969;

enum class PictureFormat { kJpeg, kPng, kBmp, kGif, kTiff, kPict };

struct DecodedPicture {
    Image image;  // Straight alpha; opaque unless hasAlpha.
    bool hasAlpha = false;
    // The exact pixels of a lossless JPEG were there but failed their check, so this is the ordinary picture beside
    // them. In a file of our own that is damage; a picture from outside may have been changed by another program.
    bool exactPixelsDamaged = false;
};

// Tells the format from the first bytes, and turns a photograph the way its camera was held.
[[nodiscard]] Status DecodePicture(ByteSpan data, DecodedPicture& picture);
// Reads no more than the header.
std::optional<Size> PictureSize(ByteSpan data);
// Whether pictures named with this extension have a decoder, judged by the name alone.
bool HasPictureDecoder(std::string_view extension);

// Only PNG and TIFF keep alpha. `quality`, 0 to 100, matters only to JPEG. Empty on failure.
Bytes EncodePicture(const ImageView& image, PictureFormat format, int quality = 92);

// An ordinary JPEG that also carries the exact colours in application segments, which DecodePicture() prefers.
Bytes EncodeLosslessJpeg(PixelView pixels);
// The same stream without those segments, for files that leave the program.
Bytes WithoutExactPixels(ByteSpan jpeg);

}  // namespace platform
