/*
 * Keeps one pending action with its target, sends the action's code to that target on Undo, and
 * keeps the menu item's text in step. Register replaces what was pending, and Clear drops it. Both
 * let go of the old target through ReleaseTarget before they change the rest.
 */
#include "Tintora/application/UndoManager.h"

#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/Utility/ServiceHolder.h"
#include "Tintora/application/hosts/Menus.h"

namespace Tintora {
namespace {

constexpr char kTable[] = "UndoStrings";

}  // namespace

UndoManager::UndoManager(int menuItemId)
    : RSender("UNDO"_cc),
      mMenuItemId(menuItemId),
      mUndoWord(GetLocalizedString(kTable, "UndoMenuItem")),
      mRedoWord(GetLocalizedString(kTable, "RedoMenuItem")) {}

UndoManager::~UndoManager() {
    if (mTarget) Clear();
}

void UndoManager::Register(CListener* target, MessageCode action, ReleaseProc releaseTarget) {
    // The same target is not released, since that could delete the object being registered; its
    // old release procedure is just overwritten below.
    if (target != mTarget) ReleaseTarget();
    mActionName = GetLocalizedString(kTable, platform::FourCCToText(action));
    mTarget = target;
    mAction = action;
    mReleaseTarget = releaseTarget;
    mShowsRedo = false;
    UpdateMenuItem();
}

void UndoManager::Undo() {
    if (!mTarget || !mAction || !mUndoAllowed) return;
    // The action stays pending, so the next call sends the same code again and the word turns
    // back: Undo, Redo, Undo.
    ToggleMenuText();
    SendTo(mTarget, mAction);
}

void UndoManager::Clear() {
    ReleaseTarget();
    mAction = 0;
    mShowsRedo = false;
    UpdateMenuItem();
}

void UndoManager::ForgetTarget(const CListener* target) {
    if (target == mTarget) Clear();
}

// The target is let go of first, since releasing often deletes it, and its destructor calls ForgetTarget.
void UndoManager::ReleaseTarget() {
    // Both members are emptied before the call, so a nested ForgetTarget finds no match and the
    // release cannot run twice.
    CListener* const target = std::exchange(mTarget, nullptr);
    if (const ReleaseProc release = std::exchange(mReleaseTarget, nullptr)) release(target);
}

void UndoManager::ToggleMenuText() {
    mShowsRedo = !mShowsRedo;
    UpdateMenuItem();
}

void UndoManager::UpdateMenuItem() const {
    Menus* const menus = Menus::Find();
    if (!menus) return;
    const tString& word = mShowsRedo ? mRedoWord : mUndoWord;
    menus->SetMenuItemText(mMenuItemId, mAction ? word + " " + mActionName : GetLocalizedString(kTable, "CantUndo"));
    menus->EnableMenuItem(mMenuItemId, mAction != 0);
}

tString SwapUndoMenuItemText(const tString& text) {
    return SwapMenuItemText(kUndoItem, text);
}

tString ResetUndoMenuItemText() {
    return SwapUndoMenuItemText(GetLocalizedString(kTable, "UndoMenuItem"));
}

UndoManager* FindUndoManager() {
    return ServiceHolder<UndoManager>::Find();
}

UndoManager& GetUndoManager() {
    // Dereferences without a test, so a manager must exist.
    return *FindUndoManager();
}

}  // namespace Tintora
