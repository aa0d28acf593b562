#pragma once

// A list or tree of items in a window, over the window's item view "SIGN:id". The columns are named by property codes
// (each header section's user data holds its code as four characters); subclasses give the items, answer their
// properties and order them. An item's identifier is its address. A change of the selection is posted as
// XDataBrowser::SelectionDidChangeNotification with the browser as the object.

#include <QPointer>
#include <QTreeWidget>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frameworks/QNDiAppsImport/XControl.h"

class XDataBrowser : public XControl {
public:
    static constexpr char SelectionDidChangeNotification[] = "XDataBrowser::SelectionDidChangeNotification";

    using ItemID = std::uintptr_t;

    // The properties the browser asks of every item, beside the columns' own.
    static constexpr UInt32 kItemIsActiveProperty = 1;
    static constexpr UInt32 kItemIsSelectableProperty = 2;
    static constexpr UInt32 kItemIsContainerProperty = 4;
    static constexpr UInt32 kContainerIsSortableProperty = 7;
    static constexpr UInt32 kItemParentContainerProperty = 11;
    // What the browser tells of its items.
    static constexpr UInt32 kItemDoubleClicked = 7;
    static constexpr UInt32 kContainerOpened = 8;
    static constexpr UInt32 kUserStateChanged = 13;
    static constexpr UInt32 kSelectionSetChanged = 14;
    // The answers for a property nobody gives and for a row that is not there.
    static constexpr long kPropertyNotSupported = -4979;
    static constexpr long kItemNotFound = -4971;

    class Item {
    public:
        virtual ~Item() = default;
        virtual int GetNumberOfSubitems() const { return 0; }
        virtual Item* GetSubitemAtIndex(int) const { return nullptr; }
        // Set by the browser when the parent's rows are added.
        Item* GetSuperitem() const { return mSuperitem; }
        void SetSuperitem(Item* item) { mSuperitem = item; }

    private:
        Item* mSuperitem = nullptr;
    };

    // What a property of an item reads as: a column's text and icon, or a flag or an item.
    struct ItemData {
        std::string text;
        std::filesystem::path icon;
        bool boolean = false;
        ItemID item = 0;
    };

    static ItemID ItemToItemID(const Item* item) { return reinterpret_cast<ItemID>(item); }
    static Item* ItemIDToItem(ItemID item) { return reinterpret_cast<Item*>(item); }

    // Throws kErrUnknownControl when the window has no item view of that identifier.
    XDataBrowser(XWindow& window, UInt32 signature, UInt32 id);
    ~XDataBrowser() override;

    // Configures the view, connects it and shows the items. Call once, after construction.
    virtual void PostConstructor();
    virtual void InstallCalbacks();
    // Shows the root's items anew, from the top, with the first one chosen when the selection may not be empty.
    virtual void ReloadData();
    // Reads every shown item again, keeping the selection of those that remain.
    virtual void Update();
    virtual UInt32 GetSortProperty() const { return mSortProperty; }
    virtual void SetSortProperty(UInt32 property);
    // 1 increasing, 2 decreasing.
    virtual void SetSortOrder(UInt16 order);
    virtual UInt16 GetSortOrder() const { return mSortOrder; }
    // The row's item becomes the selection; 0 or kItemNotFound.
    virtual long SetSelectedRow(int row);
    // -1 for none; rows count the top-level items.
    virtual int GetSelectedRow() const;
    virtual void ScrollToSelectedRow();
    virtual void GetContentRect(QRect& rect) const;
    virtual int FrameAndFocusInset() const { return 3; }
    virtual int ScrollBarInset() const { return 15; }
    virtual int HeaderInset() const;
    virtual void SelectionDidChange(ItemID item);
    virtual void ConfigureUI();
    virtual Item* GetRootItem() = 0;
    virtual UInt32 GetPreSortPropertyIDForContainer(Item*) { return 0; }
    virtual bool ShouldDisplayItem(Item*) { return true; }
    virtual bool IsItemEnabled(Item*) { return true; }
    // Adds the container's items that are to be shown, as its rows or, for the root, at the top.
    virtual void ContainerDidOpen(ItemID container);
    // Reads the container's items again.
    virtual void UserStateDidChange(ItemID container);
    // Reads a property; a subclass answers its columns and leaves the rest here. 0 or kPropertyNotSupported.
    virtual long GetSetItemData(ItemID item, UInt32 property, ItemData& data, bool setValue);
    // True when the first item comes before the second in increasing order of the property.
    virtual bool ItemComparison(ItemID first, ItemID second, UInt32 property);
    virtual void ItemNotification(ItemID item, UInt32 message);

    bool GetAllowsEmptySelection() const { return mAllowsEmptySelection; }
    bool GetIsSelectable() const { return mIsSelectable; }
    void SetAllowsEmptySelection(bool allow);
    void SetIsSelectable(bool selectable);
    void SetSelectOnlyOne(bool one);
    // Nothing when no item is chosen.
    std::optional<std::vector<Item*>> CopySelectedItems() const;
    Item* GetSelectedItem() const;
    // The top-level items; nothing when there are none.
    std::optional<std::vector<Item*>> CopyItems() const;
    int GetItemCount() const;
    bool HasFrameAndFocus() const;
    bool HasVerticalScrollBar() const;
    bool HasHorizontalScrollBar() const;
    bool HasHeader() const;
    int GetColumnWidth(UInt32 property) const;
    void SetColumnWidth(UInt32 property, long width);
    int GetAllColumnWidth() const;
    void SetSortOrderAndProperty(UInt16 order, UInt32 property);

    QTreeWidget* GetView() const { return mView; }

private:
    std::vector<UInt32> ColumnProperties() const;
    int ColumnOf(UInt32 property) const;
    QTreeWidgetItem* RowOf(const Item* item) const;
    void FillRow(QTreeWidgetItem& row, Item* item);
    void SortRows(QTreeWidgetItem* parent);
    void KeepSelection();

    QPointer<QTreeWidget> mView;
    UInt32 mSortProperty = 0;
    UInt16 mSortOrder = 1;
    bool mAllowsEmptySelection = true;
    bool mIsSelectable = true;
    bool mRequestedAllowsEmptySelection = true;
    bool mSuppressSelectionNotifications = false;
    std::vector<QMetaObject::Connection> mConnections;
};
