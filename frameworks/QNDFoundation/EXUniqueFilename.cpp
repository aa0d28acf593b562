#include "frameworks/QNDFoundation/EXUniqueFilename.h"

#include <charconv>
#include <string>

std::filesystem::path createUniqueFilename(const std::filesystem::path& base, std::string_view extension) {
    const std::filesystem::path folder = base.parent_path();
    std::string name = base.filename().string();
    const auto candidate = [&] {
        std::filesystem::path path = folder / name;
        if (!extension.empty()) path += "." + std::string(extension);
        return path;
    };
    for (;;) {
        const std::filesystem::path path = candidate();
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return path;
        long number = 0;
        const std::size_t space = name.rfind(' ');
        if (space != std::string::npos && space > 0) {
            const char* const first = name.data() + space + 1;
            const char* const last = name.data() + name.size();
            const auto [end, failure] = std::from_chars(first, last, number);
            if (failure != std::errc() || end != last) number = 0;
        }
        if (number != 0) {
            name = name.substr(0, space) + " " + std::to_string(number + 1);
        } else {
            name += " 1";
        }
    }
}
