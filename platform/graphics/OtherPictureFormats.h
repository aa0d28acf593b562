#pragma once

// The formats that Qt does not read or write. PictureCodecs.h is the way to use them.

#include "platform/graphics/PictureCodecs.h"

namespace platform {

// SGI, PSD, PICT (its pixels, not its shapes) and TGA, and the first page of a PDF. Other data does not load the
// modules that read these.
[[nodiscard]] Status DecodeOtherPicture(ByteSpan data, DecodedPicture& picture);
// The same by the name's extension, lower-case, when the module is there.
bool HasOtherPictureDecoder(std::string_view extension);

// The pixels are opaque. Empty on failure.
Bytes EncodeGif(PixelView pixels);
Bytes EncodePict(PixelView pixels);

}  // namespace platform
