/*
 * Watches over an export's destination with state shared by the whole program: a snapshot of the
 * path, whether it existed and its date, and a chain of SetAsideFile objects. gSetAside points at
 * the innermost one, so SettleSetAsideFile can bring back an old file without being handed the
 * object.
 */
#include "Tintora/export/ExportTarget.h"

#include "Gravix/Sources/OS/files/fileErrors.h"
#include "platform/files/FileSystem.h"

namespace Tintora {
namespace {

namespace fs = std::filesystem;

struct ExportTargetRecord {
    fs::path path;
    fs::file_time_type date{};
    bool existed = false;
};

ExportTargetRecord gTarget;
SetAsideFile* gSetAside = nullptr;

bool IsFile(const fs::path& path) {
    std::error_code error;
    // Asks about a link itself, so a dangling link still counts as something there.
    return fs::exists(fs::symlink_status(path, error));
}

}  // namespace

void RememberExportTarget(const tFilePath& path) {
    std::error_code error;
    gTarget = {path.native(), {}, IsFile(path.native())};
    if (gTarget.existed) gTarget.date = fs::last_write_time(path.native(), error);
}

bool ExportTargetChanged(const tFilePath& path) {
    if (path.native() != gTarget.path) return false;
    const bool exists = IsFile(path.native());
    // A destination that appeared is a change; one that vanished is not.
    if (!gTarget.existed || !exists) return exists && !gTarget.existed;
    std::error_code error;
    return fs::last_write_time(path.native(), error) != gTarget.date;
}

SetAsideFile::SetAsideFile(const tFilePath& path) : mPath(path.native()), mOuter(gSetAside) {
    gSetAside = this;
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(mPath, error)) && !fs::is_symlink(fs::symlink_status(mPath, error)))
        return;
    const fs::path aside = platform::UnusedName(mPath.parent_path(), "." + mPath.filename().string() + ".");
    if (const std::error_code moved = platform::RenameItem(mPath, aside))
        mStatus = fileSetLastError(moved);
    else
        mAside = aside;
}

SetAsideFile::~SetAsideFile() {
    Settle();
    // Objects must go in the reverse order of their making, or gSetAside would point at a dead
    // one.
    gSetAside = mOuter;
}

void SetAsideFile::Settle() {
    if (mAside.empty()) return;
    (void)(IsFile(mPath) ? platform::RemoveItem(mAside) : platform::RenameItem(mAside, mPath));
    // Cleared so that the destructor's later Settle does nothing.
    mAside.clear();
}

void SettleSetAsideFile() {
    if (gSetAside) gSetAside->Settle();
}

}  // namespace Tintora
