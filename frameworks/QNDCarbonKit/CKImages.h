#pragma once

#include <filesystem>
#include <optional>

#include "platform/graphics/PictureCodecs.h"

// A picture file as 32-bit pixels, for thumbnails and previews. Its alpha stays only when the file has an alpha
// channel; nothing when there is no file or no decoder reads it.
std::optional<platform::DecodedPicture> CGImageCreateWithURL(const std::filesystem::path& file);
// The same, always opaque.
std::optional<platform::DecodedPicture> CGImageCreateNoAlphaWithURL(const std::filesystem::path& file);
