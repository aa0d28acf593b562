#pragma once

// The entry point of the module that draws the first page of a PDF. PictureCodecs.h is the way to use it.

#include "platform/graphics/PictureCodecs.h"

namespace platform {

inline constexpr const char* kPdfModule = "CrayoniaPdf";

extern "C" {
// One pixel to a point, or fewer for a page too big to hold; opaque, on white. False for data that is no PDF, a
// damaged one and one locked by a password.
bool CrayoniaDrawPdfPage(ByteSpan data, DecodedPicture& picture);
}

}  // namespace platform
