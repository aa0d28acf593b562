/*
 * Carries the Edit menu's commands to one of two receivers: the floating piece while the panel
 * cuts, or the frame maker while it moves objects. Copy, Cut and Paste branch on the mode, and
 * HasSelection and CanPaste decide what the buttons offer.
 */
#include <utility>

#include "Tintora/Sources/Interface/panels/PanelHost.h"
#include "Tintora/Sources/Interface/panels/RCutMovePanel.h"
#include "Tintora/application/hosts/Help.h"
#include "Tintora/document/clipboard/Clipboard.h"
#include "Tintora/document/clipboard/PageClip.h"
#include "Tintora/easel/frames/RFrameMaker.h"
#include "Tintora/easel/frames/RGraphicClip.h"
#include "content/ids/CutPanel.h"
#include "platform/windows/Clipboard.h"

namespace Tintora {
namespace {

constexpr FourCC kFramedKinds[] = {kAnimationObject, kFlashObject, kTextObject};

// Null unless the last thing copied was an object that gets a frame here.
PageClip* FindObjectClip() {
    if (!platform::HasClipboardFlavor(kOwnClipFlavor)) return nullptr;
    return dynamic_cast<PageClip*>(GetClipboard().FindAnyOf(kFramedKinds));
}

}  // namespace

bool RCutMovePanel::HasSelection() const {
    return HasPiece() || (!IsCutting() && mFrameMaker->GetEditedObject());
}

void RCutMovePanel::Copy() {
    if (!IsCutting()) {
        mFrameMaker->Receive({FrameMessage::kCopySelected});
    } else if (HasPiece()) {
        platform::ClearClipboard();
        platform::PutClipboardPicture(mPiece->CopyPixels().View(), true);
    }
    UpdateButtonStates();
}

// Copy has to come first: it reads the pixels of the piece that DeleteSelection then discards.
void RCutMovePanel::Cut() {
    Copy();
    if (IsCutting())
        DeleteSelection();
    else
        mFrameMaker->Receive({FrameMessage::kDeleteSelected});
}

void RCutMovePanel::DeleteSelection() {
    if (!HasPiece()) return;
    mPiece->EraseUnder();
    mPiece->Discard();
}

bool RCutMovePanel::CanPaste() {
    PanelCanvas* canvas = PanelHost::FindCanvas();
    return canvas && !IsExtendedHelpActive() && (canvas->CanPaste() || FindObjectClip());
}

void RCutMovePanel::Paste() {
    if (!CanPaste()) return;
    // Whatever floats is dropped before new content arrives. CanPaste has already found a canvas,
    // so the call through FindCanvas below needs no null check of its own.
    DropClip();
    PageClip* clip = FindObjectClip();
    if (!clip) return PanelHost::FindCanvas()->Paste();
    mFrameMaker->Receive({FrameMessage::kAddCopy, clip});
    if (IsCutting()) mFrameMaker->ClearFrames();
}

void RCutMovePanel::UpdateButtonStates() {
    EnableCutCopy(HasSelection());
    EnableButton(ids::CutPanel::kPastePiece, CanPaste());
}

void RCutMovePanel::EnableCutCopy(bool on) {
    // The buttons are touched only when the state changes. The flag starts as true, so a first
    // call with false disables both, while a first call with true returns at once.
    if (std::exchange(mSelectionShown, on) == on) return;
    EnableButton(ids::CutPanel::kCutPiece, on);
    EnableButton(ids::CutPanel::kCopyPiece, on);
}

void RCutMovePanel::EnableButton(int id, bool on) {
    if (RButton* button = mButtons.Find(id)) button->EnableHotSpot(on);
}

}  // namespace Tintora
