/*
 * Takes a code apart from its highest wanted byte down, puts a dot for bytes outside the accepted
 * ranges and decodes the result as Mac Roman.
 */
#include "platform/base/FourCC.h"

#include "platform/base/TextEncoding.h"

namespace platform {

std::string FourCCToText(FourCC code, bool fourCharacters) {
    std::string bytes;
    for (int shift = fourCharacters ? 24 : 8; shift >= 0; shift -= 8) {
        const auto byte = static_cast<unsigned char>(code >> shift);
        bytes.push_back(byte < 32 || byte == 127 || byte > 216 ? '.' : static_cast<char>(byte));
    }
    return ToUtf8(DecodeText(bytes, TextEncoding::kMacRoman).value_or(u"...."));
}

}  // namespace platform
