/*
 * Writes a project into a folder and takes back its own work when that fails. ExportProjectToGo
 * asks before it replaces something that is no folder, sets that aside, makes the folder if needed
 * and lists its contents before the project is written there. After a failure, items that are not
 * in that list are removed, the old item is settled, and FailureCode picks the alert.
 */
#include "Tintora/export/ProjectToGo.h"

#include <set>

#include "Gravix/Sources/OS/files/fileErrors.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/document/files/FileErrors.h"
#include "Tintora/document/files/FileTypes.h"
#include "Tintora/document/projects/RDocument.h"
#include "Tintora/export/ExportFailures.h"
#include "Tintora/export/ExportTarget.h"
#include "platform/files/FileSystem.h"

namespace Tintora {
namespace {

namespace fs = std::filesystem;
using namespace FileFailure;

// A folder that is missing gives an empty set, so after a failure everything in a newly made
// folder counts as new.
std::set<fs::path> ItemsIn(const fs::path& folder) {
    std::set<fs::path> items;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        items.insert(entry->path());
    return items;
}

[[nodiscard]] Status FailureCode(Status status) {
    // A folder that may not be written is no program's doing, so it is not blamed on one.
    if (IsNoAccess(status)) return kExportNoAccess;
    switch (status) {
        case kFileBusy:
        case platform::kFileBusyError:
            return kBusy;
        case kFileDiskFull:
            return kExportProjectDiskFull;
        case kPictureCaptureFailed:
            return kSaveProjectMemory;
        default:
            return kSaveFailed;
    }
}

// What stands at the place of the folder: nothing, a folder, or something that the user must agree to replace.
bool MayUse(const fs::path& folder) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(folder, error);
    if (!fs::exists(status) || fs::is_directory(status)) return true;
    std::string text = GetLocalizedString("FileStrings", "ReplaceToGO").bytes();
    if (const auto at = text.find("%@"); at != std::string::npos) text.replace(at, 2, folder.filename().string());
    return ShowAlert(text, AlertKind::kReplace, {}, 2) == AlertResult::kYes;
}

}  // namespace

Status ExportProjectToGo(const RDocument& project, const tFilePath& folder) {
    const fs::path path = folder.native();
    const std::string name = path.stem().string();
    if (name.empty()) return kFileInvalidPath;
    if (ExportTargetChanged(folder)) return kExportTargetChanged;
    // Declining to replace is no failure: the caller gets kNoError, just as after a finished copy.
    if (!MayUse(path)) return kNoError;

    // Whatever stood there stays aside until the copy is complete.
    const SetAsideFile old(folder);
    if (old.GetStatus()) {
        ReportFileError(FailureCode(old.GetStatus()), folder.getFileName());
        return old.GetStatus();
    }
    std::error_code error;
    // Decided after the old item has moved aside, so a file that stood here no longer counts and
    // the folder is made anew.
    const bool made = !fs::is_directory(path, error);
    const std::set<fs::path> before = ItemsIn(path);
    Status status = made ? fileSetLastError(platform::MakeFolder(path)) : kNoError;
    // Remembered only once the folder exists; any earlier, this export's own folder would look
    // like someone else's change.
    RememberExportTarget(folder);
    if (status == kNoError) {
        const tFilePath projectFile(path / (name + "." + std::string(FileTypeExtension(kProjectFileType))));
        status = project.ExportProject(projectFile, folder);
    }
    if (status == kNoError) return kNoError;

    for (const fs::path& item : ItemsIn(path))
        if (!before.contains(item)) fs::remove_all(item, error);
    // The folder must go before the old item is settled: Settle takes anything at this path for
    // the new file, and would delete the old one instead of putting it back.
    if (made) (void)platform::RemoveItem(path);
    SettleSetAsideFile();
    ReportFileError(FailureCode(status), folder.getFileName());
    return status;
}

}  // namespace Tintora
