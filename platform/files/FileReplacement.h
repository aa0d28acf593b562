#pragma once

#include "platform/files/File.h"
#include "platform/files/WorkFiles.h"

namespace platform {

// New content for a file, written beside it and renamed over it by Commit. Until then, and after any failure, the old
// file is untouched; without a commit nothing is left behind, and what the death of the process leaves is a work file
// that the next sweep of the folder removes (WorkFiles.h).
class FileReplacement {
public:
    FileReplacement() = default;
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    ~FileReplacement();

    // The target need not exist; one that may not be written is refused.
    [[nodiscard]] std::error_code Begin(const std::filesystem::path& target);
    File& Content() { return mContent; }
    [[nodiscard]] std::error_code Commit();

private:
    std::filesystem::path mTarget;
    std::filesystem::path mTemporary;
    File mContent;
    WorkFileLock mLock;
};

}  // namespace platform
