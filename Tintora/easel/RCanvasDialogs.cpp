// The two questions that the canvas asks for the easel: which letters the alphabet brush paints, and which objects to
// stick into the picture for good.

#include "Tintora/Sources/Interface/dialogs/RABCTextDlg.h"
#include "Tintora/Sources/Interface/dialogs/RFlattenDlg.h"
#include "Tintora/Sources/Interface/panels/RPanel.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/easel/EaselMessage.h"
#include "Tintora/easel/RCanvas.h"
#include "Tintora/easel/REasel.h"

namespace Tintora {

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
        App().SetABCString(mABCTextDialog->GetText());
        App().SaveGlobalSettings();
    }
    mABCTextDialog.reset();
    EnableHotSpot();
}

void RCanvas::AskWhatToFlatten() {
    const RPage* page = App().GetCurrentPage();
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
