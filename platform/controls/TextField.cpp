/*
 * Edits, wraps, scrolls and paints a text held in UTF-16, while callers speak of UTF-8 bytes, so
 * public offsets pass through ToBytes and FromBytes. The anchor and the caret are the two ends of
 * the selection, and are equal when there is none. Edits go through Replace, which finds the line
 * starts anew and then puts both ends behind the new text. PlaceOf and OffsetAt use the line
 * starts to turn offsets into places in the unscrolled text and back.
 */
#include "platform/controls/TextField.h"

#include <QChar>
#include <QTextBoundaryFinder>

#include "platform/base/TextEncoding.h"
#include "platform/controls/ControlPainter.h"
#include "platform/events/EventLoop.h"
#include "platform/graphics/TextLine.h"
#include "platform/windows/Theme.h"
#include "platform/windows/Window.h"

namespace platform {
namespace {

constexpr int kCaretWidth = 2;
// Keeps the first letter and the caret off the field's frame.
constexpr int kTextMargin = 4;

}  // namespace

TextField::TextField(Window& window, const Rect& bounds, bool wraps)
    : mWindow(window), mBounds(bounds), mWraps(wraps) {}

Rect TextField::TextArea() const {
    return mBounds.Inset(kTextMargin, 0);
}

void TextField::SetBounds(const Rect& bounds) {
    mBounds = bounds;
    Wrap();
}

std::string TextField::Text() const {
    return ToUtf8(mText);
}

void TextField::SetText(std::string_view text) {
    Replace(0, Length(), ToUtf16(text));
    // Replace leaves the caret at the end, yet the view goes back to the top until RevealSelection
    // follows the caret.
    mScroll = {};
}

void TextField::Insert(std::string_view text) {
    // The braces pick the minmax that returns copies. With two plain arguments it would return
    // references to mAnchor and mCaret, which Replace changes.
    const auto [start, end] = std::minmax({mAnchor, mCaret});
    Replace(start, start, ToUtf16(text));
    // Replace left both ends behind the new text, so moving the caret on by the old length selects
    // the old text again: with 2 to 5 selected, three inserted units give 5 to 8.
    mCaret += end - start;
}

int TextField::LineStart(int line) const {
    return ToBytes(line >= 0 && line < LineCount() ? mLineStarts[line] : Length());
}

void TextField::Select(int start, int end) {
    mAnchor = FromBytes(start);
    MoveCaret(std::max(FromBytes(end), mAnchor), true);
}

void TextField::RevealSelection() {
    const Point caret = PlaceOf(mCaret);
    // Scrolls forward until the far edge fits, then back until the near edge shows. With a room of
    // 100 and an extent of 16, a place at 200 moves a scroll of 0 to 116, and a place at 40 then
    // moves it back to 40.
    const auto reveal = [](int scroll, int at, int extent, int room) {
        return std::max(std::min(std::max(scroll, at + extent - room), at), 0);
    };
    mScroll = {mWraps ? 0 : reveal(mScroll.x, caret.x, kCaretWidth, TextArea().Width()),
               reveal(mScroll.y, caret.y, ControlLineHeight(), TextArea().Height())};
}

void TextField::Key(const Event& keyPress) {
    if (keyPress.text.empty()) return;
    const bool extend = keyPress.modifiers & kShiftKey;
    const auto [start, end] = std::minmax({mAnchor, mCaret});
    const bool collapses = start != end && !extend;
    const Point oneLine{0, ControlLineHeight()};

    switch (const char16_t character = keyPress.text.front()) {
        case kBackspaceCharacter:
            return Replace(start == end ? Step(start, -1) : start, end, {});
        case kDeleteCharacter:
            return Replace(start, start == end ? Step(end, 1) : end, {});
        case kLeftCharacter:
            return MoveCaret(collapses ? start : Step(mCaret, -1), extend);
        case kRightCharacter:
            return MoveCaret(collapses ? end : Step(mCaret, 1), extend);
        case kUpCharacter:
            return MoveCaret(OffsetAt(PlaceOf(mCaret) - oneLine), extend);
        case kDownCharacter:
            return MoveCaret(OffsetAt(PlaceOf(mCaret) + oneLine), extend);
        case kHomeCharacter:
            return MoveCaret(mLineStarts[LineOf(mCaret)], extend);
        case kEndCharacter:
            return MoveCaret(LineEnd(LineOf(mCaret)), extend);
        default:
            if (character >= ' ' || character == kReturnCharacter) Replace(start, end, keyPress.text);
    }
}

void TextField::Click(Point point, bool extend, bool doubleClick) {
    const auto offsetUnder = [&](Point local) { return OffsetAt(local - TextArea().TopLeft() + mScroll); };
    MoveCaret(offsetUnder(point), extend);
    if (doubleClick) SelectWord();
    Draw();
    for (auto event = TrackMouse(); event->kind != EventKind::kMouseUp; event = TrackMouse()) {
        if (doubleClick) continue;
        // Unlike the first point, the tracked one is not yet relative to the window.
        MoveCaret(offsetUnder(event->where - mWindow.Bounds().TopLeft()), true);
        RevealSelection();
        Draw();
    }
}

void TextField::Idle() {
    if (!mActive || mAnchor != mCaret || TickCount() - mBlinkTime < kCaretBlinkTicks) return;
    mBlinkTime = TickCount();
    mCaretLit = !mCaretLit;
    Draw();
}

void TextField::Draw() const {
    ControlPainter(mWindow, mBounds).Box(mBounds, 0, mEnabled ? theme::kPaper : theme::kKey);
    ControlPainter painter(mWindow, TextArea());
    const auto [start, end] = std::minmax({mAnchor, mCaret});
    const int height = ControlLineHeight();
    const Point origin = TextArea().TopLeft() - mScroll;

    for (int line = mScroll.y / height; line < LineCount() && origin.y + line * height < mBounds.bottom; ++line) {
        const TextLine shaped = Shape(line);
        const int top = origin.y + line * height;
        // Clamping gives each line its own share of the selection: 5 to 12, on a line that holds 8
        // to 20, becomes 0 to 4. On a line outside the selection both ends meet, and no box is
        // drawn.
        const auto xOf = [&](int offset) {
            return origin.x +
                   static_cast<int>(shaped.XAtOffset(std::clamp(offset - mLineStarts[line], 0, shaped.Length())));
        };
        if (mActive && xOf(start) != xOf(end))
            painter.Box({xOf(start), top, xOf(end), top + height}, 0, theme::kChosen);
        shaped.Draw(painter.GetCanvas(), PointF::From({origin.x, top + shaped.Ascent()}));
    }
    if (mActive && mCaretLit && start == end)
        painter.Box(Rect::At(origin + PlaceOf(mCaret), {kCaretWidth, height}).Inset(0, 3), 0, theme::kInk);
}

int TextField::ToBytes(int offset) const {
    return static_cast<int>(ToUtf8(std::u16string_view(mText).substr(0, offset)).size());
}

int TextField::FromBytes(int bytes) const {
    return static_cast<int>(ToUtf16(TruncateUtf8(Text(), std::max(bytes, 0))).size());
}

// To the next place where a caret may stand, so that a letter keeps its accents.
int TextField::Step(int offset, int direction) const {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, QString::fromStdU16String(mText));
    finder.setPosition(offset);
    const qsizetype found = direction < 0 ? finder.toPreviousBoundary() : finder.toNextBoundary();
    // The finder gives -1 when no boundary is left in that direction. The offset then stays, so a
    // backspace at 0 removes nothing.
    return found < 0 ? offset : static_cast<int>(found);
}

int TextField::LineOf(int offset) const {
    return static_cast<int>(std::ranges::upper_bound(mLineStarts, offset) - mLineStarts.begin()) - 1;
}

// The last offset that still lies on the line.
int TextField::LineEnd(int line) const {
    return line + 1 < LineCount() ? Step(mLineStarts[line + 1], -1) : Length();
}

TextLine TextField::Shape(int line) const {
    const int end = line + 1 < LineCount() ? mLineStarts[line + 1] : Length();
    return {std::u16string_view(mText).substr(mLineStarts[line], end - mLineStarts[line]), ControlFont(),
            mEnabled ? theme::kInk : theme::kFaintInk};
}

Point TextField::PlaceOf(int offset) const {
    const int line = LineOf(offset);
    return {static_cast<int>(Shape(line).XAtOffset(offset - mLineStarts[line])), line * ControlLineHeight()};
}

int TextField::OffsetAt(Point place) const {
    const int line = std::clamp(place.y / ControlLineHeight(), 0, LineCount() - 1);
    // A place to the right of the letters could otherwise give the start of the next line.
    return std::min(mLineStarts[line] + Shape(line).OffsetAtX(place.x), LineEnd(line));
}

void TextField::Replace(int from, int to, std::u16string_view text) {
    mText.replace(from, to - from, text);
    Wrap();
    MoveCaret(from + static_cast<int>(text.size()), false);
}

void TextField::MoveCaret(int offset, bool extend) {
    mCaret = offset;
    if (!extend) mAnchor = offset;
    mCaretLit = true;
    mBlinkTime = TickCount();
}

// Grows from the caret both ways over letters and digits: in "ab cd" a caret at 4 selects 3 to 5.
void TextField::SelectWord() {
    const auto isInWord = [&](int at) { return at >= 0 && at < Length() && QChar(mText[at]).isLetterOrNumber(); };
    mAnchor = mCaret;
    while (isInWord(mAnchor - 1)) --mAnchor;
    while (isInWord(mCaret)) ++mCaret;
}

void TextField::Wrap() {
    // Even an empty text has one line, which LineOf and OffsetAt rely on.
    mLineStarts = {0};
    if (!mWraps || mText.empty()) return;
    const TextRun runs[] = {{0, ControlFont()}};
    mLineStarts = BreakLines(mText, runs, TextArea().Width() - kCaretWidth);
    // After a closing return the caret needs an empty line to stand on: "ab" and a return add a
    // start at 3.
    if (mText.back() == kReturnCharacter) mLineStarts.push_back(Length());
}

}  // namespace platform
