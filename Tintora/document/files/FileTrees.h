#pragma once

// Copying, deleting and counting whole trees. Links are items of their own and are never followed. The results are the
// platform layer's statuses (platform/files/FileSystem.h). Any thread may call these.

#include <functional>
#include <string>

#include "Gravix/Sources/OS/files/tFilePath.h"

namespace Tintora {

inline constexpr Status kDestinationInsideSource = -1234;

// Hears of each item once it is copied, and last of the whole copy at level 0. Answers true to stop; what is copied by
// then stays.
using CopyFilterProc = std::function<bool(const std::filesystem::path& copy, bool isFolder, int level, Status result)>;

struct CopyParams {
    int maxLevels = 0;    // 1 copies a folder's files but not its folders; 0 sets no limit.
    std::string newName;  // For a file; a folder keeps its name.
    CopyFilterProc filter;
};

// With dates and permissions. An item of that name in `folder` is left alone, with kDuplicateNameError. A failure
// leaves no part of the copy.
[[nodiscard]] Status CopyFileSystemObject(const tFilePath& source, const tFilePath& folder,
                                          const CopyParams& params = {}, tFilePath* copy = nullptr);
// These two delete locked items too, and stop at the first error.
[[nodiscard]] Status DeleteFileSystemObject(const tFilePath& item);
[[nodiscard]] Status DeleteFolderContents(const tFilePath& folder);
[[nodiscard]] Status CountTreeFiles(const tFilePath& folder, int& count);

}  // namespace Tintora
