/*
 * Steps through the misspelled words of one text after another while a modal window waits for
 * commands. mText and mRange hold the current text and word: FindNextMisspelled moves them on,
 * ShowWord presents them, and Run turns each command into a change or a skip that ends in
 * ContinueAfter. Once the search runs out, mDone lets the window close without a question.
 */
#include "Tintora/Sources/Text/spelling/SpellCheckerDialog.h"

#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Interface/native/SpellCheckerWindow.h"
#include "Tintora/Sources/Text/spelling/SpellCheckerBridge.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/application/messaging/ApplicationListener.h"

namespace Tintora {

SpellCheckerDialog::SpellCheckerDialog(Replace replace, Highlight highlight, NextText nextText)
    : mReplace(std::move(replace)), mHighlight(std::move(highlight)), mNextText(std::move(nextText)) {}

SpellCheckerDialog::~SpellCheckerDialog() = default;

bool SpellCheckerDialog::SetText(std::u16string text) {
    mText = std::move(text);
    mDone = false;
    return SpellCheckerBridge::Shared().Bind();
}

void SpellCheckerDialog::Run() {
    TellApplication({AppMessage::kModalBegan});
    const tString undoText = ResetUndoMenuItemText();
    // Covers both ways out of Run. The window goes first, and the undo text comes back before the
    // application hears that the modal state is over.
    const ScopeExit leave([&] {
        mWindow.reset();
        SwapUndoMenuItemText(undoText);
        TellApplication({AppMessage::kModalEnded});
    });
    if (!FindNextMisspelled(0)) {
        ShowAlert(GetLocalizedString("SpellStrings", "EndChecking"));
        return;
    }

    mWindow = std::make_unique<SpellCheckerWindow>(SpellCheckerBridge::Shared().IsLearnWordAvailable());
    ShowWord();
    mWindow->SetVisible(true);
    for (;;) {
        switch (mWindow->WaitForCommand()) {
            case SpellCheckerWindow::Command::kChange:
                Change();
                break;
            case SpellCheckerWindow::Command::kLearn:
                SpellCheckerBridge::Shared().LearnWord(mWindow->GetReplacement());
                [[fallthrough]];
            // Only this occurrence is passed over; the checker is not told to ignore the word, so
            // it can come up again further on.
            case SpellCheckerWindow::Command::kIgnore:
                ContinueAfter(mRange.length);
                break;
            case SpellCheckerWindow::Command::kDone:
                if (ConfirmClose()) return;
        }
    }
}

bool SpellCheckerDialog::FindNextMisspelled(std::uint32_t start) {
    for (;; start = 0) {
        mRange = SpellCheckerBridge::Shared().CheckSpellingOfString(mText, start);
        // An answer before `start` counts as none; otherwise a search that went back to the
        // beginning would show the same words again.
        if (mRange.length > 0 && mRange.location >= start) return true;
        std::optional<std::u16string> next = mNextText ? mNextText() : std::nullopt;
        if (!next) return false;
        mText = std::move(*next);
    }
}

void SpellCheckerDialog::ShowWord() {
    const std::u16string word = mText.substr(mRange.location, mRange.length);
    const SpellWords guesses = SpellCheckerBridge::Shared().GuessesForWord(word);
    mWindow->ShowWord(word, guesses, guesses.size() == 1 ? guesses.front() : word);
    mHighlight(mRange.location, mRange.length);
    vdUpdateScreen();
}

void SpellCheckerDialog::Change() {
    const std::u16string replacement = mWindow->GetReplacement();
    // Made in a copy, so that mText stays as it was when mReplace refuses.
    std::u16string changed = std::u16string(mText).replace(mRange.location, mRange.length, replacement);
    if (replacement.empty() || !mReplace(changed, replacement, mRange.location, mRange.length))
        return ContinueAfter(mRange.length);
    mText = std::move(changed);
    // The replacement itself is not checked: a word of 3 units at 10 replaced by 5 units lets the
    // search go on at 15.
    ContinueAfter(replacement.size());
}

void SpellCheckerDialog::ContinueAfter(std::size_t length) {
    mDone = !FindNextMisspelled(mRange.location + length);
    if (!mDone) return ShowWord();
    mWindow->Finish();
    vdUpdateScreen();
}

bool SpellCheckerDialog::ConfirmClose() {
    if (mDone) return true;
    mWindow->SetVisible(false);
    // Cancel here agrees to closing and ends Run; any other answer brings the window back.
    if (ShowAlert(GetLocalizedString("SpellStrings", "AskToContinue"), AlertKind::kContinue) == AlertResult::kCancel)
        return true;
    mWindow->SetVisible(true);
    return false;
}

}  // namespace Tintora
