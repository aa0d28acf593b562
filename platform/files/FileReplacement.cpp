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
    // Another running copy's sweep may take a work file between its making and its locking; then another is made.
    constexpr int kTries = 3;
    std::error_code error;
    for (int tries = 0; tries < kTries; ++tries) {
        const auto temporary = UnusedName(mTarget.parent_path(), std::string(kReplacementPrefix));
        if ((error = mContent.Open(temporary, File::kCreateNew))) return error;
        mTemporary = temporary;
        if (!(error = mLock.Take(temporary))) return {};
        mContent.Close();
        if (error != std::errc::no_such_file_or_directory) unlink(temporary.c_str());
        mTemporary.clear();
    }
    return error;
}

std::error_code FileReplacement::Commit() {
    if (const auto error = mContent.Close()) return error;
    // Still locked until it has its new name.
    if (const auto error = MoveOver(mTemporary, mTarget)) return error;
    mTemporary.clear();
    mLock.Release();
    return {};
}

}  // namespace platform
