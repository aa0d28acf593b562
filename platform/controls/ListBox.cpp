/*
 * Shows rows of text beside a scroll bar and handles selecting and scrolling them. The list's
 * first row is the master position: Draw copies it to the scroll bar, and Scroll takes it back
 * when the thumb is dragged. Selecting, ScrollTo, SetBounds and SetEnabled do not repaint the
 * rows, so a caller must follow them with Draw; Click and Scroll do so themselves.
 */
#include "platform/controls/ListBox.h"

#include "platform/controls/ControlPainter.h"
#include "platform/events/EventLoop.h"
#include "platform/windows/Theme.h"
#include "platform/windows/Window.h"

namespace platform {

// ScrollBarBounds() reads mBounds, which must therefore be initialised before mScrollBar.
ListBox::ListBox(Window& window, const Rect& bounds, bool onlyOneSelected)
    : mWindow(window),
      mBounds(bounds),
      mScrollBar(window, ControlKind::kScrollBar, ScrollBarBounds(), {}, 0),
      mOnlyOneSelected(onlyOneSelected) {}

Rect ListBox::View() const {
    return {mBounds.left, mBounds.top, mBounds.right - kScrollBarWidth, mBounds.bottom};
}

Rect ListBox::ScrollBarBounds() const {
    return {View().right, mBounds.top, mBounds.right, mBounds.bottom};
}

int ListBox::VisibleRowCount() const {
    // Counts whole rows; Draw may show a part of one more.
    return std::max(mBounds.Height() / ControlLineHeight(), 1);
}

int ListBox::LastTopRow() const {
    // With 10 rows of which 4 fit, the last top row is 6. It is 0 when all fit.
    return std::max(static_cast<int>(mRows.size()) - VisibleRowCount(), 0);
}

int ListBox::RowAt(Point point) const {
    // Division truncates towards zero, so a point just above the list would otherwise give the
    // first visible row. The result may lie beyond the rows, so callers check it.
    return FirstVisibleRow() + (point.y < mBounds.top ? -1 : (point.y - mBounds.top) / ControlLineHeight());
}

void ListBox::Select(int row, bool selected) {
    if (!HasRow(row)) return;
    if (selected && mOnlyOneSelected) DeselectAll();
    mRows[row].selected = selected;
}

void ListBox::DeselectAll() {
    for (Row& row : mRows) row.selected = false;
}

void ListBox::SelectRange(int from, int to) {
    DeselectAll();
    // Shrinks the range to the row last reached when one selection is allowed.
    if (mOnlyOneSelected) from = to;
    for (int row = std::min(from, to); row <= std::max(from, to); ++row) Select(row, true);
}

void ListBox::SetBounds(const Rect& bounds) {
    mBounds = bounds;
    mScrollBar.SetBounds(ScrollBarBounds());
}

void ListBox::SetEnabled(bool enabled) {
    mEnabled = enabled;
    mScrollBar.SetHighlight(enabled ? ControlPart::kNone : ControlPart::kInactive);
}

void ListBox::ScrollTo(int row) {
    mFirstRow = std::clamp(row, 0, LastTopRow());
}

void ListBox::Scroll(ControlPart part) {
    switch (part) {
        case ControlPart::kUpArrow:
            ScrollTo(FirstVisibleRow() - 1);
            break;
        case ControlPart::kDownArrow:
            ScrollTo(FirstVisibleRow() + 1);
            break;
        case ControlPart::kPageUp:
            ScrollTo(FirstVisibleRow() - VisibleRowCount());
            break;
        case ControlPart::kPageDown:
            ScrollTo(FirstVisibleRow() + VisibleRowCount());
            break;
        default:
            // For the thumb, the control has already set its new value.
            ScrollTo(mScrollBar.Value());
            break;
    }
    Draw();
}

int ListBox::Click(Point point, Modifiers modifiers) {
    if (!View().Contains(point)) {
        // Gives the scroll bar its current maximum and value before Track uses them for hit
        // testing.
        Draw();
        mScrollBar.Track(point, [this](ControlPart part) { Scroll(part); });
        return kNoRow;
    }

    int row = RowAt(point);
    const bool toggles = modifiers & kCommandKey;
    // Shift keeps the anchor: a click on row 2 and a shift-click on 5 select 2 to 5, and a further
    // shift-click on 1 selects 1 to 2. Without a valid anchor, the clicked row becomes it.
    if (!(modifiers & kShiftKey) || !HasRow(mAnchor)) mAnchor = row;
    if (toggles)
        Select(row, !IsSelected(row));
    else
        SelectRange(mAnchor, row);
    Draw();

    for (auto event = TrackMouse(); event->kind != EventKind::kMouseUp; event = TrackMouse()) {
        const int reached = RowAt(event->where - mWindow.Bounds().TopLeft());
        // After a toggle the loop just waits for the release, so dragging does not undo it.
        if (toggles || reached == row || !HasRow(reached)) continue;
        row = reached;
        SelectRange(mAnchor, row);
        // Scrolls as little as needed to show the row. With 4 rows visible from row 0, reaching
        // row 4 gives clamp(0, 1, 4) = 1.
        ScrollTo(std::clamp(FirstVisibleRow(), row - VisibleRowCount() + 1, row));
        Draw();
    }
    return HasRow(row) ? row : kNoRow;
}

void ListBox::Draw() {
    // The maximum goes first, because SetValue clamps to it and would cut a position that a longer
    // list now allows.
    mScrollBar.SetMaximum(LastTopRow());
    mScrollBar.SetValue(FirstVisibleRow());

    ControlPainter painter(mWindow, View());
    painter.Box(View(), 0, mEnabled ? theme::kPaper : theme::kKey);
    Rect cell = Rect::At(View().TopLeft(), {View().Width(), ControlLineHeight()});
    // The last row may be partly visible; the painter's area cuts it at the edge.
    for (int row = FirstVisibleRow(); HasRow(row) && cell.top < mBounds.bottom; ++row) {
        if (mRows[row].selected) painter.Box(cell, 4, mEnabled ? theme::kChosen : theme::kLip);
        painter.Label(cell.Inset(4, 0), mRows[row].text, ControlPainter::Align::kLeft,
                      mEnabled ? theme::kInk : theme::kFaintInk);
        cell = cell.Offset(0, cell.Height());
    }
}

}  // namespace platform
