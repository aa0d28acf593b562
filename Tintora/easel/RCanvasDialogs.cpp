// What the canvas asks for the easel: which file to bring into the page, which letters the alphabet brush paints, and
// which objects to stick into the picture for good.

#include <algorithm>

#include "Tintora/Sources/Interface/dialogs/RABCTextDlg.h"
#include "Tintora/Sources/Interface/dialogs/RFlattenDlg.h"
#include "Tintora/Sources/Interface/panels/EaselMessage.h"
#include "Tintora/Sources/Interface/panels/RPanel.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/application/hosts/MenuItems.h"
#include "Tintora/application/settings/GlobalUserSettings.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/dialogs/OpenDialog.h"
#include "Tintora/document/objects/ImportFile.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/easel/RCanvas.h"
#include "Tintora/easel/REasel.h"

namespace Tintora {

// The open dialog previews a picture over the page as it is now.
void RCanvas::RunImportCommand(int command) {
    struct Row {
        OpenCommand command;
        DialogKind kind;
    };
    constexpr Row kRows[] = {{OpenCommand::kAddGraphic, DialogKind::kAddGraphic},
                             {OpenCommand::kImportSound, DialogKind::kImportSound},
                             {OpenCommand::kAddMovie, DialogKind::kAddMovie},
                             {OpenCommand::kAddFlash, DialogKind::kAddMovie},
                             {OpenCommand::kImportBackground, DialogKind::kImportBackground},
                             {OpenCommand::kImportSong, DialogKind::kImportSong}};
    if (command == kImportPhotoItem || command == kImportMusicItem) {
        DisableHotSpot();
        command == kImportPhotoItem ? ImportPhotoFromLibrary() : ImportSongFromLibrary();
        EnableHotSpot();
        if (REasel* easel = FindEasel()) easel->Receive({EaselMessage::kObjectsChanged});
        return;
    }
    const auto* row = std::ranges::find(kRows, static_cast<OpenCommand>(command), &Row::command);
    RPage* page = GetCurrentPage();
    if (row == std::end(kRows) || !page) return;
    if (row->command == OpenCommand::kAddMovie && FindEasel() && !FindEasel()->CheckObjectLimit(kMovieObject)) return;
    // The dialog's preview and what is added to the page start from the painting.
    if (!RefreshPagePainting(page->GetData())) return;
    DisableHotSpot();
    const OwnedHandle pageImage = page->DrawImage();
    const std::optional<OpenDialogResult> chosen =
        RunOpenDialog(row->command, row->kind, pageImage ? memBytes(pageImage) : ByteSpan());
    if (chosen && row->command == OpenCommand::kAddGraphic) {
        PlacePictureFile(chosen->path, chosen->placement);
    } else if (chosen && row->command == OpenCommand::kImportBackground) {
        AddPictureToLibrary(chosen->path, chosen->addToLibrary, chosen->placement);
    } else if (chosen) {
        (void)ImportFile(chosen->path, chosen->fileType, chosen->addToLibrary, page, chosen->placement, true);
    }
    EnableHotSpot();
    if (REasel* easel = FindEasel()) easel->Receive({EaselMessage::kObjectsChanged});
}

void RCanvas::EditABCText() {
    DisableHotSpot();
    mABCTextDialog = std::make_unique<RABCTextDlg>(this, CanvasMessage::kABCTextAnswered);
    if (mABCTextDialog->Open() != kNoError) {
        mABCTextDialog.reset();
        EnableHotSpot();
    }
}

// Clearing every letter brings back the whole alphabet.
void RCanvas::ABCTextAnswered() {
    if (!mABCTextDialog) return;
    if (mABCTextDialog->GetResult() == DialogResult::kOK) {
        SetABCString(mABCTextDialog->GetText());
        SaveGlobalSettings();
    }
    mABCTextDialog.reset();
    EnableHotSpot();
}

void RCanvas::AskWhatToFlatten() {
    const RPage* page = GetCurrentPage();
    const RPageObject* selected = page ? page->GetData().GetSelectedObject() : nullptr;
    DisableHotSpot();
    mFlattenDialog =
        std::make_unique<RFlattenDlg>(this, CanvasMessage::kFlattenAnswered, selected ? selected->GetType() : 0);
    if (mFlattenDialog->Open() != kNoError) {
        mFlattenDialog.reset();
        EnableHotSpot();
    }
}

// The open panel's frames do the flattening, so that the frame around a flattened object goes with it.
void RCanvas::FlattenAnswered() {
    if (!mFlattenDialog) return;
    const int command = mFlattenDialog->GetResult();
    const FourCC type = mFlattenDialog->GetObjectType();
    mFlattenDialog.reset();
    REasel* easel = FindEasel();
    if (command != DialogResult::kCancel && easel && easel->GetOpenPanel()) {
        vdUpdateScreen(true);
        easel->GetOpenPanel()->Receive({.code = command, .param = type});
    }
    if (easel) easel->Receive({EaselMessage::kObjectsChanged});
    EnableHotSpot();
}

}  // namespace Tintora
