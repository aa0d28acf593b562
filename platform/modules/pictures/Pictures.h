#pragma once

// The entry points of the module for the picture formats that Qt lacks. PictureCodecs.h is the way to use them.

#include <span>

#include "platform/graphics/PictureCodecs.h"

namespace platform {

inline constexpr const char* kPicturesModule = "CrayoniaPictures";

extern "C" {
// `codec` is a decoder's name in FFmpeg.
bool CrayoniaDecodePicture(const char* codec, ByteSpan data, DecodedPicture& picture);
// One index a pixel, row after row, into at most 256 colours.
bool CrayoniaEncodeGif(ByteSpan indices, Size size, std::span<const Pixel> palette, Bytes& gif);
}

}  // namespace platform
