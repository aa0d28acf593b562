/*
 * Runs the dialog for an open command and judges the file that comes back. RunOpenDialog creates
 * an OpenDialogPreview, and AskForFile shows either the movie panel or the general dialog, whose
 * events go to that preview. The folder and the placement are then stored in the record for that
 * kind of dialog, and the file's type decides whether it is refused with an alert or returned.
 */
#include "Tintora/document/dialogs/OpenDialog.h"

#include <unistd.h>

#include "Gravix/Sources/OS/files/fileAPI.h"
#include "Gravix/Sources/ZFX/files/NavigationBase.h"
#include "Tintora/application/panels/zfxOpenPanel.h"
#include "Tintora/document/dialogs/FileDialogHost.h"
#include "Tintora/document/dialogs/OpenCommands.h"
#include "Tintora/document/dialogs/OpenDialogPreview.h"
#include "Tintora/document/files/FileTypes.h"

namespace Tintora {
namespace {

// Movies are chosen in the plug-ins' open panel, which plays one before it is added.
zfxOpenPanel::Options BuildOpenPanelOptions(OpenCommand command, const tFilePath& startFolder) {
    return {.title = FileDialogTitle(command),
            .defaultButton = NavigationString("addBtnTitle"),
            .folder = startFolder.native(),
            .fileTypes = OpenPanelFileTypes(command)};
}

// Nothing when there is no such panel.
std::optional<std::optional<tFilePath>> RunOpenPanel(const zfxOpenPanel::Options& options) {
    // The outer optional tells whether the panel ran, the inner one whether a file was chosen. The
    // two notices must enclose the panel, as they tell the application that a modal dialog begins
    // and ends.
    const NavigationHost& host = NavigationBase::Host();
    host.runningChanged(true);
    const zfxOpenPanel::Answer answer = zfxOpenPanel().choose(options);
    host.runningChanged(false);
    if (!answer.ran) return std::nullopt;
    // The type is spelled out because a plain std::nullopt would mean that there is no panel, and
    // the caller would then open a second dialog after a cancel.
    if (!answer.chosen) return std::optional<tFilePath>();
    return std::optional<tFilePath>(tFilePath(*answer.chosen));
}

// A movie chosen in the open panel is placed at its own size in the middle of the page.
std::optional<tFilePath> AskForFile(OpenCommand command, DialogKind kind, OpenDialogPreview& preview,
                                    OpenDialogStuff* record, PictureLayout& placement) {
    const PlainUndoItemScope undoItem;
    tFilePath folder;
    // If the folder cannot be had, the path is cleared so that nothing left in it is used as a
    // starting point.
    if (record && record->GetFolder(folder) != kNoError) folder = {};
    if (kind == DialogKind::kAddMovie) {
        // This is true for a cancelled panel too, which then returns an empty file. Only a panel
        // that did not run leads on to the general dialog.
        if (auto chosen = RunOpenPanel(BuildOpenPanelOptions(command, folder))) {
            placement = PictureLayout::kCenter;
            return *chosen;
        }
    }
    const auto callback = [&](const zfxGetFileEvent& event) { return preview.DialogEventCallback(event); };
    std::optional<tFilePath> chosen = zfxCustomGetFile(preview.MakeControls(), &folder, callback).GetResult();
    placement = preview.GetPlacement();
    return chosen;
}

// The alert that refuses the file, or null for one that can be used.
const char* FindRefusal(const tFilePath& file, FourCC type) {
    if (type == kUnknownFileType) return "CantImportFile_Invalid";
    // Only songs need a closer look. A song is a folder that must contain its sound at
    // kSongSoundPath. Access is tested first, so that an unreadable song is reported as such and
    // not as invalid.
    if (type != kSongFileType) return nullptr;
    if (fileAccess(file, R_OK) != kNoError) return "CantImportFile_NoAccess";
    return tFilePath(file, kSongSoundPath).isFile() ? nullptr : "CantImportGarageBandFile_Invalid";
}

bool RemembersPlacement(DialogKind kind) {
    return kind == DialogKind::kImportBackground || kind == DialogKind::kAddGraphic || kind == DialogKind::kAddMovie;
}

}  // namespace

std::optional<OpenDialogResult> RunOpenDialog(OpenCommand command, DialogKind kind, ByteSpan pageImage) {
    // The folder is tested before anything is shown, so the child gets an alert in place of a
    // dialog.
    if (command == OpenCommand::kOpenZazoVerorir && fileAccess(GetIdeaFolder(), R_OK) != kNoError) {
        ShowFileAlert("CantOpenZoraDudeduv_NoAccess", {});
        return {};
    }
    OpenDialogStuff* record = OpenDialogStuff::ForKind(kind);
    // The kind wins over the command here: a kOpenPage dialog takes its title and types from
    // kOpenPage whatever command was given.
    OpenDialogPreview preview(kind == DialogKind::kOpenPage ? OpenCommand::kOpenPage : command, kind, pageImage);
    PictureLayout placement = PictureLayout::kCenter;
    const std::optional<tFilePath> file = AskForFile(command, kind, preview, record, placement);
    if (!file) return {};

    // Folder and placement are stored before the file is judged, so even a refused file decides
    // where the next dialog starts.
    if (record) record->SetFolder(file->parent());
    if (RemembersPlacement(kind)) record->mLastChoice = placement;
    const FourCC type = RecognizeFileType(*file);
    if (const char* refusal = FindRefusal(*file, type)) {
        ShowFileAlert(refusal, file->getFileName());
        return {};
    }
    return OpenDialogResult{*file, type, placement, preview.AddsToLibrary()};
}

}  // namespace Tintora
