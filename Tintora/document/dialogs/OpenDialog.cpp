#include "Tintora/document/dialogs/OpenDialog.h"

#include <unistd.h>

#include "Gravix/Sources/OS/files/fileAPI.h"
#include "Tintora/application/panels/zfxOpenPanel.h"
#include "Tintora/document/dialogs/FileDialogHost.h"
#include "Tintora/document/dialogs/OpenCommands.h"
#include "Tintora/document/dialogs/OpenDialogPreview.h"
#include "Tintora/document/files/FileTypes.h"

namespace Tintora {
namespace {

// The plug-ins' open panel, for a dialog that needs none of our own controls. Nothing when there is no such panel.
std::optional<std::optional<tFilePath>> AskThroughOpenPanel(OpenCommand command, const tFilePath& folder,
                                                            OpenDialogStuff* record) {
    zfxOpenPanel::Options options{.title = FileDialogTitle(command), .folder = folder.native()};
    if (options.title.empty() && record) options.title = record->GetTitle();
    if (const char* key = DescribeOpenCommand(command).buttonKey) options.defaultButton = NavigationString(key);
    for (const OpenCommandInfo::Type& type : DescribeOpenCommand(command).types)
        options.fileTypes.push_back(platform::FourCCToString(type.code));
    const zfxOpenPanel::Answer answer = zfxOpenPanel().choose(options);
    if (!answer.ran) return std::nullopt;
    if (!answer.chosen) return std::optional<tFilePath>();
    return std::optional<tFilePath>(tFilePath(*answer.chosen));
}

std::optional<tFilePath> AskForFile(OpenCommand command, OpenDialogPreview& preview, OpenDialogStuff* record) {
    const PlainUndoItemScope undoItem;
    tFilePath folder;
    if (record && record->GetFolder(folder) != kNoError) folder = {};
    if (preview.MakeControls().empty())
        if (auto chosen = AskThroughOpenPanel(command, folder, record)) return *chosen;
    const auto callback = [&](const zfxGetFileEvent& event) { return preview.DialogEventCallback(event); };
    return zfxCustomGetFile(preview.MakeControls(), &folder, callback).GetResult();
}

// The alert that refuses the file, or null for one that can be used.
const char* FindRefusal(const tFilePath& file, FourCC type) {
    if (type == kUnknownFileType) return "CantImportFile_Invalid";
    if (type != kSongFileType) return nullptr;
    if (fileAccess(file, R_OK) != kNoError) return "CantImportFile_NoAccess";
    return tFilePath(file, kSongSoundPath).isFile() ? nullptr : "CantImportGarageBandFile_Invalid";
}

bool RemembersPlacement(DialogKind kind) {
    return kind == DialogKind::kImportBackground || kind == DialogKind::kAddGraphic || kind == DialogKind::kAddMovie;
}

}  // namespace

std::optional<OpenDialogResult> RunOpenDialog(OpenCommand command, DialogKind kind, ByteSpan pageImage) {
    if (command == OpenCommand::kOpenZazoVerorir && fileAccess(GetIdeaFolder(), R_OK) != kNoError) {
        ShowFileAlert("CantOpenZoraDudeduv_NoAccess", {});
        return {};
    }
    OpenDialogStuff* record = OpenDialogStuff::ForKind(kind);
    OpenDialogPreview preview(kind == DialogKind::kOpenPage ? OpenCommand::kOpenPage : command, kind, pageImage);
    const std::optional<tFilePath> file = AskForFile(command, preview, record);
    if (!file) return {};

    if (record) record->SetFolder(file->parent());
    if (RemembersPlacement(kind)) record->mLastChoice = preview.GetPlacement();
    const FourCC type = RecognizeFileType(*file);
    if (const char* refusal = FindRefusal(*file, type)) {
        ShowFileAlert(refusal, file->getFileName());
        return {};
    }
    return OpenDialogResult{*file, type, preview.GetPlacement(), preview.AddsToLibrary()};
}

}  // namespace Tintora
