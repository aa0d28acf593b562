/*
 * Switches help mode on and off and keeps the explanation in step with the mouse. Start silences
 * the coach, turns tool sounds on and blocks undo; Stop puts these back, so the two belong
 * together. In between, mouse and wheel events lead to UpdateAtMouse.
 */
#include "Tintora/application/help/RExtendedHelpHandler.h"

#include "Tintora/Sources/Interface/widgets/RHotSpotList.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/UndoManager.h"

namespace Tintora {
RExtendedHelpHandler::RExtendedHelpHandler() {
    Register(kHelpWatchedEvents);
    if (RApplication* application = FindApp()) mSavedUndoAllowed = application->GetUndoManager().IsUndoAllowed();
}

RExtendedHelpHandler::~RExtendedHelpHandler() {
    StopHelp();
    Unregister();
}

void RExtendedHelpHandler::Start() {
    App().Receive({AppMessage::kCoachOff});
    App().Receive({AppMessage::kActivityBegan});
    mActive = true;
    App().SetToolSounds(true);
    Reinsert(true);
    UndoManager& undo = App().GetUndoManager();
    mSavedUndoAllowed = undo.IsUndoAllowed();
    undo.SetUndoAllowed(false);
    UpdateAtMouse();
    RHotSpotList::LockCursor();
}

void RExtendedHelpHandler::Stop() {
    // Without this test a key pressed outside help mode would send the messages and overwrite the
    // undo permission with an old value.
    if (!mActive) return;
    Reset();
    App().ApplyToolSoundsSetting();
    for (const AppMessage message : {AppMessage::kCoachOn, AppMessage::kActivityEnded, AppMessage::kExtendedHelpEnded})
        App().Receive({message});
    App().GetUndoManager().SetUndoAllowed(mSavedUndoAllowed);
    RHotSpotList::ResetCursorLock();
    RHotSpotList::RefreshCursor();
}

void RExtendedHelpHandler::Reset() {
    StopHelp();
    mActive = false;
}

bool RExtendedHelpHandler::UpdateAtMouse() {
    if (!mActive || !mAllowed) return false;
    Reinsert(true);
    if (StartHelpAtPoint(App().GetMouseInLayout())) return true;
    // Nothing to explain here, so the balloon of the item just left goes away.
    StopHelp();
    return false;
}

void RExtendedHelpHandler::HandleMessage(const zfMessage& message) {
    // Only stops further updates; the mode itself stays on until Stop.
    if (message.code == AppMessage::kAllowExtendedHelp) mAllowed = message.shortParam != 0;
}

}  // namespace Tintora
