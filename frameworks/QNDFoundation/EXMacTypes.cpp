#include "frameworks/QNDFoundation/EXMacTypes.h"

std::uint32_t fourCharCode(std::string_view text) {
    if (text.size() == 6) text = text.substr(1, 4);
    if (text.size() != 4) return 0;
    std::uint32_t code = 0;
    for (const char c : text) code = code << 8 | static_cast<unsigned char>(c);
    return code;
}
