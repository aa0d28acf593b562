#pragma once

// A list or tree of items in a window, over the window's item view "SIGN:id". The columns are named by property codes
// (each header section's user data holds its code as four characters); subclasses give the items, their texts and
// their order. A change of the selection is posted as XDataBrowser::SelectionDidChangeNotification with the browser
// as the object.

#include <QPointer>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "frameworks/QNDiAppsImport/XControl.h"

class XDataBrowser : public XEventHandler {
public:
    static constexpr char SelectionDidChangeNotification[] = "XDataBrowser::SelectionDidChangeNotification";

    class Item {
    public:
        virtual ~Item() = default;
        virtual int GetNumberOfSubitems() const { return 0; }
        virtual Item* GetSubitemAtIndex(int) const { return nullptr; }
    };

    // Throws kErrUnknownControl when the window has no item view of that identifier.
    XDataBrowser(XWindow& window, UInt32 signature, UInt32 id);
    ~XDataBrowser() override;

    // Configures the view and shows the items. Call once, after construction.
    virtual void PostConstructor();
    virtual void ConfigureUI();
    virtual Item* GetRootItem() = 0;
    virtual bool ShouldDisplayItem(Item*) { return true; }
    virtual bool IsItemEnabled(Item*) { return true; }
    // The text of an item in the column of `property`.
    virtual std::string GetItemText(Item*, UInt32 /*property*/) { return {}; }
    // A picture file shown before the text; empty for none.
    virtual std::filesystem::path GetItemIcon(Item*, UInt32 /*property*/) { return {}; }
    // Negative when `a` comes before `b` in increasing order of `property`.
    virtual int ItemComparison(Item* a, Item* b, UInt32 property);
    virtual void SelectionDidChange();
    virtual void ItemDoubleClicked(Item*) {}

    // Shows the items again, keeping the selection of those that remain.
    void Update();
    std::vector<Item*> GetSelectedItems() const;
    // The shown items in order, top-level ones only.
    std::vector<Item*> GetAllItems() const;
    // -1 for none; rows count the top-level items.
    int GetSelectedRow() const;
    void SetSelectedRow(int row);
    Item* GetFirstSelectedItem() const;
    void SelectItem(Item* item);

    void SetSelectOnlyOne(bool one);
    void SetAllowsEmptySelection(bool allows);
    void SetIsSelectable(bool selectable);
    // 0 none, 1 increasing, 2 decreasing.
    UInt32 GetSortProperty() const { return mSortProperty; }
    int GetSortOrder() const { return mSortProperty ? mSortOrder : 0; }
    void SetSortProperty(UInt32 property, int order);
    int GetColumnWidth(UInt32 property) const;
    void SetColumnWidth(UInt32 property, int width);

    QTreeWidget* GetView() const { return mView; }

private:
    void AddChildren(Item* parent, QTreeWidgetItem* into);
    std::vector<UInt32> ColumnProperties() const;
    int ColumnOf(UInt32 property) const;
    void EnsureSelection();

    QPointer<QTreeWidget> mView;
    UInt32 mSortProperty = 0;
    int mSortOrder = 1;
    bool mAllowsEmptySelection = true;
    bool mUpdating = false;
    std::vector<QMetaObject::Connection> mConnections;
};
