/*
 * Reads a whole file into memory and decodes it, giving nothing on failure; the opaque variant
 * takes the same path and only clears the alpha flag.
 */
#include "frameworks/QNDCarbonKit/CKImages.h"

#include <fstream>
#include <iterator>
#include <string>

std::optional<platform::DecodedPicture> CGImageCreateWithURL(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(stream), {});
    // Reading through the buffer iterators sets no state on the stream, so this catches a failed
    // open.
    if (!stream && !stream.eof()) return std::nullopt;
    platform::DecodedPicture picture;
    if (platform::DecodePicture(platform::AsBytes(bytes), picture) != platform::kNoError) return std::nullopt;
    return picture;
}

std::optional<platform::DecodedPicture> CGImageCreateNoAlphaWithURL(const std::filesystem::path& file) {
    auto picture = CGImageCreateWithURL(file);
    if (picture) picture->hasAlpha = false;
    return picture;
}
