#pragma once

// What the program and GlyphCacheTool agree on: the dictionaries that hold a font's preview, and their messages.

#include <cstddef>

#include "platform/base/Value.h"

namespace Tintora {

namespace FontImageKey {
inline constexpr char kName[] = "Font Name";
inline constexpr char kVersion[] = "Version";
inline constexpr char kWidth[] = "Image Width";
inline constexpr char kHeight[] = "Image Height";
// Rows from the top, of red, green, blue and alpha bytes, premultiplied.
inline constexpr char kData[] = "Image Raw Data";
// Only in the cache's records.
inline constexpr char kRawSize[] = "Raw Data Size";
inline constexpr char kCompression[] = "Compression Type";
inline constexpr char kBadFont[] = "Bad Font";
}  // namespace FontImageKey

inline constexpr int kZlibCompression = 1;
inline constexpr int kFontImagePixelSize = 4;

// The number of bytes that an image of this dictionary's size has; 0 for a size that no preview can have.
inline std::size_t FontImageByteCount(const platform::Value& image) {
    constexpr int kLargestSide = 4096;
    const int width = image[FontImageKey::kWidth].AsInt();
    const int height = image[FontImageKey::kHeight].AsInt();
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) return 0;
    return static_cast<std::size_t>(width) * height * kFontImagePixelSize;
}

// The helper sends dictionaries of a name and an argument. The program answers the first two with an argument.
namespace FontImageMessage {
inline constexpr char kNameKey[] = "Message";
inline constexpr char kArgumentKey[] = "Argument";

inline constexpr char kStartFontIndex[] = "startFontIndex";
inline constexpr char kCacheContainer[] = "cacheContainer";  // A family's name, answered with its record.
inline constexpr char kProvidingWillStart[] = "providingWilStart";
inline constexpr char kAddFontImage[] = "addFontImageData:";
inline constexpr char kCorruptedFont[] = "corruptedFontWithIndex:";
inline constexpr char kCrashedOnFont[] = "taskDidCrashOnFontWithIndex:";
inline constexpr char kProvidingSucceeded[] = "providingDidSuccessed:";  // Whether all came from the cache.

inline platform::Value Make(const char* name, platform::Value argument = {}) {
    platform::Value message;
    message.Set(kNameKey, name);
    message.Set(kArgumentKey, std::move(argument));
    return message;
}
}  // namespace FontImageMessage

}  // namespace Tintora
