/*
 * Runs the save dialog for an export and hands back the chosen file and format. The kind of export
 * selects a mode, and the mode selects one of two sets of format controls with the callback that
 * belongs to it. The caller's file and the remembered folder change only when a usable name was
 * chosen.
 */
#include "Tintora/export/ExportDialog.h"

#include "Gravix/Sources/OS/files/fileErrors.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/document/dialogs/ExportFormats.h"
#include "Tintora/document/dialogs/FileDialogHost.h"
#include "Tintora/document/files/FileErrors.h"

namespace Tintora {
namespace {

// The format pop-up that a kind of export offers: pictures and page movies, or project movies and copies.
DialogKind ExportMode(DialogKind kind) {
    // A page document becomes a page picture and so gets the picture controls. A project document
    // becomes project pictures, which UsesPictureFormats does not list, and so gets the movie
    // controls.
    switch (kind) {
        case DialogKind::kExportPageDocument:
            return DialogKind::kExportPagePicture;
        case DialogKind::kExportProjectDocument:
            return DialogKind::kExportProjectPictures;
        default:
            return kind;
    }
}

bool UsesPictureFormats(DialogKind mode) {
    return mode == DialogKind::kExportPagePicture || mode == DialogKind::kExportPageMovie ||
           mode == DialogKind::kExportPagePlayerMovie || mode == DialogKind::kExportProjectPlayerMovie;
}

}  // namespace

bool RunExportDialog(DialogKind kind, tFilePath& file, FourCC& exportType) {
    const PlainUndoItemScope undoItem;
    OpenDialogStuff* record = OpenDialogStuff::ForKind(kind);
    tFilePath startFolder;
    const bool hasFolder = record && record->GetFolder(startFolder) == kNoError;
    // Without a record the proposed name is dropped and the dialog starts with an empty one.
    const std::string name = record ? file.getFileName() : std::string();

    // The export mode, which chooses the format controls and what they offer.
    const DialogKind dialogKind = ExportMode(kind);
    const bool pictures = UsesPictureFormats(dialogKind);
    // Works on the caller's exportType by reference while the dialog runs, so its value counts
    // only after a true answer.
    const auto callback = [&](const zfxPutFileEvent& event) {
        if (pictures)
            ExportFormatCallback(event, dialogKind, exportType);
        else
            ExportMovieFormatCallback(event, dialogKind, exportType);
    };
    zfxCustomPutFile dialog(name, pictures ? ExportFormatControls(dialogKind) : ExportMovieFormatControls(),
                            hasFolder ? &startFolder : nullptr, callback);

    const std::optional<tFilePath>& chosen = dialog.GetResult();
    if (!chosen) return false;
    if (!chosen->isValid()) {
        ReportFileError(FileFailure::kExportPathTooLong);
        return false;
    }
    // The typed name is tested rather than the path, in which a slash would already pass for a
    // folder separator.
    if (dialog.GetChosenName().find('/') != std::string::npos) {
        // Has to live until the alert has been shown, because the alert's text is filled in from
        // it.
        const AlertArgument typed("file", dialog.GetChosenName());
        ShowAlert(GetLocalizedString("FileStrings", "CantExportFile"), AlertKind::kNotice);
        return false;
    }
    file = *chosen;
    if (record) record->SetFolder(file.parent());
    return true;
}

}  // namespace Tintora
