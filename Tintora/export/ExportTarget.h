#pragma once

// The destination of the export that is running, remembered so that a change by anyone else in the meantime is
// noticed and never overwritten; and the old file at that place, which an export sets aside until it has a new one.

#include <filesystem>

#include "Gravix/Sources/OS/files/tFilePath.h"

namespace Tintora {

// Someone else created or changed the destination during the export. Shown as no alert by most exports.
inline constexpr Status kExportTargetChanged = 10308;

void RememberExportTarget(const tFilePath& path);
// True when `path` is the remembered destination and it has been created or changed since.
bool ExportTargetChanged(const tFilePath& path);

// Moves a file out of the way for the length of an export, beside itself under a hidden name. When it goes, or when
// the export is about to tell of a failure, the old file is deleted if the export left a file in its place, and
// otherwise put back. A folder is left where it is.
class SetAsideFile {
public:
    explicit SetAsideFile(const tFilePath& path);
    SetAsideFile(const SetAsideFile&) = delete;
    SetAsideFile& operator=(const SetAsideFile&) = delete;
    ~SetAsideFile();

    // An error of the file layer when the old file could not be moved.
    [[nodiscard]] Status GetStatus() const { return mStatus; }
    void Settle();

private:
    std::filesystem::path mPath;
    std::filesystem::path mAside;
    Status mStatus = kNoError;
    SetAsideFile* mOuter = nullptr;
};

// Settles the file that the running export set aside, so that the user never sees the old file missing while a
// failure is shown. Called before every failure alert of an export.
void SettleSetAsideFile();

}  // namespace Tintora
