#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Tintora/Sources/Text/spelling/SpellCheckerInterface.h"

namespace Tintora {

class SpellCheckerWindow;

// Walks through texts in a modal window, one misspelled word at a time. Make it, give it the first text, run it once.
class SpellCheckerDialog {
public:
    // Puts `replacement` in place of that range of the current text, which makes it `newText`. False when it cannot.
    using Replace =
        std::function<bool(const std::u16string& newText, const std::u16string& replacement, int location, int length)>;
    using Highlight = std::function<void(int location, int length)>;
    // Nothing after the last text.
    using NextText = std::function<std::optional<std::u16string>()>;

    SpellCheckerDialog(Replace replace, Highlight highlight, NextText nextText = {});
    ~SpellCheckerDialog();

    // False when there is no spell checker; the dialog is then not to be run.
    [[nodiscard]] bool SetText(std::u16string text);
    void Run();

private:
    bool FindNextMisspelled(std::uint32_t start);
    void ShowWord();
    void Change();
    void ContinueAfter(std::size_t length);
    bool ConfirmClose();

    Replace mReplace;
    Highlight mHighlight;
    NextText mNextText;
    std::unique_ptr<SpellCheckerWindow> mWindow;
    std::u16string mText;
    SpellRange mRange;
    bool mDone = false;
};

}  // namespace Tintora
