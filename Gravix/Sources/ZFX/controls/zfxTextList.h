#pragma once

#include <span>
#include <vector>

#include "Gravix/Sources/ZFX/controls/zfxControl.h"
#include "platform/controls/ListBox.h"

// One column of texts with a scroll bar. Rows count from 1. Changing rows or their selection draws nothing, unless the
// operation is one that every control has.
class zfxTextList : public zfxControl {
public:
    static constexpr std::string_view kClassName = "zfxTextList";
    static constexpr int kAtEnd = 0xFFFF;

    bool isKindOf(std::string_view name) const override { return name == kClassName || zfxControl::isKindOf(name); }

    Rect getBounds() const override { return mList.Bounds(); }
    void setBounds(const Rect& bounds) override;
    // The rows, with a carriage return between them. Setting a text appends its rows.
    tString getText() const override;
    void setText(const char* text) override;
    int getTextLength() const override { return 0; }
    // The number of rows.
    int getMaximum() const override { return static_cast<int>(mList.Rows().size()); }
    void setMaximum(int maximum) override;
    void setEnabled(bool on) override;
    bool canFocus() const override { return true; }
    void setFocus(bool on) override;
    void mouseDown(const platform::Event& event, bool doubleClick) override;
    void draw(const Rect& area) override;

    virtual tString getRow(int row) const;
    virtual void setRow(int row, const char* text);
    // Row 0 appends too.
    virtual void insertRow(int row, const char* text);
    virtual void deleteRow(int row);
    virtual int getRowHeight() const;
    virtual int getFirstVisibleRow() const { return mList.FirstVisibleRow() + 1; }
    virtual void scrollToRow(int row);

protected:
    // The height is cut to a whole number of rows.
    zfxTextList(zfxWindow& owner, std::uint16_t id, const Rect& bounds, const char* text, bool onlyOneSelected);

    std::vector<int> selectedRows() const;

    platform::ListBox mList;

private:
    int mLastClicked = platform::ListBox::kNoRow;
};

// Its value is the selected row, or 0.
class zfxTextList1 : public zfxTextList {
public:
    static constexpr std::string_view kClassName = "zfxTextList1";

    zfxTextList1(zfxWindow& owner, std::uint16_t id, const Rect& bounds, const char* text)
        : zfxTextList(owner, id, bounds, text, true) {}
    bool isKindOf(std::string_view name) const override { return name == kClassName || zfxTextList::isKindOf(name); }

    int getValue() const override;
    void setValue(int row) override;
};

// Its value is the number of selected rows.
class zfxTextListN : public zfxTextList {
public:
    static constexpr std::string_view kClassName = "zfxTextListN";

    zfxTextListN(zfxWindow& owner, std::uint16_t id, const Rect& bounds, const char* text)
        : zfxTextList(owner, id, bounds, text, false) {}
    bool isKindOf(std::string_view name) const override { return name == kClassName || zfxTextList::isKindOf(name); }

    int getValue() const override { return static_cast<int>(selectedRows().size()); }
    void setValue(int) override {}

    virtual int getSelectionCount() const { return getValue(); }
    virtual std::vector<int> getSelection() const { return selectedRows(); }
    virtual bool isRowSelected(int row) const { return mList.IsSelected(row - 1); }
    virtual void deselectAll() { mList.DeselectAll(); }
    virtual void selectRow(int row, bool selected) { mList.Select(row - 1, selected); }
    virtual void selectRows(std::span<const int> rows);
};
