/*
 * Keeps an editor's text, style runs, spelling marks and selection in step. SetText decodes bytes
 * for SetTextChars, which marks the whole text as selected and leaves the replacement to
 * InsertText. That method changes the buffer first, then the runs, lines, marks and selection, and
 * tells the owner last, when all of them agree.
 */
#include "Tintora/Sources/Text/editor/Editor.h"

#include "Tintora/Sources/Interface/widgets/InterfaceSound.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/application/messaging/ApplicationListener.h"
#include "platform/windows/Application.h"

namespace Tintora {

Editor::Editor(dcPortID port)
    : mPort(port),
      mBlinkTimer([this] {
          if (mCaretLit) return HideCaret();
          mCaretLit = true;
          if (mInsertionPoint.IsCaret() && IsShown()) vdInvalRect(CaretRect());
      }),
      mScrollTimer([this] { AutoScrollTick(); }) {}

Editor::~Editor() {
    // The undo manager must not keep a pointer to a dead editor, and the Edit menu gets its states
    // back only if this editor still had the input.
    if (FindApplicationListener()) {
        GetUndoManager().ForgetTarget(this);
        if (mLayout.IsInputActive()) RestoreMenuStates();
    }
}

void Editor::Init(const Rect& frame, const EditorTextStyle& style, int maxLength, bool redraw) {
    if (std::exchange(mInitialized, true)) return;
    mFrame = mMaxFrame = frame;
    mSpeller.SetFrame(frame);
    // A limit of 40000 becomes 32000; zero or less keeps the default.
    if (maxLength > 0) mMaxLength = std::min(maxLength, kMaxTextLength);
    SetStyle(style, {.redraw = redraw});
    mModified = false;
}

void Editor::SetText(std::string_view bytes, bool redraw, bool markModified, bool legacy) {
    std::optional<std::u16string> text = platform::DecodeText(bytes, platform::TextEncoding::kUtf8);
    // Mac Roman is tried only after UTF-8 has failed, so bytes valid in both are read as UTF-8.
    if (!text && legacy) text = ConvertScriptText(bytes);
    if (text) SetTextChars(*text, redraw, markModified);
}

std::optional<std::u16string> Editor::ConvertScriptText(std::string_view bytes) {
    return platform::DecodeText(bytes, platform::TextEncoding::kMacRoman);
}

void Editor::SetTextChars(std::u16string_view text, bool redraw, bool markModified) {
    // Only an active editor is held back when `redraw` is false, and one already suspended stays
    // so.
    const bool suspended = std::exchange(mSuspendDraw, mSuspendDraw || (mActive && !redraw));
    const ScopeExit resume([&] { mSuspendDraw = suspended; });
    // Set directly and not through Select, which would drop the typing style before InsertText can
    // use it.
    mInsertionPoint = {0, GetLength()};
    InsertText(text, markModified);
    if (IsSpellingAsYouTypeOn()) CheckAllSpelling(false);
}

void Editor::InsertText(std::u16string_view text2Insert, bool markModified) {
    const Selection replaced = GetSelection();
    // The selected characters make room too: with 31990 characters, 5 of them selected, 15 more
    // fit. This is the editor's own ceiling; the owner's smaller limit is checked in Accepts.
    const std::size_t room = kMaxTextLength - (GetLength() - replaced.Length());
    if (room < text2Insert.size()) {
        // A character of two code units goes whole or not at all.
        const bool splitsPair = room > 0 && (text2Insert[room - 1] & 0xFC00) == 0xD800;
        text2Insert = text2Insert.substr(0, splitsPair ? room - 1 : room);
    }
    const int count = static_cast<int>(text2Insert.size());
    mBuffer.replace(replaced.start, replaced.Length(), text2Insert);

    MultiStyleStorage& runs = mLayout.GetStyles();
    if (mTypingStyle && count > 0)
        runs.InsertStyleRuns(replaced.start, replaced.Length(), MultiStyleStorage(*mTypingStyle, count));
    else
        runs.AdjustRunsForEdit(replaced.start, replaced.Length(), count);

    if (markModified) mModified = true;
    LayoutLines();
    // Takes the range as it was before the edit. Replacing 4..7 with five characters passes a
    // delta of 2, and the caret then goes to 9.
    UpdateSpellingMarks(count - replaced.Length(), replaced.start, true, replaced.end, false);
    Select(replaced.start + count, replaced.start + count);
    UpdateTextPanel();
}

void Editor::UpdateTextPanel() {
    if (mChangeProc) mChangeProc(*this);
}

std::string Editor::CopyTextUTF8(std::size_t maxBytes) const {
    const std::string text = platform::ToUtf8(mBuffer);
    return maxBytes == 0 ? text : std::string(platform::TruncateUtf8(text, maxBytes));
}

std::u16string Editor::CopySelectionChars() const {
    return mBuffer.substr(mInsertionPoint.mSelStart, mInsertionPoint.Length());
}

void Editor::SetSelection(int start, int end) {
    if (0 <= start && start <= end && end <= GetLength()) Select(start, end);
    // Runs even when the range was refused and the selection has not moved.
    RecheckWordsAtCaret(true);
}

// Select(8, 3) stores the range 3..8 with the anchor at 8, so CaretOffset answers 3 and the
// direction is backwards. Any pending typing style is lost.
void Editor::Select(int anchor, int caret) {
    mAnchor = anchor;
    mExtendDirection = caret > anchor   ? Direction::kForwards
                       : caret < anchor ? Direction::kBackwards
                                        : Direction::kNone;
    mInsertionPoint = {std::min(anchor, caret), std::max(anchor, caret)};
    mTypingStyle.reset();
    if (mTracking == Tracking::kNone) ScrollIntoView(caret);
    RestartBlink();
    InvalidateSelection();
}

bool Editor::FilterText(std::u16string_view text) const {
    // One character that is not accepted refuses the whole text; empty text passes.
    return !mKeyFilter || std::ranges::all_of(text, [this](char16_t character) {
        return mKeyFilter(character) == UEditKeyFilters::Verdict::kAccept;
    });
}

// Whether the user may put this in place of the selection.
bool Editor::Accepts(std::u16string_view text) const {
    // The selection is about to go, so it does not count: with 8 characters, 3 selected and a
    // limit of 10, up to 5 may come in.
    return GetLength() - mInsertionPoint.Length() + std::ssize(text) <= mMaxLength && FilterText(text) &&
           CheckNumberEntry(GetSelection(), text);
}

// The sprite engine's sounds are on while the application has the tool sounds on.
void Editor::Beep() {
    if (gDriver && gDriver->soundEnabled)
        PlayInterfaceSound(InterfaceSound::kRefused);
    else
        platform::Beep();
}

}  // namespace Tintora
