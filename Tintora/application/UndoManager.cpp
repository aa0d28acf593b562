#include "Tintora/application/UndoManager.h"

#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/application/RApplication.h"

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
    CListener* const target = std::exchange(mTarget, nullptr);
    if (const ReleaseProc release = std::exchange(mReleaseTarget, nullptr)) release(target);
}

void UndoManager::ToggleMenuText() {
    mShowsRedo = !mShowsRedo;
    UpdateMenuItem();
}

void UndoManager::UpdateMenuItem() const {
    RDisplayWindow* const window = FindApp() ? App().getDisplayWindow() : nullptr;
    if (!window) return;
    const tString& word = mShowsRedo ? mRedoWord : mUndoWord;
    window->SetMenuItemText(mMenuItemId, mAction ? word + " " + mActionName : GetLocalizedString(kTable, "CantUndo"));
    window->EnableMenuItem(mMenuItemId, mAction != 0);
}

}  // namespace Tintora
