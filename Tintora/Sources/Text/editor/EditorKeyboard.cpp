/*
 * Turns keys and typed text into edits, caret moves and selections, and settles when the editor
 * takes input. KeyDown and TextInput both end in InsertTyped, DeleteChar or Navigate. Being active
 * and taking input are separate states: an active text on a page gives up input while a dialog is
 * open, yet stays active. TakeInput and GiveUpInput also save and restore the Edit menu, so they
 * have to come in pairs. mExtendDirection decides which end of a selection moves when Shift is
 * held.
 */
#include "Tintora/Sources/Text/editor/Editor.h"

#include <charconv>

#include "Gravix/Sources/ZFX/zfxKeyStroke.h"
#include "Tintora/Sources/Interface/dialogs/RDlgBase.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/application/RInputObject.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/application/hosts/MainWindow.h"
#include "Tintora/application/hosts/Menus.h"
#include "platform/events/Event.h"
#include "platform/events/EventLoop.h"

namespace Tintora {
namespace {

using Movement = ATSUIInterface::Movement;

constexpr double kLargestNumber = 99.9;
// The keys type one character less than text input may insert.
constexpr int kMaxTypedLength = Editor::kMaxTextLength - 1;

bool IsNavigation(char16_t character) {
    // The arrows are tested as one range of characters, from left to down.
    return character == platform::kHomeCharacter || character == platform::kEndCharacter ||
           (character >= platform::kLeftCharacter && character <= platform::kDownCharacter);
}

bool IsDeletion(char16_t character) {
    return character == platform::kBackspaceCharacter || character == platform::kDeleteCharacter;
}

// Empty, or a number from 0 to kLargestNumber with at most one decimal and no needless zero in front.
bool IsNumberEntry(std::string_view text) {
    if (text.empty()) return true;
    if (text.front() == '.' || text.starts_with("00") || text.find_first_not_of("0123456789.") != text.npos)
        return false;
    // The point itself counts in the difference: "12." gives 1 and "12.5" gives 2, which pass,
    // while "12.55" gives 3 and fails. A point at the end must pass, or no decimal could be typed
    // after it.
    if (const std::size_t point = text.find('.'); point != text.npos && text.size() - point > 2) return false;
    double number = 0;
    const char* const end = text.data() + text.size();
    // The whole text must be used up. "1.." gets past the test above, but the conversion stops
    // before the second point. "100" is read in full and fails as too large.
    return std::from_chars(text.data(), end, number).ptr == end && number <= kLargestNumber;
}

bool IsDialogOpen() {
    const MainWindow* window = MainWindow::Find();
    return RDlgBase::GetFront() || (window && window->IsBusy());
}

}  // namespace

void Editor::BecomeActive() {
    // Set before RestartBlink, which starts the timer only for an active editor.
    mActive = true;
    RestartBlink();
    Invalidate();
}

void Editor::Activate() {
    mLayout.GetStyles().ReplaceMissingFonts();
    if (MainWindow* window = MainWindow::Find()) window->AddListener(this);
    BecomeActive();
    // Not when input is already on: a second TakeInput would save the menu states that the first
    // one had set, and the earlier states would be lost.
    if (!mLayout.IsInputActive() && MainWindow::Find()) TakeInput();
    SelectAll();
}

void Editor::Deactivate() {
    // A second call ends here. Clearing the flag first also makes RestartBlink below stop the
    // timer.
    if (!std::exchange(mActive, false)) return;
    if (MainWindow* window = MainWindow::Find()) window->RemoveListener(this);
    GetUndoManager().ForgetTarget(this);
    // A selection being dragged ends with the editor's turn, since typing and deleting are refused
    // as long as mTracking is set.
    mTracking = Tracking::kNone;
    StopAutoScroll();
    RestartBlink();
    Invalidate();
    if (mLayout.IsInputActive()) GiveUpInput();
}

// Can be called again without harm, because each branch looks at the present input state before
// changing it. mActive is left alone, so an editor under a dialog takes input again when the
// dialog closes.
void Editor::UpdateActiveState() {
    if (!mActive) {
        if (mLayout.IsInputActive()) GiveUpInput();
    } else if (mTextObject && IsDialogOpen()) {
        // The dialog over the page takes the keys and the Edit menu until it closes.
        if (mLayout.IsInputActive()) GiveUpInput();
    } else if (!mLayout.IsInputActive() && MainWindow::Find()) {
        TakeInput();
        InvalidateRect(mFrame.Inset(-2, -2));
    }
    RestartBlink();
}

void Editor::TakeInput() {
    mLayout.SetInputActive(true);
    // Saved before EnableEditMenu changes them, so that GiveUpInput can bring back the states from
    // before.
    SaveMenuStates();
    EnableEditMenu();
    mCaretEnabled = true;
}

void Editor::GiveUpInput() {
    mLayout.SetInputActive(false);
    RestoreMenuStates();
    // A text on a page loses its caret with its input, although it may still be active. TakeInput
    // turns the caret on again.
    if (mTextObject) mCaretEnabled = false;
    Invalidate();
}

void Editor::SaveMenuStates() {
    if (const Menus* menus = Menus::Find()) mMenuStates = menus->GetMenuItemStates();
}

void Editor::RestoreMenuStates() {
    if (Menus* menus = Menus::Find()) menus->SetMenuItemStates(mMenuStates);
}

void Editor::EnableEditMenu() {
    if (Menus* menus = Menus::Find())
        menus->SetMenuItemStates({.cut = true, .copy = true, .paste = true, .clear = true});
}

Status Editor::TextInputEventHandler(const platform::Event& event) {
    if (event.kind != platform::EventKind::kTextInput || event.text.empty()) return platform::kEventNotHandled;
    // Menu keys go on to the menus.
    if (event.modifiers & platform::kCommandKey) return platform::kEventNotHandled;
    // Reported as handled, so that the key ends here with a beep and types nothing.
    if (event.modifiers & platform::kControlKey) {
        Beep();
        return kNoError;
    }
    if (event.key == platform::Key::kPadClear && event.text.front() == platform::kEscapeCharacter)
        return platform::kEventNotHandled;
    bool taken = false;
    RInputObject::ForEach(RInputObject::kKeyEvents, [&](RInputObject& object) {
        // The objects are asked in turn until one takes the text. Those that come after it are
        // only told that the event was handled.
        if (taken)
            object.NoteHandledEvent({InputEvent::Kind::kTextInput});
        else
            taken = object.TextInput(event.text);
    });
    // Now rather than at the next idle pass, so that the letter shows as the key goes down.
    vdUpdateScreen();
    return taken ? kNoError : platform::kEventNotHandled;
}

bool Editor::KeyDown(const zfxKeyStroke& key) {
    if (!mActive) return false;
    // Control characters and the delete character fall outside this range and are dealt with
    // below.
    const bool printable = key.character >= u' ' && key.character < platform::kDeleteCharacter;
    if (printable || (key.character == platform::kReturnCharacter && !mSingleLine)) {
        // The key counts as handled even when TypeChar refuses the letter.
        TypeChar(key.character);
        return true;
    }
    // With no text there is nothing to delete or to move through, and the key is reported as not
    // handled.
    if (mBuffer.empty()) return false;
    const char16_t control = platform::CharacterForKey(key.rawKey());
    if (IsDeletion(control))
        DeleteChar(control);
    else if (IsNavigation(control))
        Navigate(control, key.rawModifiers());
    else
        return false;
    return true;
}

// Returns true for refused text too, so that no other object gets it. False means that the editor
// is inactive or that there was nothing to insert.
bool Editor::TextInput(std::u16string_view chars) {
    if (!mActive || chars.empty()) return false;
    const char16_t first = chars.front();
    if (IsNavigation(first) || IsDeletion(first)) {
        if (mBuffer.empty()) return true;
        if (IsDeletion(first))
            DeleteChar(first);
        else
            Navigate(first, platform::CurrentModifiers());
        return true;
    }
    // A single line ends at the dialog's Return.
    if (first < u' ' && (first != platform::kReturnCharacter || mSingleLine)) return true;
    if (!FilterText(chars) || !CheckNumberEntry(GetSelection(), chars)) {
        Beep();
        return true;
    }
    // While the mouse is selecting, text is swallowed without a beep.
    if (mTracking != Tracking::kNone) return true;
    // The selection is about to be replaced, so it does not count. With 10 characters, 4 of them
    // selected, 3 new ones make 9.
    if (GetLength() - mInsertionPoint.Length() + std::ssize(chars) > mMaxLength) {
        Beep();
        return true;
    }
    InsertTyped(chars);
    return true;
}

bool Editor::TypeChar(char16_t character) {
    if (mTracking != Tracking::kNone) return false;
    const std::u16string_view typed(&character, 1);
    if (GetLength() >= std::min(kMaxTypedLength, mMaxLength)) {
        if (mInsertionPoint.IsCaret()) Beep();
        return false;
    }
    if (!FilterText(typed) || !CheckNumberEntry(GetSelection(), typed)) {
        Beep();
        return false;
    }
    return InsertTyped(typed);
}

// What typing and text input share: one undo step for a run of typing, and a text that grows its frame or is refused
// as a whole, selection and styles included.
bool Editor::InsertTyped(std::u16string_view text) {
    // The step is registered only once the text is taken, so that a refusal leaves the step before it to be undone.
    const bool newStep = StartsTypingStep(!mInsertionPoint.IsCaret());
    // Taken for each insertion, even in the middle of a typing step, because a refusal must undo
    // just this insertion. It becomes the undo record only when a new step begins.
    Snapshot before = TakeSnapshot();
    // What the child chose for the next letters still holds for them after a refusal.
    const std::optional<EditorTextStyle> typingStyle = mTypingStyle;
    InsertText(text);
    if (GrowFrameForTyping()) {
        if (newStep) RegisterUndoStep(EditorMessage::kUndoTyping, std::move(before));
        const char16_t first = text.front();
        // A delimiter ends the word before it, so that word can now be checked. Other letters
        // leave the word unfinished.
        if (first == platform::kReturnCharacter || UEditKeyFilters::IsDelimiterChar(first)) RecheckWordsAtCaret(true);
        return true;
    }
    Restore(std::move(before));
    mTypingStyle = typingStyle;
    Beep();
    return false;
}

void Editor::DeleteChar(char16_t key) {
    if (mTracking != Tracking::kNone) return;
    const bool backwards = key == platform::kBackspaceCharacter;
    // A selection is deleted whole. A caret is first widened by one cursor position, backwards or
    // forwards, as found by the layout.
    Selection doomed = GetSelection();
    if (doomed.IsCaret() && backwards)
        doomed.start = mLayout.LeftwardCursorPosition(doomed.end, Movement::kByCharacter);
    if (doomed.IsCaret() && !backwards)
        doomed.end = mLayout.RightwardCursorPosition(doomed.end, Movement::kByCharacter);
    // Still a caret means backspace at the start of the text or delete at its end. Nothing is
    // removed, and no undo step is begun.
    if (doomed.IsCaret()) return;
    // Deleting can spoil a number as well: taking the point out of "12.5" would leave 125, which
    // is too large.
    if (!CheckNumberEntry(doomed, {})) return Beep();
    // Comes before the selection is widened, so that undoing brings back the caret as it was.
    BeginTypingStep(!mInsertionPoint.IsCaret());
    mInsertionPoint = {doomed.start, doomed.end};
    mFrameGrew = false;
    InsertText({});
    RecheckWordsAtCaret(true);
}

bool Editor::CheckNumberEntry(Selection replaced, std::u16string_view chars) const {
    if (mKeyFilter != UEditKeyFilters::NumberFieldFilter) return true;
    // The edit is tried on a copy, so the test sees the text as it would become. Empty chars stand
    // for a deletion.
    return IsNumberEntry(platform::ToUtf8(std::u16string(mBuffer).replace(replaced.start, replaced.Length(), chars)));
}

void Editor::Navigate(char16_t key, platform::Modifiers modifiers) {
    const bool extending = modifiers & platform::kShiftKey;
    switch (key) {
        case platform::kLeftCharacter:
        case platform::kRightCharacter:
            extending ? ExtendHorizontal(key, modifiers) : MoveHorizontal(key, modifiers);
            break;
        case platform::kUpCharacter:
        case platform::kDownCharacter:
            extending ? ExtendVertical(key, modifiers) : MoveVertical(key, modifiers);
            break;
        case platform::kHomeCharacter:
            MoveToLineStart();
            break;
        case platform::kEndCharacter:
            MoveToLineEnd();
            break;
        default:
            return;
    }
    // The caret may have left a word that was still being typed, and that word can now be checked.
    RecheckWordsAtCaret(true);
}

void Editor::MoveHorizontal(char16_t key, platform::Modifiers modifiers) {
    const bool leftwards = key == platform::kLeftCharacter;
    // With a selection the key only collapses it, to the side of the arrow, without a further
    // step.
    if (!mInsertionPoint.IsCaret()) return SetCaret(leftwards ? mInsertionPoint.mSelStart : mInsertionPoint.mSelEnd);
    const int from = mInsertionPoint.mSelStart;
    if (from == (leftwards ? 0 : GetLength())) return Beep();
    SetCaret(HorizontalTarget(from, leftwards, modifiers));
}

void Editor::ExtendHorizontal(char16_t key, platform::Modifiers modifiers) {
    const bool leftwards = key == platform::kLeftCharacter;
    // A selection that grows forwards moves its end; one that grows backwards, or has no direction yet, its start.
    const bool movesEnd =
        leftwards ? mExtendDirection == Direction::kForwards : mExtendDirection != Direction::kBackwards;
    // In a selection from 3 to 8 that grew forwards, 3 is fixed. A step left to 7 selects 3 to 7,
    // and a word step to 1 is held at 3 and leaves a caret.
    const int fixed = movesEnd ? mInsertionPoint.mSelStart : mInsertionPoint.mSelEnd;
    int moved = HorizontalTarget(movesEnd ? mInsertionPoint.mSelEnd : mInsertionPoint.mSelStart, leftwards, modifiers);
    // Shrinking stops at the other end.
    if (movesEnd && leftwards) moved = std::max(moved, fixed);
    if (!movesEnd && !leftwards) moved = std::min(moved, fixed);
    Select(fixed, moved);
}

void Editor::MoveVertical(char16_t key, platform::Modifiers modifiers) {
    const bool upwards = key == platform::kUpCharacter;
    if (!mInsertionPoint.IsCaret()) return SetCaret(upwards ? mInsertionPoint.mSelStart : mInsertionPoint.mSelEnd);
    SetCaret(VerticalTarget(mInsertionPoint.mSelStart, upwards, modifiers));
}

void Editor::ExtendVertical(char16_t key, platform::Modifiers modifiers) {
    const bool upwards = key == platform::kUpCharacter;
    const bool movesEnd =
        upwards ? mExtendDirection == Direction::kForwards : mExtendDirection != Direction::kBackwards;
    const int fixed = movesEnd ? mInsertionPoint.mSelStart : mInsertionPoint.mSelEnd;
    // Nothing holds the moved end at the fixed one here. In a selection from 10 to 12 that grew
    // forwards, moving up may land at 4 and select 4 to 10.
    Select(fixed, VerticalTarget(movesEnd ? mInsertionPoint.mSelEnd : mInsertionPoint.mSelStart, upwards, modifiers));
}

void Editor::MoveToLineStart() {
    SetCaret(mLayout.LineStart(mLayout.LineOfOffset(mInsertionPoint.mSelStart)));
    if (mSingleLine && mScrollX != 0) {
        // Takes the scroll offset back to exactly 0, so that the text shows from its beginning.
        ScrollBy(-mScrollX);
        Invalidate();
    }
}

void Editor::MoveToLineEnd() {
    SetCaret(mLayout.LastCaretOffset(mLayout.LineOfOffset(mInsertionPoint.mSelEnd)));
    if (!mSingleLine) return;
    const int scrolled = mScrollX;
    // As far as the text's end can go towards the right edge, which never leaves room at the left.
    ScrollBy(NaturalTextWidth());
    if (mScrollX != scrolled) Invalidate();
}

int Editor::HorizontalTarget(int from, bool leftwards, platform::Modifiers modifiers) const {
    // The Command key goes before the Option key when both are held.
    if (modifiers & platform::kCommandKey) {
        const int line = mLayout.LineOfOffset(from);
        return leftwards ? mLayout.LineStart(line) : mLayout.LastCaretOffset(line);
    }
    const auto step = [&](int offset, Movement movement) {
        return leftwards ? mLayout.LeftwardCursorPosition(offset, movement)
                         : mLayout.RightwardCursorPosition(offset, movement);
    };
    if (!(modifiers & platform::kOptionKey)) return step(from, Movement::kByCharacter);
    // By words, on past a step that crossed only spaces and punctuation, which all come before the digits.
    const auto reached = [&](int offset) { return CharAt(leftwards ? offset : offset - 1); };
    int to = step(from, Movement::kByWord);
    // In "a -- b", a step right that stops at 2 has crossed only a space, so another follows. The
    // loop ends at either end of the text, or when a step no longer moves.
    for (int next = to; to > 0 && to < GetLength() && reached(to) < u'0'; to = next) {
        next = step(to, Movement::kByWord);
        if (next == to) break;
    }
    return to;
}

int Editor::VerticalTarget(int from, bool upwards, platform::Modifiers modifiers) const {
    if (modifiers & platform::kCommandKey && !mSingleLine) return upwards ? 0 : GetLength();
    const int line = mLayout.LineOfOffset(from) + (upwards ? -1 : 1);
    // Above the first line or below the last, the offset stays where it is.
    if (line < 0 || line >= CountLines()) return from;
    // The column is the caret's present x, not one remembered from earlier moves, so passing
    // through a short line can shift it. The baseline is a height that LineAtY counts to the
    // wanted line.
    return OffsetOnLineAt({CaretPointAt(from).x, mFrame.top + mLines[line].baseline});
}

}  // namespace Tintora
