#include "platform/files/FileReplacement.h"

#include <unistd.h>

#include "platform/files/FileSystem.h"

namespace platform {

FileReplacement::~FileReplacement() {
    if (!mTemporary.empty()) unlink(mTemporary.c_str());
}

std::error_code FileReplacement::Begin(const std::filesystem::path& target) {
    // A link goes on pointing at the file instead of being replaced by it.
    mTarget = ResolvePath(target).value_or(target);
    if (const auto error = CheckAccess(mTarget, W_OK); error && error != std::errc::no_such_file_or_directory)
        return error;
    const auto temporary = UnusedName(mTarget.parent_path(), ".saving-");
    if (const auto error = mContent.Open(temporary, File::kCreateNew)) return error;
    mTemporary = temporary;
    return {};
}

std::error_code FileReplacement::Commit() {
    if (const auto error = mContent.Close()) return error;
    if (const auto error = MoveOver(mTemporary, mTarget)) return error;
    mTemporary.clear();
    return {};
}

}  // namespace platform
