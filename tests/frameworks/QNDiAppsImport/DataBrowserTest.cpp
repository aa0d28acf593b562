/*
 * Shows rows from a small in-memory tree in a real tree widget and checks selection, reloading,
 * built-in properties and scrolling. The browser asks its subclass for the root item, then for
 * each row's children and cell text. Selection changes come back through an override that logs
 * them. The fixture builds the window first and the browser on top of it; policies such as empty
 * selection are set before PostConstructor, which does the first load.
 */
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTreeWidget>

#include "frameworks/QNDiAppsImport/XDataBrowser.h"
#include "platform/base/FourCC.h"
#include "platform/windows/Application.h"

namespace {

constexpr UInt32 kList = "LIST"_cc;
constexpr UInt32 kName = "NAME"_cc;

class Row : public XDataBrowser::Item {
public:
    explicit Row(std::string name) : name(std::move(name)) {}
    int GetNumberOfSubitems() const override { return static_cast<int>(children.size()); }
    // Hands out a plain pointer while the parent keeps ownership, so rows must not be removed
    // while the browser still shows them. The index is not checked and must be below
    // GetNumberOfSubitems.
    Item* GetSubitemAtIndex(int index) const override { return children[index].get(); }
    std::string name;
    std::vector<std::unique_ptr<Row>> children;
};

class Names : public XDataBrowser {
public:
    Names(XWindow& window, int rows) : XDataBrowser(window, kList, 0) {
        for (int row = 0; row < rows; ++row)
            root.children.push_back(std::make_unique<Row>("row " + std::to_string(row)));
    }
    Item* GetRootItem() override { return &root; }
    long GetSetItemData(ItemID item, UInt32 property, ItemData& data, bool setValue) override {
        auto* row = dynamic_cast<Row*>(ItemIDToItem(item));
        // Answers only reads of the name of a real row. Writes, other properties and IDs that lead
        // to no row, such as 0, go to the base class, which also answers the built-in properties.
        if (setValue || !row || property != kName) return XDataBrowser::GetSetItemData(item, property, data, setValue);
        data.text = row->name;
        return 0;
    }
    void SelectionDidChange(ItemID item) override {
        // Logged before the base class is called, so changes are kept in the order in which they
        // arrive.
        changes.push_back(item);
        XDataBrowser::SelectionDidChange(item);
    }
    Row root{""};
    std::vector<ItemID> changes;
};

void ListWindow(QDialog& window, std::string_view) {
    auto* list = new QTreeWidget(&window);
    list->setObjectName("LIST:0");
    // Ties the column to its property: the browser asks for cell text with this code, which must
    // equal kName or the cells stay empty.
    list->headerItem()->setData(0, Qt::UserRole, "NAME");
    list->setHeaderHidden(true);
    list->setGeometry(0, 0, 200, 3 + 100 + 3);
}

class DataBrowserTest : public testing::Test {
protected:
    Names& Make(int rows) {
        platform::StartApplication();
        window = std::make_unique<XWindow>(ListWindow, "List", nullptr);
        browser = std::make_unique<Names>(*window, rows);
        return *browser;
    }
    // Members are destroyed in reverse order, so the browser goes before the window it was built
    // on.
    std::unique_ptr<XWindow> window;
    std::unique_ptr<Names> browser;
};

TEST_F(DataBrowserTest, AnEmptyListThatMustChooseSaysSoOnceAndReloadingIsQuietWhileRowsGo) {
    Names& names = Make(0);
    names.SetAllowsEmptySelection(false);
    names.PostConstructor();
    // ID 0 stands for no item. A choice is required but there are no rows, so the one report says
    // that nothing is chosen.
    EXPECT_EQ(names.changes, (std::vector<XDataBrowser::ItemID>{0}));
    EXPECT_FALSE(names.CopySelectedItems());
    EXPECT_FALSE(names.CopyItems());

    for (int row = 0; row < 3; ++row) names.root.children.push_back(std::make_unique<Row>(std::to_string(row)));
    names.changes.clear();
    names.ReloadData();
    // Only the first row's choosing is told, not the rows going away.
    ASSERT_EQ(names.changes.size(), 1u);
    EXPECT_EQ(names.GetSelectedItem(), names.root.children[0].get());
    names.changes.clear();
    names.ReloadData();
    // The old selection is dropped and the first row chosen again, yet only the second step is
    // reported.
    EXPECT_EQ(names.changes.size(), 1u);
    EXPECT_EQ(names.GetItemCount(), 3);
}

TEST_F(DataBrowserTest, SwitchingSelectionOffEmptiesItAndOnBringsThePolicyBack) {
    Names& names = Make(3);
    names.SetAllowsEmptySelection(false);
    names.PostConstructor();
    ASSERT_TRUE(names.CopySelectedItems());
    names.SetIsSelectable(false);
    EXPECT_FALSE(names.CopySelectedItems());
    // While selection is off, an empty selection has to be allowed. The earlier policy is
    // remembered and comes back when selection is switched on again.
    EXPECT_TRUE(names.GetAllowsEmptySelection());
    XDataBrowser::ItemData data;
    names.GetSetItemData(XDataBrowser::ItemToItemID(names.root.children[1].get()),
                         XDataBrowser::kItemIsSelectableProperty, data, false);
    EXPECT_FALSE(data.boolean);
    names.SetIsSelectable(true);
    EXPECT_FALSE(names.GetAllowsEmptySelection());
    EXPECT_EQ(names.CopySelectedItems()->size(), 1u);

    // The built-in properties answer reads only.
    EXPECT_EQ(names.GetSetItemData(0, XDataBrowser::kContainerIsSortableProperty, data, true),
              XDataBrowser::kPropertyNotSupported);
    names.GetSetItemData(0, XDataBrowser::kContainerIsSortableProperty, data, false);
    EXPECT_FALSE(data.boolean);
    names.SetSortOrderAndProperty(2, kName);
    names.GetSetItemData(0, XDataBrowser::kContainerIsSortableProperty, data, false);
    // The list counts as sortable once a sort property has been set; before that the same read
    // gave false.
    EXPECT_TRUE(data.boolean);
    EXPECT_EQ(names.GetSetItemData(0, "FAKE"_cc, data, false), XDataBrowser::kPropertyNotSupported);
    // Rows know their parent once shown.
    EXPECT_EQ(names.root.children[2]->GetSuperitem(), &names.root);
}

TEST_F(DataBrowserTest, TheChosenRowIsScrolledToTheTopOrTheBottomEdgeAndNeverPastTheLastPage) {
    Names& names = Make(30);
    names.PostConstructor();
    QTreeWidget& view = *names.GetView();
    const int rowHeight = view.visualItemRect(view.topLevelItem(0)).height();
    ASSERT_GT(rowHeight, 0);
    QRect content;
    names.GetContentRect(content);
    const int visible = content.height();

    ASSERT_EQ(names.SetSelectedRow(10), 0);
    // The row lies below the view, so it is brought to the top edge. With rows 20 high and 100
    // visible, row 10 gives 200; 30 rows are 600 high, so the limit is 500.
    EXPECT_EQ(view.verticalScrollBar()->value(), std::min(10 * rowHeight, view.verticalScrollBar()->maximum()));
    names.SetSelectedRow(29);
    EXPECT_LE(view.verticalScrollBar()->value(), 30 * rowHeight - visible);
    const int bottom = view.verticalScrollBar()->value();
    names.SetSelectedRow(2);  // above: lands at the bottom edge
    // The offset puts the end of row 2 on the bottom edge. With the same sizes 3 * 20 - 100 is
    // negative, so it becomes 0.
    EXPECT_EQ(view.verticalScrollBar()->value(), std::max(0, 3 * rowHeight - visible));
    EXPECT_NE(view.verticalScrollBar()->value(), bottom);
    const int now = view.verticalScrollBar()->value();
    names.SetSelectedRow(1);  // in view: nothing moves
    EXPECT_EQ(view.verticalScrollBar()->value(), now);

    // A row number past the end is refused and leaves the selection at row 1.
    EXPECT_EQ(names.SetSelectedRow(99), XDataBrowser::kItemNotFound);
    EXPECT_EQ(names.GetSelectedRow(), 1);
    // Choosing the chosen row again leaves none chosen where that is allowed.
    names.SetSelectedRow(1);
    EXPECT_EQ(names.GetSelectedRow(), -1);
}

}  // namespace
