#pragma once

#include "Gravix/Sources/OS/tString.h"
#include "Tintora/application/messaging/RSender.h"

namespace Tintora {

// One level of undo, owned by the application. It undoes nothing itself: it queues the action's code for the target,
// which undoes and redoes by turns. The code is also the key of the action's name in "UndoStrings".
class UndoManager : public RSender {
public:
    using ReleaseProc = void (*)(CListener* target);

    explicit UndoManager(int menuItemId);
    ~UndoManager() override;

    // `releaseTarget` is called when the action is dropped, unless another of the same target replaces it.
    void Register(CListener* target, MessageCode action, ReleaseProc releaseTarget = nullptr);
    void Undo();
    void Clear();
    // Every target calls this before it goes.
    void ForgetTarget(const CListener* target);

    // Zero when nothing is pending.
    FourCC GetAction() const { return mAction; }
    CListener* GetTarget() const { return mTarget; }
    bool ShowsRedo() const { return mShowsRedo; }
    bool IsUndoAllowed() const { return mUndoAllowed; }
    void SetUndoAllowed(bool allowed) { mUndoAllowed = allowed; }

    void UpdateMenuItem() const;

private:
    void ReleaseTarget();
    void ToggleMenuText();

    CListener* mTarget = nullptr;
    ReleaseProc mReleaseTarget = nullptr;
    FourCC mAction = 0;
    bool mShowsRedo = false;
    bool mUndoAllowed = true;
    int mMenuItemId = 0;
    tString mActionName;
    tString mUndoWord;
    tString mRedoWord;
};

// The application's one undo manager, made on first use. Null while no application holds one.
UndoManager* FindUndoManager();
// The same, for code that runs only inside the application.
UndoManager& GetUndoManager();
// Give the Undo item a text, or its plain one that names no action, and answer the text it had; an empty text while
// there are no menus.
tString SwapUndoMenuItemText(const tString& text);
tString ResetUndoMenuItemText();

}  // namespace Tintora
