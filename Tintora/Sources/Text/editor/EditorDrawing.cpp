/*
 * Draws the text, its highlight and the caret, and marks what must be drawn again. Changes
 * invalidate rectangles; Draw then paints the lines that meet the clip, with the highlight under
 * or over them and the spelling marks last. The caret is painted apart from Draw, on the editor's
 * own port. mTextObject tells a text on a page from a field, which decides how highlight and caret
 * look.
 */
#include "Tintora/Sources/Text/editor/Editor.h"

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/vDriver/vObject.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/application/layout/RSmartLayout.h"

namespace Tintora {
namespace {

constexpr std::chrono::milliseconds kBlinkTime{600};
constexpr dcColor kPageHighlight{181, 213, 255};
constexpr dcColor kFieldCaret{250, 250, 255};

}  // namespace

// A page's editors can outlive the screen that showed them.
bool Editor::IsShown() const {
    return !mSuspendDraw && mDisplayObject && vObject::isAlive(mDisplayObject);
}

void Editor::Invalidate() {
    InvalidateRect(mFrame);
}

void Editor::InvalidateRect(const Rect& rect) {
    if (!IsShown() || rect.IsEmpty()) return;
    mDisplayObject->nextFrameTime = 0;
    vdInvalRect(rect);
}

Rect Editor::SelectionArea() const {
    if (mLines.empty()) return mFrame;
    const int first = mLayout.LineOfOffset(mInsertionPoint.mSelStart);
    const int last = mLayout.LineOfOffset(mInsertionPoint.mSelEnd);
    // The union of the first and last bands also covers the lines between them.
    return LineBand(mLines, first).Union(LineBand(mLines, last));
}

void Editor::InvalidateSelection() {
    // The old area is invalidated as well as the new one, so that a highlight left behind
    // disappears. The new area is kept for the next call.
    InvalidateRect(mSelectionArea);
    InvalidateRect(SelectionArea());
    mSelectionArea = SelectionArea();
}

// On the screen, text stays inside the canvas.
Rect Editor::VisibleArea(const Rect& area, dcPortID port) const {
    return port == mPort ? area.Intersection(RSmartLayout::GetCurrent().GetCanvasRect()) : area;
}

void Editor::Draw(bool erase, dcPortID port) {
    if (!IsShown()) return;
    if (port == kNoPort) port = mPort;
    const dcPortScope drawing(port);
    // The outermost pixel of the frame on each side is left as it is.
    if (erase) (void)dcEraseRect(VisibleArea(mFrame, port).Inset(1, 1));

    // On a page the highlight lies under the text; in a field it inverts the text. Lines outside the part of the port
    // being drawn are left out, since a frame may hold a page of text.
    Rect clip = VisibleArea(mFrame.Inset(kTextMargin, 0), port);
    // A clip region that is empty or cannot be had does not narrow the drawing.
    if (dcRegion drawn; dcGetClipRegion(drawn) == kNoError && !drawn.isEmpty())
        clip = clip.Intersection(drawn.bounds());
    if (clip.IsEmpty()) return;
    const bool highlighted = mActive && !mInsertionPoint.IsCaret();
    if (highlighted && mTextObject) DrawHighlight(clip);
    DrawLines(mFrame, clip);
    if (highlighted && !mTextObject) DrawHighlight(clip);
    // The marks belong to the editor's own port, so drawing into another port leaves them out.
    if (mActive && port == mPort && IsSpellingAsYouTypeOn()) (void)mSpeller.DrawMarks();
}

void Editor::DrawTextInRect(const Rect& rect) const {
    const Rect frame = rect.Inset(1, 1);
    DrawLines(frame, VisibleArea(frame.Inset(kTextMargin, 0), mPort));
}

void Editor::DrawLines(const Rect& frame, const Rect& clip) const {
    const dcRegion region(clip);
    // TextLeft is counted from mFrame, so the distance to the given frame is added. With
    // mFrame.left at 10 and frame.left at 40, the text moves 30 to the right.
    const int left = TextLeft() + frame.left - mFrame.left;
    for (int line = 0; line < CountLines(); ++line) {
        const int baseline = frame.top + mLines[line].baseline;
        // Baselines grow from line to line, so the first line that lies wholly below the clip ends
        // the loop. A full line height is allowed on both sides of the baseline.
        if (baseline - mLines[line].height > clip.bottom) break;
        if (baseline + mLines[line].height < clip.top) continue;
        mLayout.DrawText(line, {left, baseline}, region);
    }
}

void Editor::DrawHighlight(const Rect& clip) const {
    for (int line = mLayout.LineOfOffset(mInsertionPoint.mSelStart);
         line <= mLayout.LineOfOffset(mInsertionPoint.mSelEnd); ++line) {
        const LineMetrics& metrics = mLines[line];
        const int baseline = mFrame.top + metrics.baseline;
        const Rect across =
            mLayout.GetHighlightRegion(line, mInsertionPoint.mSelStart, mInsertionPoint.mSelEnd, {TextLeft(), baseline})
                .bounds();
        // The height comes from the line metrics, so that neighbouring bands meet without
        // overlapping; a strip inverted twice would look unselected. With a baseline at 18 and a
        // descent of 4, a next line with ascent 12 and leading 2 has its baseline at 36, and its
        // band starts at 36 - 12 - 2 = 22, where the first one ends.
        const Rect band =
            Rect{across.left, baseline - metrics.ascent - metrics.leading, across.right, baseline + metrics.descent}
                .Intersection(clip);
        if (mTextObject)
            (void)dcPaintRect(band, kPageHighlight);
        else
            (void)dcInvertRect(band);
    }
}

Rect Editor::CaretRect() const {
    const Point point = CaretPointAt(mInsertionPoint.mSelStart);
    // Blanks at the end of a line may hang out of the frame.
    const int x = std::min(point.x, mFrame.right - 1);
    return Rect{x - 1, point.y - AscentAt(mInsertionPoint.mSelStart), x, point.y + DescentAt(mInsertionPoint.mSelStart)}
        .Intersection(mFrame);
}

void Editor::HideCaret() {
    // Draw does not paint the caret, so invalidating its rectangle is enough to remove it.
    mCaretLit = false;
    if (mInsertionPoint.IsCaret() && IsShown()) vdInvalRect(CaretRect());
}

void Editor::BlinkCaret() {
    // This only paints. An inactive editor shows no caret even though RestartBlink leaves
    // mCaretLit set.
    if (!mActive || !mCaretEnabled || !mCaretLit || !mInsertionPoint.IsCaret() || mSuspendDraw) return;
    const dcPortScope drawing(mPort);
    (void)dcPaintRect(VisibleArea(CaretRect(), mPort), mTextObject ? kDcBlack : kFieldCaret);
}

// The caret stays lit while the child types or moves it.
void Editor::RestartBlink() {
    mCaretLit = true;
    if (mActive)
        mBlinkTimer.Start(kBlinkTime, kBlinkTime);
    else
        mBlinkTimer.Stop();
}

}  // namespace Tintora
