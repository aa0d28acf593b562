/*
 * Turns presses, drags and releases of the mouse into selections, and scrolls a single-line field
 * while the pointer is held at its edge. A press stores the unit in mTracking and an offset in
 * mTrackingStart; TrackTo rebuilds the selection from those two on each drag and each scroll tick.
 * For a single-line field MouseDown follows the mouse itself and calls MouseDrag and MouseUp
 * before it returns. MouseUp ends both the tracking and the scrolling.
 */
#include "Tintora/Sources/Text/editor/Editor.h"

#include <cstdlib>

#include "Gravix/Sources/OS/sysServices.h"
#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "platform/events/EventLoop.h"

namespace Tintora {
namespace {

// Whole milliseconds, so 166; at 10 units a tick the text moves about 60 units a second.
constexpr std::chrono::milliseconds kAutoScrollTime{1000 / 6};
constexpr int kAutoScrollStep = 10;
// How near the edge of a single line the pointer starts the scrolling, and where the caret is kept once it stops.
constexpr int kAutoScrollEdge = 2;
constexpr int kScrolledCaretInset = 3;
constexpr int kDoubleClickSlack = 2;
// Ticks are sixtieths of a second. Multiplying first keeps the fraction: 32 ticks give 533 ms.
constexpr std::uint32_t kDoubleClickMilliseconds = platform::kDoubleClickTicks * 1000 / 60;

// For the whole program: a double click may begin in one field and end in another.
struct LastClick {
    Point press;
    std::uint32_t releaseTime = 0;
    bool wasRelease = false;
};

LastClick sLastClick;

}  // namespace

// Needs to hear of presses and releases in the order they happen. A press is double when the call
// before it was a release, recent enough, and the press before that was at most 2 units away on
// each axis. Time runs from the release, not from the earlier press. Nothing is reset after a
// double click, so a quick third press counts as double too.
bool Editor::IsDoubleClick(Point point, bool isRelease) {
    const bool wasRelease = std::exchange(sLastClick.wasRelease, isRelease);
    if (isRelease) {
        sLastClick.releaseTime = sysGetMilliseconds();
        return false;
    }
    const bool isDouble = wasRelease && sysGetMilliseconds() - sLastClick.releaseTime <= kDoubleClickMilliseconds &&
                          std::abs(point.x - sLastClick.press.x) <= kDoubleClickSlack &&
                          std::abs(point.y - sLastClick.press.y) <= kDoubleClickSlack;
    sLastClick.press = point;
    return isDouble;
}

void Editor::MouseDown(Point point) {
    if (!mActive) return;
    const int offset = OffsetAtPoint(point);
    if (platform::CurrentModifiers() & platform::kShiftKey) {
        ExtendSelectionTo(offset);
    } else {
        mAnchor = offset;
        SetCaret(offset);
    }
    mTracking = Tracking::kCharacters;
    // The anchor, not the offset, so that a drag after a shift press keeps turning about the fixed
    // end of the selection.
    mTrackingStart = mAnchor;
    if (mSingleLine) TrackUntilRelease(point);
}

void Editor::BeginTrack(Point point) {
    StartTracking(Tracking::kWords, point);
}

void Editor::SelectParagraphAt(Point point) {
    StartTracking(Tracking::kParagraphs, point);
}

// Selects the whole unit under the press at once. The unit and start must be set before TrackTo,
// which reads both.
void Editor::StartTracking(Tracking unit, Point point) {
    if (!mActive) return;
    const int offset = OffsetAtPoint(point);
    mTracking = unit;
    mTrackingStart = offset;
    TrackTo(offset);
}

// Without a direction the end farther from the click's side stays put: with 5 to 10 selected,
// offset 3 selects from 10 back to 3, and offset 7 selects 5 to 7.
void Editor::ExtendSelectionTo(int offset) {
    if (mExtendDirection == Direction::kNone)
        Select(offset < mInsertionPoint.mSelStart ? mInsertionPoint.mSelEnd : mInsertionPoint.mSelStart, offset);
    else
        Select(mAnchor, offset);
}

// The selection runs from the unit at the press to the unit at `offset`, forwards or backwards.
void Editor::TrackTo(int offset) {
    // In "one two three", a press at 5 dragged to 1 selects from 7 back to 0, and dragged to 9
    // selects 4 to 13, so "two" stays selected whole either way. The minimum keeps the start
    // within the text if that has become shorter.
    const int start = std::min(mTrackingStart, GetLength());
    if (offset < start)
        Select(UnitAt(start).end, UnitAt(offset).start);
    else
        Select(UnitAt(start).start, UnitAt(offset).end);
}

Editor::Selection Editor::UnitAt(int offset) const {
    if (mTracking == Tracking::kWords) return WordBoundsAt(offset);
    return mTracking == Tracking::kParagraphs ? ParagraphBounds(offset) : Selection{offset, offset};
}

Editor::Selection Editor::WordBoundsAt(int offset) const {
    Selection word{offset, offset};
    while (word.start > 0 && IsWordCharacter(CharAt(word.start - 1))) --word.start;
    while (word.end < GetLength() && IsWordCharacter(CharAt(word.end))) ++word.end;
    // No word character on either side, as between two spaces: take the one character to the right
    // instead.
    if (word.IsCaret()) word.end = mLayout.RightwardCursorPosition(offset, ATSUIInterface::Movement::kByCharacter);
    return word;
}

// The closing return belongs to the paragraph: in "ab\rcd", offset 1 gives 0 to 3 and offset 3
// gives 3 to 5.
Editor::Selection Editor::ParagraphBounds(int offset) const {
    Selection paragraph{offset, offset};
    while (paragraph.start > 0 && CharAt(paragraph.start - 1) != u'\r') --paragraph.start;
    while (paragraph.end < GetLength() && CharAt(paragraph.end++) != u'\r') continue;
    return paragraph;
}

void Editor::TrackUntilRelease(Point press) {
    // Also records the press, so it must run for a single click too. A double click changes the
    // tracking from characters to words.
    if (IsDoubleClick(press, false)) BeginTrack(press);
    // The mouse is followed in the window that the sprite engine presents into.
    const dcPortScope window(gDriver ? gDriver->windowPort : kNoPort);
    Point point;
    dcTrackResult result = dcTrackResult::kDragged;
    // A tracking error ends the loop as a release does, and both go on to MouseUp, so tracking is
    // not left on.
    while (dcTrackMouse(point, result) == kNoError && result != dcTrackResult::kMouseUp) {
        MouseDrag(RSmartLayout::GetCurrent().WindowToLayout(point));
        vdUpdateScreen();
    }
    MouseUp(press);
    IsDoubleClick(press, true);
}

void Editor::MouseDrag(Point point) {
    if (!mActive || mTracking == Tracking::kNone) return;
    // A pointer beyond the sides counts as at the edge, so scrolling goes on while it is outside.
    const int x = std::max(mFrame.left, std::min(point.x, mFrame.right - 1));
    TrackTo(OffsetOnLineAt({x, point.y}));
    if (!mSingleLine) return;
    // In a frame from 100 to 300, x up to 102 or from 298 is at an edge.
    const bool atAnEdge = x <= mFrame.left + kAutoScrollEdge || x >= mFrame.right - kAutoScrollEdge;
    if (!atAnEdge)
        StopAutoScroll();
    else if (!mScrollTimer.IsRunning() && !TextFits())
        StartAutoScroll(x >= mFrame.right - kAutoScrollEdge ? 1 : -1);
}

void Editor::MouseUp(Point) {
    if (!mActive) return;
    if (mTracking != Tracking::kNone) RecheckWordsAtCaret(true);
    mTracking = Tracking::kNone;
    StopAutoScroll();
}

bool Editor::TextFits() const {
    return CaretPointAt(0).x >= mFrame.left + kAutoScrollEdge &&
           CaretPointAt(GetLength()).x <= mFrame.right - kAutoScrollEdge;
}

void Editor::StartAutoScroll(int direction) {
    mScrollDirection = direction;
    mScrollTimer.Start(kAutoScrollTime, kAutoScrollTime);
}

// The pointer may be still, so each tick scrolls and then extends the selection to whatever text
// has come under the edge.
void Editor::AutoScrollTick() {
    const bool leftwards = mScrollDirection < 0;
    if (leftwards ? mInsertionPoint.mSelStart == 0 : mInsertionPoint.mSelEnd == GetLength()) return StopAutoScroll();
    ScrollBy(mScrollDirection * kAutoScrollStep);
    const int edge = leftwards ? mFrame.left + kAutoScrollEdge : mFrame.right - kAutoScrollEdge;
    TrackTo(mLayout.PositionToOffset(0, edge - TextLeft()));
    Invalidate();
    // Tested again because this tick may have reached the end; stopping now settles the caret
    // before the screen is drawn.
    if (leftwards ? mInsertionPoint.mSelStart == 0 : mInsertionPoint.mSelEnd == GetLength()) StopAutoScroll();
    vdUpdateScreen();
}

// Leaves the end that the scrolling moved just inside the field.
void Editor::StopAutoScroll() {
    // Called on drags away from the edge and on releases, so it must do nothing when no scrolling
    // is under way.
    if (!mSingleLine || !mScrollTimer.IsRunning()) return;
    mScrollTimer.Stop();
    if (mScrollDirection < 0) {
        const int left = CaretPointAt(mInsertionPoint.mSelStart).x;
        // With the frame's left at 100 and the caret at 96, this scrolls by 96 - 103 = -7, which
        // puts the caret at 103.
        if (left < mFrame.left + kScrolledCaretInset) ScrollBy(left - (mFrame.left + kScrolledCaretInset));
    } else {
        const int right = CaretPointAt(mInsertionPoint.mSelEnd).x;
        if (right > mFrame.right - kScrolledCaretInset) ScrollBy(right - (mFrame.right - kScrolledCaretInset));
    }
    mScrollDirection = 0;
    Invalidate();
}

}  // namespace Tintora
