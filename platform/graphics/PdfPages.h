#pragma once

// A one-page PDF document of a picture, one pixel to a point, made in memory so that it reaches its file in one write.

#include <string>

#include "platform/base/Bytes.h"
#include "platform/graphics/Image.h"

namespace platform {

// Empty on failure.
Bytes EncodePdfPage(const ImageView& image, const std::string& title);

}  // namespace platform
