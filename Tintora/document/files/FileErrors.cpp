/*
 * Turns a status code into an alert and returns the user's answer. A table pairs codes with a text
 * key, a kind of alert and a string table; the disk-full codes of the exports are handled before
 * it, because their text depends on the screen that is showing. A code found in neither place gets
 * the general error text.
 */
#include "Tintora/document/files/FileErrors.h"

#include <algorithm>
#include <optional>

#include "Gravix/Sources/OS/files/fileErrors.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/document/pages/PageScreen.h"

namespace Tintora {
namespace {

using namespace FileFailure;

// The defaults are the general error, and a row of the table need only name what differs from
// them.
struct FileAlert {
    Status status = kNoError;
    const char* key = "GeneralErrorOccured";
    AlertKind kind = AlertKind::kNotice;
    const char* table = "FileStrings";
};

constexpr FileAlert kFileAlerts[] = {
    {kModifiedOutside, "CantSaveFile_ModifiedOutside", AlertKind::kSaveAs},
    {kFileAccessRefused, "FileLocked"},
    {kProjectLocked, "CantSaveFile_FileAccess", AlertKind::kSaveAs},
    {kRecentFileMissing, "CannotFindRecentFile", AlertKind::kRemoveOrFind},
    {kFileDiskFull, "CantSaveFile_DiskFull"},
    {kSavePictureDiskFull, "CantSaveFile_DiskFull"},
    {kSaveProjectDiskFull, "CantSaveFile_DiskFull"},
    {kFileNameTooLong, "CantSaveFile_TooLongPath"},
    {kPictureCaptureFailed, "PictureFullMemErr"},
    {kSavePictureMemory, "NotEnoughMemory", AlertKind::kNotice, "SavingPicture"},
    {kSaveProjectMemory, "NotEnoughMemoryToSave"},
    {kSaveFailed, "CantSaveFile"},
    {kBusy, "CantSaveFile_Busy"},
    {kReplacedFileBusy, "CantReplaceFile_Busy"},
    {kBadNameForSaving, "CantSaveFile_FileNameDoesNotSupported"},
    {kBadNameForOpening, "CantOpenFile_FileNameDoesNotSupported"},
    {kBadNameForExport, "CantExportFile_FileNameDoesNotSupported"},
    {kExportPathTooLong, "CantExportFile_TooLongPath"},
    {kExportNoAccess, "CantExportFile_NoAccess"},
    {kNamelessPictureNoAccess, "CantOpenFileWithNoName_NoAccess"},
    {kExportProjectAsMovie, "CantExportProjectAsMovie"},
};

FileAlert AlertFor(Status status) {
    if (status == kExportProjectDiskFull || status == kExportPictureDiskFull || status == kExportMovieDiskFull) {
        return {status, PageScreen::IsEaselShowing() ? "CantExportObject_DiskSpaceRequired"
                                                     : "CantExportSSObject_DiskSpaceRequired"};
    }
    // The first match wins, so a second row for the same status would have no effect.
    const auto found = std::ranges::find(kFileAlerts, status, &FileAlert::status);
    return found == std::end(kFileAlerts) ? FileAlert{} : *found;
}

}  // namespace

int ReportFileError(Status status, const tString& fileName) {
    // No button was pressed here, so this number is not an answer to an alert.
    if (status == kAlreadyReported) return status & 0xFFFF;
    // Declared outside the `if` so that the argument still exists while ShowAlert runs. Without a
    // name, the caller's own binding is left to serve.
    std::optional<AlertArgument> file;
    if (fileName.hasText()) file.emplace("file", fileName);
    const FileAlert alert = AlertFor(status);
    return ShowAlert(GetLocalizedString(alert.table, alert.key), alert.kind);
}

bool IsSaveAsAnswer(int answer) {
    return answer == AlertResult::kOK;
}

}  // namespace Tintora
