/*
 * Tries numbered names in turn and returns the first that is not taken, without creating the file.
 */
#include "Gravix/audio/foundation/AUCreateUniqueFileName.h"

#include <string>

std::filesystem::path AUCreateUniqueFileName(const std::filesystem::path& base, std::string_view extension) {
    constexpr int kMostTries = 10000;
    for (int number = 1; number <= kMostTries; ++number) {
        std::filesystem::path path = base;
        if (number > 1) path += " " + std::to_string(number);
        path += "." + std::string(extension);
        std::error_code error;
        // symlink_status does not follow links, so a dangling link counts as taken.
        if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return path;
    }
    return {};
}
