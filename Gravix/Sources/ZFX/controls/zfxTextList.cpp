/*
 * Keeps a column of texts in mList, which holds both the rows and their selection. Callers count
 * rows from 1 and the list box from 0, so the methods convert at that border. A click goes to the
 * list box first, and the owner is then notified with the row counted from 1.
 */
#include "Gravix/Sources/ZFX/controls/zfxTextList.h"

#include "Gravix/Sources/ZFX/windows/zfxWindow.h"
#include "platform/controls/ControlPainter.h"

namespace {

// Cuts the height to whole rows but keeps at least one: with a line height of 16, 50 becomes 48
// and 10 becomes 16. A width of 0 becomes 1.
Rect fitWholeRows(Rect bounds) {
    const int height = platform::ControlLineHeight();
    bounds.bottom = bounds.top + std::max(bounds.Height() / height, 1) * height;
    if (bounds.right == bounds.left) ++bounds.right;
    return bounds;
}

}  // namespace

zfxTextList::zfxTextList(zfxWindow& owner, std::uint16_t id, const Rect& bounds, const char* text, bool onlyOneSelected)
    : zfxControl(owner, id), mList(getWindowRef(), fitWholeRows(bounds), onlyOneSelected) {
    zfxTextList::setText(text);
}

void zfxTextList::setBounds(const Rect& bounds) {
    // Has to precede SetBounds, as getBounds reads the list box. The frame lies outside the
    // bounds, so the erased area grows by its width on each side.
    getOwner().eraseRect(getBounds().Inset(-platform::kFieldFrameWidth, -platform::kFieldFrameWidth));
    mList.SetBounds(bounds);
    redraw();
}

tString zfxTextList::getText() const {
    std::string text;
    for (const auto& row : mList.Rows()) text += row.text + '\r';
    // Drops the return after the last row: rows "a" and "b" give "a\rb".
    if (!text.empty()) text.pop_back();
    return text;
}

void zfxTextList::setText(const char* text) {
    for (std::string_view rest = text ? text : ""; !rest.empty();) {
        // Without a return, find gives npos and the piece is all the rest. "a\r\rb" adds "a", an
        // empty row and "b"; a return at the very end adds no further row.
        const std::string_view piece = rest.substr(0, rest.find('\r'));
        mList.Rows().push_back({std::string(piece)});
        // The last piece may have no return after it, and removing more than is left would be
        // undefined.
        rest.remove_prefix(std::min(piece.size() + 1, rest.size()));
    }
}

void zfxTextList::setMaximum(int maximum) {
    // A negative count empties the list; a larger one adds rows at the end.
    mList.Rows().resize(std::max(maximum, 0));
    redraw();
}

void zfxTextList::setEnabled(bool on) {
    zfxControl::setEnabled(on);
    mList.SetEnabled(on);
    redraw();
}

void zfxTextList::setFocus(bool on) {
    zfxControl::setFocus(on);
    redraw();
}

void zfxTextList::mouseDown(const platform::Event& event, bool doubleClick) {
    getOwner().setFocus(this);
    // Read before Click changes the selection. A last row that has since been deselected does not
    // count, so clicking it again is reported as a new selection.
    const int before = mList.IsSelected(mLastClicked) ? mLastClicked : platform::ListBox::kNoRow;
    const int row = mList.Click(getOwner().globalToLocal(event.where), event.modifiers);
    reportTrackedRelease();
    if (row == platform::ListBox::kNoRow) return;

    // A double click counts only when both clicks hit the same row. If the first hit index 1 and
    // the second index 2, the owner gets kNotifyRowSelect with 3.
    const bool sameRow = std::exchange(mLastClicked, row) == row;
    if (doubleClick && sameRow)
        notify(kNotifyRowDoubleClick, row + 1);
    else if (row != before)
        notify(kNotifyRowSelect, row + 1);
}

void zfxTextList::draw(const Rect&) {
    platform::DrawFieldFrame(getWindowRef(), getBounds(), isEnabled(), hasFocus());
    mList.Draw();
}

tString zfxTextList::getRow(int row) const {
    return mList.HasRow(row - 1) ? tString(mList.Rows()[row - 1].text) : tString();
}

void zfxTextList::setRow(int row, const char* text) {
    if (mList.HasRow(row - 1)) mList.Rows()[row - 1].text = text ? text : "";
}

void zfxTextList::insertRow(int row, const char* text) {
    auto& rows = mList.Rows();
    // With three rows, 2 inserts before the second, while 4 or kAtEnd appends.
    rows.insert(mList.HasRow(row - 1) ? rows.begin() + (row - 1) : rows.end(), {text ? text : ""});
}

void zfxTextList::deleteRow(int row) {
    if (mList.HasRow(row - 1)) mList.Rows().erase(mList.Rows().begin() + (row - 1));
}

int zfxTextList::getRowHeight() const {
    return platform::ControlLineHeight();
}

void zfxTextList::scrollToRow(int row) {
    if (row == getFirstVisibleRow()) return;
    mList.ScrollTo(row - 1);
    redraw();
}

std::vector<int> zfxTextList::selectedRows() const {
    std::vector<int> rows;
    for (int row = 1; row <= getMaximum(); ++row)
        if (mList.IsSelected(row - 1)) rows.push_back(row);
    return rows;
}

int zfxTextList1::getValue() const {
    const std::vector<int> rows = selectedRows();
    return rows.empty() ? 0 : rows.front();
}

void zfxTextList1::setValue(int row) {
    mList.DeselectAll();
    mList.Select(row - 1, true);
    redraw();
}

void zfxTextListN::selectRows(std::span<const int> rows) {
    // Adds to the selection without clearing it first, and redraws once after the whole batch.
    for (const int row : rows) selectRow(row, true);
    redraw();
}
