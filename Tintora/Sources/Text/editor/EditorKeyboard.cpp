#include "Tintora/Sources/Text/editor/Editor.h"

#include <charconv>

#include "Gravix/Sources/ZFX/zfxKeyStroke.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/UndoManager.h"
#include "platform/events/EventLoop.h"

namespace Tintora {
namespace {

using Movement = ATSUIInterface::Movement;

constexpr double kLargestNumber = 99.9;

bool IsNavigation(char16_t character) {
    return character == platform::kHomeCharacter || character == platform::kEndCharacter ||
           (character >= platform::kLeftCharacter && character <= platform::kDownCharacter);
}

// Zero for a key that means nothing to an editor.
char16_t CharacterOf(const zfxKeyStroke& key) {
    const char16_t control = platform::CharacterForKey(key.rawKey());
    if (IsNavigation(control) || control == platform::kBackspaceCharacter || control == platform::kDeleteCharacter)
        return control;
    const bool printable = key.character >= u' ' && key.character < platform::kDeleteCharacter;
    return printable || key.character == platform::kReturnCharacter ? key.character : 0;
}

// Empty, or a number from 0 to kLargestNumber with at most one decimal and no needless zero in front.
bool IsNumberEntry(std::string_view text) {
    if (text.empty()) return true;
    if (text.front() == '.' || text.starts_with("00") || text.find_first_not_of("0123456789.") != text.npos)
        return false;
    if (const std::size_t point = text.find('.'); point != text.npos && text.size() - point > 2) return false;
    double number = 0;
    const char* const end = text.data() + text.size();
    return std::from_chars(text.data(), end, number).ptr == end && number <= kLargestNumber;
}

}  // namespace

void Editor::BecomeActive() {
    mActive = true;
    RestartBlink();
    Invalidate();
}

void Editor::Activate() {
    mLayout.GetStyles().ReplaceMissingFonts();
    if (RDisplayWindow* window = App().getDisplayWindow()) window->AddListener(this);
    BecomeActive();
    if (!mLayout.IsInputActive() && App().getDisplayWindow()) {
        mLayout.SetInputActive(true);
        SaveMenuStates();
        EnableEditMenu();
    }
    SelectAll();
}

void Editor::Deactivate() {
    if (!std::exchange(mActive, false)) return;
    if (RDisplayWindow* window = App().getDisplayWindow()) window->RemoveListener(this);
    App().GetUndoManager().ForgetTarget(this);
    mTracking = Tracking::kNone;
    mScrollTimer.Stop();
    RestartBlink();
    Invalidate();
    if (!mLayout.IsInputActive()) return;
    mLayout.SetInputActive(false);
    RestoreMenuStates();
}

void Editor::SaveMenuStates() {
    if (RDisplayWindow* window = App().getDisplayWindow()) mMenuStates = window->GetMenuItemStates();
}

void Editor::RestoreMenuStates() {
    if (RDisplayWindow* window = App().getDisplayWindow()) window->SetMenuItemStates(mMenuStates);
}

void Editor::EnableEditMenu() {
    if (RDisplayWindow* window = App().getDisplayWindow())
        window->SetMenuItemStates({.cut = true, .copy = true, .paste = true, .clear = true});
}

bool Editor::KeyDown(const zfxKeyStroke& key) {
    const char16_t character = CharacterOf(key);
    return character != 0 && HandleKey({&character, 1}, key.rawModifiers());
}

bool Editor::TextInput(std::u16string_view text) {
    return !text.empty() && HandleKey(text, platform::CurrentModifiers());
}

bool Editor::HandleKey(std::u16string_view text, platform::Modifiers modifiers) {
    if (!mActive) return false;
    const char16_t first = text.front();
    if (mTracking != Tracking::kNone) return true;
    if (IsNavigation(first))
        MoveCaret(first, modifiers);
    else if (first == platform::kBackspaceCharacter || first == platform::kDeleteCharacter)
        DeleteChar(first == platform::kBackspaceCharacter);
    else if (modifiers & platform::kControlKey)
        Beep();
    else if (first >= u' ' || (first == platform::kReturnCharacter && !mSingleLine))
        Type(text);
    return true;
}

void Editor::Type(std::u16string_view text) {
    if (!Accepts(text)) return Beep();
    BeginTypingStep(!mSelection.IsCaret());
    Snapshot before = TakeSnapshot();
    // What the child chose for the next letters still holds for them after a refusal.
    const std::optional<EditorTextStyle> typingStyle = mTypingStyle;
    InsertText(text);
    mTypingOffset = mSelection.start;
    if (GrowFrameForTyping()) return;
    Restore(std::move(before));
    mTypingStyle = typingStyle;
    Beep();
}

void Editor::DeleteChar(bool backwards) {
    Selection doomed = mSelection;
    if (doomed.IsCaret() && backwards)
        doomed.start = mLayout.LeftwardCursorPosition(doomed.end, Movement::kByCharacter);
    if (doomed.IsCaret() && !backwards)
        doomed.end = mLayout.RightwardCursorPosition(doomed.end, Movement::kByCharacter);
    if (doomed.IsCaret()) return;
    if (!CheckNumberEntry(doomed, {})) return Beep();
    BeginTypingStep(!mSelection.IsCaret());
    mSelection = doomed;
    mFrameGrew = false;
    InsertText({});
    mTypingOffset = mSelection.start;
}

bool Editor::CheckNumberEntry(Selection replaced, std::u16string_view text) const {
    if (mKeyFilter != UEditKeyFilters::NumberFieldFilter) return true;
    return IsNumberEntry(platform::ToUtf8(std::u16string(mBuffer).replace(replaced.start, replaced.Length(), text)));
}

void Editor::MoveCaret(char16_t key, platform::Modifiers modifiers) {
    if (mBuffer.empty()) return;
    const bool extending = modifiers & platform::kShiftKey;
    const bool toLineEdge = key == platform::kHomeCharacter || key == platform::kEndCharacter;
    const bool vertical = key == platform::kUpCharacter || key == platform::kDownCharacter;
    const bool backwards =
        key == platform::kLeftCharacter || key == platform::kUpCharacter || key == platform::kHomeCharacter;

    const int from = extending ? CaretOffset() : backwards ? mSelection.start : mSelection.end;
    int to = from;
    if (toLineEdge)
        to = HorizontalTarget(from, backwards, platform::kCommandKey);
    else if (extending || mSelection.IsCaret())
        to = vertical ? VerticalTarget(from, backwards, modifiers) : HorizontalTarget(from, backwards, modifiers);

    const bool againstTheEnd = !extending && mSelection.IsCaret() && from == (backwards ? 0 : GetLength());
    if (againstTheEnd && !vertical && !toLineEdge) Beep();
    Select(extending ? mAnchor : to, to);
}

int Editor::HorizontalTarget(int from, bool leftwards, platform::Modifiers modifiers) const {
    if (modifiers & platform::kCommandKey) {
        const int line = mLayout.LineOfOffset(from);
        return leftwards ? mLayout.LineStart(line) : mLayout.LastCaretOffset(line);
    }
    const Movement movement = modifiers & platform::kOptionKey ? Movement::kByWord : Movement::kByCharacter;
    return leftwards ? mLayout.LeftwardCursorPosition(from, movement) : mLayout.RightwardCursorPosition(from, movement);
}

int Editor::VerticalTarget(int from, bool upwards, platform::Modifiers modifiers) const {
    if (modifiers & platform::kCommandKey && !mSingleLine) return upwards ? 0 : GetLength();
    const int line = mLayout.LineOfOffset(from) + (upwards ? -1 : 1);
    if (line < 0 || line >= CountLines()) return from;
    return mLayout.PositionToOffset(line, CaretPointAt(from).x - TextLeft());
}

}  // namespace Tintora
