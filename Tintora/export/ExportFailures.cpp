/*
 * Sorts a failed export's status into kinds by looking it up in short constant lists; a status in
 * neither list belongs to no kind here.
 */
#include "Tintora/export/ExportFailures.h"

#include <algorithm>

#include "Gravix/Sources/OS/files/fileErrors.h"
#include "platform/files/FileSystem.h"

namespace Tintora {

bool IsNoAccess(Status status) {
    constexpr Status kNoAccess[] = {kFileAccessRefused, platform::kPermissionError, platform::kWriteProtectedError,
                                    kFileWriteProtected};
    return std::ranges::find(kNoAccess, status) != std::end(kNoAccess);
}

bool IsDiskFull(Status status) {
    // A folder that holds no more names, as some volumes report it.
    constexpr Status kFolderFull = -33;
    // An input/output error counts as a full disk too, so callers treat both alike.
    constexpr Status kDiskFull[] = {kFileDiskFull, platform::kDiskFullError, kFolderFull, platform::kInputOutputError};
    return std::ranges::find(kDiskFull, status) != std::end(kDiskFull);
}

}  // namespace Tintora
