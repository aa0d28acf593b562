/*
 * Keeps one process-wide table of icon files keyed by creator and type. A file has to exist when
 * it is registered, but a lookup does not check the disk again.
 */
#include "frameworks/QNDiAppsImport/iAppsIcons.h"

#include <map>
#include <utility>

namespace {

std::map<std::pair<UInt32, UInt32>, std::filesystem::path>& Icons() {
    static std::map<std::pair<UInt32, UInt32>, std::filesystem::path> icons;
    return icons;
}

}  // namespace

long RegisterIconFile(UInt32 creator, UInt32 type, const std::filesystem::path& file) {
    std::error_code error;
    if (file.empty() || !std::filesystem::is_regular_file(file, error)) return kIconFileNotFound;
    // Registering the same pair again replaces the earlier file.
    Icons()[{creator, type}] = file;
    return 0;
}

void UnregisterIconFile(UInt32 creator, UInt32 type) {
    Icons().erase({creator, type});
}

std::filesystem::path IconFileFor(UInt32 creator, UInt32 type) {
    const auto found = Icons().find({creator, type});
    return found == Icons().end() ? std::filesystem::path() : found->second;
}
