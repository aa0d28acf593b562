#include "Tintora/Sources/Text/editor/Editor.h"

#include <cstdlib>

#include "Gravix/Sources/OS/sysServices.h"
#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/application/RApplication.h"
#include "platform/events/EventLoop.h"

namespace Tintora {
namespace {

constexpr std::chrono::milliseconds kAutoScrollTime{1000 / 6};
constexpr int kAutoScrollStep = 10;
constexpr int kDoubleClickSlack = 2;
constexpr std::uint32_t kDoubleClickMilliseconds = platform::kDoubleClickTicks * 1000 / 60;

struct Click {
    Point press;
    std::uint32_t releaseTime = 0;
};

std::optional<Click> sLastClick;

bool IsDoubleClick(Point press) {
    return sLastClick && sysGetMilliseconds() - sLastClick->releaseTime <= kDoubleClickMilliseconds &&
           std::abs(press.x - sLastClick->press.x) <= kDoubleClickSlack &&
           std::abs(press.y - sLastClick->press.y) <= kDoubleClickSlack;
}

}  // namespace

void Editor::MouseDown(Point point) {
    if (!mActive) return;
    const int offset = OffsetAtPoint(point);
    StartTracking(Tracking::kCharacters, platform::CurrentModifiers() & platform::kShiftKey ? mAnchor : offset);
    ExtendSelectionTo(offset);
    if (mSingleLine) TrackUntilRelease(point);
}

void Editor::BeginTrack(Point point) {
    StartTracking(Tracking::kWords, OffsetAtPoint(point));
}

void Editor::SelectParagraphAt(Point point) {
    StartTracking(Tracking::kParagraphs, OffsetAtPoint(point));
}

void Editor::StartTracking(Tracking unit, int offset) {
    if (!mActive) return;
    mTracking = unit;
    mTrackingStart = offset;
    ExtendSelectionTo(offset);
}

void Editor::ExtendSelectionTo(int offset) {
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
    while (word.start > 0 && IsWordCharacter(mBuffer[word.start - 1])) --word.start;
    while (word.end < GetLength() && IsWordCharacter(mBuffer[word.end])) ++word.end;
    if (word.IsCaret()) word.end = mLayout.RightwardCursorPosition(offset, ATSUIInterface::Movement::kByCharacter);
    return word;
}

Editor::Selection Editor::ParagraphBounds(int offset) const {
    Selection paragraph{offset, offset};
    while (paragraph.start > 0 && mBuffer[paragraph.start - 1] != u'\r') --paragraph.start;
    while (paragraph.end < GetLength() && mBuffer[paragraph.end++] != u'\r') continue;
    return paragraph;
}

void Editor::TrackUntilRelease(Point press) {
    if (IsDoubleClick(press)) BeginTrack(press);
    const dcPortScope window(App().GetWindowPort());
    Point point;
    dcTrackResult result = dcTrackResult::kDragged;
    while (dcTrackMouse(point, result) == kNoError && result != dcTrackResult::kMouseUp) {
        MouseDrag(App().GlobalToLayoutPoint(point));
        vdUpdateScreen();
    }
    MouseUp(press);
    sLastClick = Click{press, sysGetMilliseconds()};
}

void Editor::MouseDrag(Point point) {
    if (mTracking == Tracking::kNone) return;
    const int x = std::max(mFrame.left, std::min(point.x, mFrame.right - 1));
    ExtendSelectionTo(mLayout.PositionToOffset(LineAtY(point.y), x - TextLeft()));
    if (mSingleLine) UpdateAutoScroll(x);
}

void Editor::MouseUp(Point) {
    mTracking = Tracking::kNone;
    mScrollTimer.Stop();
}

void Editor::UpdateAutoScroll(int x) {
    mScrollDirection = x <= mFrame.left + kTextMargin ? -1 : x >= mFrame.right - kTextMargin ? 1 : 0;
    if (mScrollDirection == 0)
        mScrollTimer.Stop();
    else if (!mScrollTimer.IsRunning())
        mScrollTimer.Start(kAutoScrollTime, kAutoScrollTime);
}

void Editor::AutoScrollTick() {
    const int before = mScrollX;
    ScrollBy(mScrollDirection * kAutoScrollStep);
    if (mScrollX == before) mScrollTimer.Stop();
    const int edge = mScrollDirection < 0 ? mFrame.left + kTextMargin : mFrame.right - kTextMargin;
    ExtendSelectionTo(mLayout.PositionToOffset(0, edge - TextLeft()));
    vdUpdateScreen();
}

}  // namespace Tintora
