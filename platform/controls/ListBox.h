#pragma once

#include <string>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/events/Keys.h"

namespace platform {

// One column of text rows with a scroll bar, drawn into a window's pixels. After changing the rows, call Draw.
class ListBox {
public:
    static constexpr int kScrollBarWidth = 15;
    static constexpr int kNoRow = -1;

    struct Row {
        std::string text;
        bool selected = false;
    };

    // `bounds` includes the scroll bar.
    ListBox(Window& window, const Rect& bounds, bool onlyOneSelected);

    std::vector<Row>& Rows() { return mRows; }
    const std::vector<Row>& Rows() const { return mRows; }
    bool HasRow(int row) const { return row >= 0 && row < std::ssize(mRows); }
    bool IsSelected(int row) const { return HasRow(row) && mRows[row].selected; }
    void Select(int row, bool selected);
    void DeselectAll();

    const Rect& Bounds() const { return mBounds; }
    void SetBounds(const Rect& bounds);
    void SetEnabled(bool enabled);
    int FirstVisibleRow() const { return std::min(mFirstRow, LastTopRow()); }
    void ScrollTo(int row);

    // Follows a press until the release. Shift extends the selection and command toggles a row. Gives the row on which
    // the press ended, or kNoRow when it was on none.
    int Click(Point point, Modifiers modifiers);
    void Draw();

private:
    Rect View() const;
    Rect ScrollBarBounds() const;
    int VisibleRowCount() const;
    int LastTopRow() const;
    int RowAt(Point point) const;
    void Scroll(ControlPart part);
    void SelectRange(int from, int to);

    Window& mWindow;
    Rect mBounds;
    Control mScrollBar;
    std::vector<Row> mRows;
    int mFirstRow = 0;
    int mAnchor = kNoRow;
    bool mOnlyOneSelected = false;
    bool mEnabled = true;
};

}  // namespace platform
