/*
 * Breaks the text into lines, measures them, and keeps frame and scroll offset in step with them.
 * LayoutLines rebuilds mLines, whose baselines count from the top of the frame; drawing, caret and
 * hit testing all read them. It has to run again when styles, justification or the frame's width
 * change. A text of several lines grows its frame downwards as far as mMaxFrame, while a single
 * line scrolls sideways instead.
 */
#include "Tintora/Sources/Text/editor/Editor.h"

#include "Gravix/graphics/dcRegion.h"
#include "Tintora/Sources/vDriver/vObject.h"

namespace Tintora {
namespace {

constexpr int kRoomBelowText = 5;
// A text on a page has a fifth of a line more between its lines than a field.
constexpr int kPageLineGapDivisor = 5;

double FlushFactor(Editor::Justification justification) {
    if (justification == Editor::Justification::kCenter) return 0.5;
    return justification == Editor::Justification::kRight ? 1 : 0;
}

}  // namespace

void Editor::SetFrameRect(const Rect& frame) {
    if (dcEqualRect(mFrame, frame)) return;
    // Invalidated here at the old place and again below at the new one.
    Invalidate();
    const Rect old = std::exchange(mFrame, frame);
    mModified = true;
    // Only the width decides where lines break. Moving the frame or changing its height leaves
    // mLines valid, since baselines are relative to its top.
    if (old.Width() != frame.Width()) LayoutLines();
    mSpeller.SetFrame(frame);
    UpdateSpellingMarks(0, 0, false, 0, false);
    if (IsShown()) mDisplayObject->bounds = mDisplayObject->clipRect = frame;
    Invalidate();
}

void Editor::ResetLineTables() {
    mLines.clear();
}

void Editor::LayoutLines() {
    const std::vector<LineMetrics> before = mLines;
    const int scrollBefore = mScrollX;
    ResetLineTables();
    mLayout.SetLineControl(ATSUIInterface::LineControl::kFlushFactor, FlushFactor(mJustification));
    mLayout.BreakLines(mFrame.Width() - 2 * kTextMargin, !mSingleLine);
    for (int line = 0; line < CountLines(); ++line) {
        LineMetrics metrics = ComputeLineMetrics(line);
        // The first baseline lies a full line height down. After a first line of height 18 and
        // descent 4, a line with ascent 12 and leading 2 gets its baseline at 18 + 4 + 12 + 2 =
        // 36.
        metrics.baseline = line == 0
                               ? metrics.height
                               : mLines.back().baseline + mLines.back().descent + metrics.ascent + metrics.leading;
        mLines.push_back(metrics);
    }
    // Moves nothing by itself, but brings the offset back into range when the text has become
    // narrower.
    ScrollBy(0);
    const auto same = [](const LineMetrics& a, const LineMetrics& b) {
        return a.height == b.height && a.ascent == b.ascent && a.descent == b.descent && a.baseline == b.baseline;
    };
    mLinesKept.assign(mLines.size(), false);
    // The baseline is compared too: a line with the same text must still be drawn again when a
    // taller line above has pushed it down.
    for (int line = 0; line < std::min(std::ssize(before), std::ssize(mLines)); ++line)
        mLinesKept[line] = mLayout.IsLineUnchanged(line) && same(before[line], mLines[line]);
    InvalidateChangedLines(before, scrollBefore);
}

// The lines are passed in so that the band can be found for the old layout as well as the new.
// Half a line height is added above and below for letters that reach out of their line. The first
// band starts at the top of the frame, and the last one ends at its bottom.
Rect Editor::LineBand(const std::vector<LineMetrics>& lines, int line) const {
    const auto bottomOf = [&](int index) { return mFrame.top + lines[index].baseline + lines[index].descent; };
    const int top = line == 0 ? mFrame.top : bottomOf(line - 1);
    const int bottom = line + 1 == std::ssize(lines) ? mFrame.bottom : bottomOf(line);
    const int overhang = lines[line].height / 2;
    return Rect{mFrame.left, top - overhang, mFrame.right, bottom + overhang}.Intersection(mFrame);
}

// Only what changed is drawn again, which keeps typing in a long text quick.
void Editor::InvalidateChangedLines(const std::vector<LineMetrics>& before, int scrollBefore) {
    if (mSingleLine || scrollBefore != mScrollX) return Invalidate();
    Rect changed;
    // Runs to the longer of the two tables, so that lines that have vanished are wiped and added
    // ones are drawn.
    for (int line = 0; line < std::max(std::ssize(before), std::ssize(mLines)); ++line) {
        if (line < std::ssize(mLinesKept) && mLinesKept[line]) continue;
        if (line < std::ssize(before)) changed = changed.Union(LineBand(before, line));
        if (line < std::ssize(mLines)) changed = changed.Union(LineBand(mLines, line));
    }
    InvalidateRect(changed);
}

Editor::LineMetrics Editor::ComputeLineMetrics(int line) const {
    const int start = mLayout.LineStart(line);
    const MultiStyleStorage runs = GetStyleStorage().CopyStyleRange(start, mLayout.LineEnd(line) - start);
    LineMetrics metrics;
    for (const MultiStyleSpec& run : runs.Runs()) {
        // Run starts count from the start of the line, not of the text.
        const platform::FontMetrics font = GetFontInfoAt(start + run.start + 1);
        metrics.height = std::max(metrics.height, font.LineHeight());
        metrics.ascent = std::max(metrics.ascent, font.ascent);
        metrics.descent = std::max(metrics.descent, font.descent);
        metrics.leading = std::max(metrics.leading, font.leading);
    }
    if (mTextObject) {
        // The gap goes into both leading and height, so it lies above the letters. A height of 20
        // gives a gap of 4 and becomes 24.
        const int gap = metrics.height / kPageLineGapDivisor;
        metrics.leading += gap;
        metrics.height += gap;
    }
    return metrics;
}

platform::FontMetrics Editor::GetFontInfoAt(int offset) const {
    return platform::MetricsOf(GetStyleAt(offset).GetFont());
}

int Editor::GetLineHeight(int line) const {
    // A line that does not exist measures 0, here and in the two methods below.
    return line >= 0 && line < std::ssize(mLines) ? mLines[line].height : 0;
}

int Editor::GetLineAscent(int line) const {
    return line >= 0 && line < std::ssize(mLines) ? mLines[line].ascent : 0;
}

int Editor::GetLineDescent(int line) const {
    return line >= 0 && line < std::ssize(mLines) ? mLines[line].descent : 0;
}

int Editor::TextHeight() const {
    // On a page there must be at least one line. The first baseline sits a full height down, so
    // the text ends lower by that line's descent: two lines of height 18, with descent 4, end at
    // 40, not 36.
    int height = mTextObject ? mLines.front().descent + kRoomBelowText : 0;
    for (const LineMetrics& line : mLines) height += line.height;
    return height;
}

int Editor::MeasureTextHeight(const Rect& frame) {
    if (frame.Width() == mFrame.Width()) return TextHeight();
    const Rect own = std::exchange(mFrame, frame);
    LayoutLines();
    const int height = TextHeight();
    mFrame = own;
    // The lines must be laid out again once the own frame is back, or mLines would still fit the
    // measured width.
    LayoutLines();
    return height;
}

int Editor::NaturalTextWidth() const {
    int width = 0;
    for (int line = 0; line < CountLines(); ++line) width += mLayout.LineWidth(line);
    return width;
}

Point Editor::CaretPointAt(int offset) const {
    const int line = mLayout.LineOfOffset(offset);
    return {TextLeft() + mLayout.OffsetToCursorPosition(line, offset), mFrame.top + mLines[line].baseline};
}

int Editor::LineAtY(int y) const {
    int line = 0;
    while (line + 1 < CountLines() && y > mFrame.top + mLines[line].baseline + mLines[line].descent) ++line;
    return line;
}

int Editor::LineAtPoint(Point point) const {
    return mFrame.Contains(point) ? LineAtY(point.y) : kNoLine;
}

int Editor::OffsetAtPoint(Point point) const {
    return LineAtPoint(point) == kNoLine ? GetLength() : OffsetOnLineAt(point);
}

// A hit past the end of a line stops before its break.
int Editor::OffsetOnLineAt(Point point) const {
    return mBuffer.empty() ? 0 : mLayout.PositionToOffset(LineAtY(point.y), point.x - TextLeft());
}

bool Editor::GrowFrameTo(int bottom) {
    // A refusal leaves the frame unchanged; Paste and InsertTyped then restore their snapshot.
    if (bottom > mMaxFrame.bottom) return false;
    SetFrameRect({mFrame.left, mFrame.top, mFrame.right, bottom});
    mFrameGrew = true;
    return true;
}

bool Editor::GrowFrameForText() {
    mFrameGrew = false;
    if (mSingleLine || mBuffer.empty() || TextHeight() <= mFrame.Height()) return true;
    return GrowFrameTo(mFrame.top + TextHeight());
}

// Typing is more lenient than pasting: the last line only needs its baseline inside the frame.
bool Editor::GrowFrameForTyping() {
    mFrameGrew = false;
    // Needs at least one line in mLines.
    const int baseline = mFrame.top + mLines.back().baseline;
    if (mSingleLine || baseline < mFrame.bottom) return true;
    // With the frame's bottom at 140, a baseline at 138 fits even if its descent hangs out. A
    // baseline at 150 with descent 4 asks for a bottom at 150 + 4 + 5 = 159.
    return GrowFrameTo(baseline + DescentAt(GetLength()) + kRoomBelowText);
}

// Never leaves room at the right of a line that is wider than its field.
void Editor::ScrollBy(int distance) {
    // A text 300 wide with room for 200 hides 100, so the offset stays between 0 and 100. With
    // several lines it is held at 0.
    const int hidden = mSingleLine ? NaturalTextWidth() - (mFrame.Width() - 2 * kTextMargin) : 0;
    mScrollX = std::clamp(mScrollX + distance, 0, std::max(hidden, 0));
}

void Editor::ScrollIntoView(int offset) {
    if (!mSingleLine) return;
    const Rect area = mFrame.Inset(kTextMargin, 0);
    // Scrolls by half widths, so that the field does not move with each letter. With a half of
    // 100, a caret 30 past the right edge scrolls by 100 and one 250 past it by 300. The lower
    // bound of 1 avoids dividing by zero in a very narrow frame.
    const int half = std::max(area.Width() / 2, 1);
    const int x = CaretPointAt(offset).x;
    if (x < area.left)
        ScrollBy(-((area.left - x) / half + 1) * half);
    else if (x >= area.right)
        ScrollBy(((x - area.right) / half + 1) * half);
}

}  // namespace Tintora
