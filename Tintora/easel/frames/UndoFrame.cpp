/*
 * Holds one earlier rectangle of a frame and swaps it with the present one at each undo or redo,
 * together with the object's modified state. Record must run before the change, as it stores what
 * the frame has at that moment.
 */
#include "Tintora/easel/frames/UndoFrame.h"

#include <utility>

#include "Tintora/Sources/Interface/panels/PanelHost.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/document/objects/RPageObject.h"
#include "Tintora/easel/frames/REditFrame.h"

namespace Tintora {

UndoFrame::~UndoFrame() {
    if (UndoManager* undo = FindUndoManager()) undo->ForgetTarget(this);
}

bool UndoFrame::Record(FrameAction action) {
    if (const PanelCanvas* canvas = PanelHost::FindCanvas(); canvas && canvas->IsInObjectEditMode()) return false;
    mBounds = mFrame.GetBounds();
    mModified = mFrame.GetObject().IsModified();
    GetUndoManager().Register(this, action);
    return true;
}

void UndoFrame::HandleMessage(const zfMessage& message, MessageWord /*extra*/) {
    if (mFrame.IsPressed()) mFrame.EndDrag({}, false);
    RPageObject& object = mFrame.GetObject();
    const bool wasModified = object.IsModified();
    object.HoldFresh(true);
    // The present bounds are read before the swap. After a move from A to B, undoing applies A and
    // keeps B, and the next message applies B and keeps A.
    mFrame.SetBounds(std::exchange(mBounds, mFrame.GetBounds()), message.code.As<FrameAction>());
    // Undoing the only change leaves nothing to save, unless the page has been saved with that change.
    object.SetModified(mModified || !wasModified);
    mModified = wasModified;
    object.HoldFresh(false);
}

}  // namespace Tintora
