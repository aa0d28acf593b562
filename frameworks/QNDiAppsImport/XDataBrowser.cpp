/*
 * Shows the tree of items under GetRootItem in a QTreeWidget and turns selection changes and
 * header clicks into notifications and sorting. ReloadData and Update clear the view and open the
 * root; ContainerDidOpen then makes, sorts and fills the rows of one container and opens those of
 * its children that are containers. Each row carries a pointer to its item, which leads from the
 * view back to the data. PostConstructor has to be called once the browser is built, as it
 * connects the signals and loads the first rows.
 */
#include "frameworks/QNDiAppsImport/XDataBrowser.h"

#include <QHeaderView>
#include <QIcon>
#include <QScrollBar>
#include <QTreeWidget>
#include <algorithm>
#include <set>

#include "Gravix/additions/CANotificationCenter.h"

namespace {

constexpr int kItemRole = Qt::UserRole + 1;

// The row holds a plain pointer and does not keep its item alive, so items have to last until
// their rows are cleared.
XDataBrowser::Item* ItemOf(const QTreeWidgetItem* row) {
    return row ? static_cast<XDataBrowser::Item*>(row->data(0, kItemRole).value<void*>()) : nullptr;
}

// Notifications of the view are held back while the browser itself changes its rows.
class Quiet {
public:
    explicit Quiet(bool& flag) : mFlag(flag), mWas(flag) { mFlag = true; }
    // Puts back the former value instead of false: Update holds a Quiet while ContainerDidOpen
    // makes its own, and the inner one must not end the silence early.
    ~Quiet() { mFlag = mWas; }

private:
    bool& mFlag;
    bool mWas;
};

}  // namespace

XDataBrowser::XDataBrowser(XWindow& window, UInt32 signature, UInt32 id)
    : XControl(window, signature, id), mView(qobject_cast<QTreeWidget*>(MacControl())) {
    // The base class has already made sure that the control exists; this refuses one that is not a
    // tree widget.
    if (!mView) throw kErrUnknownControl;
}

XDataBrowser::~XDataBrowser() {
    for (const auto& connection : mConnections) QObject::disconnect(connection);
}

// The signals are connected before the first load, so that the row ReloadData selects at its end
// is announced.
void XDataBrowser::PostConstructor() {
    ConfigureUI();
    InstallCalbacks();
    ReloadData();
}

void XDataBrowser::ConfigureUI() {
    // ContainerDidOpen puts the rows in order itself, and the view's own sorting would rearrange
    // them. The uniform heights and the scrolling by pixels are what ScrollToSelectedRow counts on
    // when it multiplies a row's number by a height.
    mView->setSortingEnabled(false);
    mView->setUniformRowHeights(true);
    mView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    mView->header()->setSectionsClickable(true);
}

void XDataBrowser::InstallCalbacks() {
    mConnections.push_back(QObject::connect(mView, &QTreeWidget::itemSelectionChanged, mView, [this] {
        if (mSuppressSelectionNotifications) return;
        // Runs before the notification, so that observers already find a row selected when an
        // empty selection is not allowed. It selects silently, so they are told once.
        KeepSelection();
        ItemNotification(ItemToItemID(ItemOf(mView->currentItem())), kSelectionSetChanged);
    }));
    mConnections.push_back(
        QObject::connect(mView, &QTreeWidget::itemDoubleClicked, mView, [this](QTreeWidgetItem* row, int) {
            if (row && !row->isDisabled()) ItemNotification(ItemToItemID(ItemOf(row)), kItemDoubleClicked);
        }));
    // A click on a column's header sorts by it, the other way round when it already does.
    mConnections.push_back(QObject::connect(mView->header(), &QHeaderView::sectionClicked, mView, [this](int column) {
        const std::vector<UInt32> properties = ColumnProperties();
        if (column < 0 || column >= static_cast<int>(properties.size())) return;
        const bool same = properties[column] == GetSortProperty();
        // Order 1 is increasing and 2 decreasing. Clicking the sorted column turns 1 into 2 and 2
        // back into 1; another column starts at 1.
        SetSortOrderAndProperty(same && GetSortOrder() == 1 ? 2 : 1, properties[column]);
    }));
}

// Answers the questions about an item's place and state, with 0 for success. A property it does
// not know, such as a column's own, is refused, and FillRow then leaves that cell as it is.
long XDataBrowser::GetSetItemData(ItemID item, UInt32 property, ItemData& data, bool setValue) {
    if (setValue) return kPropertyNotSupported;
    Item* it = ItemIDToItem(item);
    switch (property) {
        case kItemIsActiveProperty:
            data.boolean = it == GetRootItem() || IsItemEnabled(it);
            return 0;
        case kItemIsSelectableProperty:
            data.boolean = mIsSelectable && it != GetRootItem();
            return 0;
        case kItemIsContainerProperty:
            data.boolean = it && it->GetNumberOfSubitems() > 0;
            return 0;
        case kContainerIsSortableProperty:
            data.boolean = GetSortProperty() != 0;
            return 0;
        case kItemParentContainerProperty:
            data.item = ItemToItemID(it ? it->GetSuperitem() : nullptr);
            return 0;
        default:
            return kPropertyNotSupported;
    }
}

bool XDataBrowser::ItemComparison(ItemID first, ItemID second, UInt32) {
    return first < second;
}

// kItemDoubleClicked falls to the default and has no effect here. The selection message tests the
// flag once more, since it can be sent by other means than the view's signal.
void XDataBrowser::ItemNotification(ItemID item, UInt32 message) {
    switch (message) {
        case kUserStateChanged:
            UserStateDidChange(item);
            break;
        case kSelectionSetChanged:
            if (!mSuppressSelectionNotifications) SelectionDidChange(item);
            break;
        case kContainerOpened:
            ContainerDidOpen(item);
            break;
        default:
            break;
    }
}

// The item is not passed on; observers get the browser and ask it for the selection.
void XDataBrowser::SelectionDidChange(ItemID) {
    CANotificationCenter::GetDefaultCenter().PostNotification({SelectionDidChangeNotification, this, {}});
}

// The position in the result is the column's number. A header without a four-character code gives
// 0 but keeps its place, so the numbers stay right.
std::vector<UInt32> XDataBrowser::ColumnProperties() const {
    std::vector<UInt32> properties;
    const QTreeWidgetItem* header = mView->headerItem();
    for (int column = 0; column < mView->columnCount(); ++column) {
        properties.push_back(CommandOfText(header->data(column, Qt::UserRole).toString().toStdString()));
    }
    return properties;
}

int XDataBrowser::ColumnOf(UInt32 property) const {
    const std::vector<UInt32> properties = ColumnProperties();
    const auto found = std::ranges::find(properties, property);
    return found == properties.end() ? -1 : static_cast<int>(found - properties.begin());
}

// Searches the rows one by one, nested ones included. The root has no row and gives null.
QTreeWidgetItem* XDataBrowser::RowOf(const Item* item) const {
    for (QTreeWidgetItemIterator it(mView); *it; ++it) {
        if (ItemOf(*it) == item) return *it;
    }
    return nullptr;
}

void XDataBrowser::FillRow(QTreeWidgetItem& row, Item* item) {
    const ItemID id = ItemToItemID(item);
    row.setData(0, kItemRole, QVariant::fromValue(static_cast<void*>(item)));
    const std::vector<UInt32> properties = ColumnProperties();
    for (std::size_t column = 0; column < properties.size(); ++column) {
        ItemData data;
        if (GetSetItemData(id, properties[column], data, false) != 0) continue;
        row.setText(static_cast<int>(column), QString::fromStdString(data.text));
        row.setIcon(static_cast<int>(column),
                    data.icon.empty() ? QIcon() : QIcon(QString::fromStdString(data.icon.string())));
    }
    ItemData active;
    // An item is disabled only when the question is answered with no, and below it is selectable
    // unless answered with no: an unsupported property leaves the row usable.
    row.setDisabled(GetSetItemData(id, kItemIsActiveProperty, active, false) == 0 && !active.boolean);
    ItemData selectable;
    const bool canSelect = GetSetItemData(id, kItemIsSelectableProperty, selectable, false) != 0 || selectable.boolean;
    row.setFlags(canSelect ? row.flags() | Qt::ItemIsSelectable : row.flags() & ~Qt::ItemIsSelectable);
}

void XDataBrowser::ContainerDidOpen(ItemID container) {
    Item* parent = ItemIDToItem(container);
    if (!parent || parent->GetNumberOfSubitems() <= 0) return;
    std::vector<Item*> children;
    for (int index = 0; index < parent->GetNumberOfSubitems(); ++index) {
        Item* child = parent->GetSubitemAtIndex(index);
        if (!child || !ShouldDisplayItem(child)) continue;
        // Set before the rows are filled, so that the parent property already has its answer.
        child->SetSuperitem(parent);
        children.push_back(child);
    }
    // The view keeps its rows in order: by the container's own property first, then by the chosen column, the
    // decreasing order being the increasing one read backwards.
    const auto sortBy = [&](UInt32 property, bool decreasing) {
        // The sort has to be stable: children that are equal in the chosen column keep the order
        // of the earlier sort. Decreasing swaps the two arguments, so that ids 3 and 5 come out as
        // 5, 3, and equal ones still keep their order.
        std::stable_sort(children.begin(), children.end(), [&](Item* a, Item* b) {
            return decreasing ? ItemComparison(ItemToItemID(b), ItemToItemID(a), property)
                              : ItemComparison(ItemToItemID(a), ItemToItemID(b), property);
        });
    };
    if (const UInt32 preSort = GetPreSortPropertyIDForContainer(parent); preSort != 0) sortBy(preSort, false);
    if (GetSortProperty() != 0) sortBy(GetSortProperty(), GetSortOrder() == 2);

    // The root's children become top-level rows, as the root itself is not shown.
    QTreeWidgetItem* into = parent == GetRootItem() ? nullptr : RowOf(parent);
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(children.size()));
    for (Item* child : children) {
        auto* row = new QTreeWidgetItem();
        FillRow(*row, child);
        rows.push_back(row);
    }
    const Quiet quiet(mSuppressSelectionNotifications);
    if (into) {
        into->addChildren(rows);
        into->setExpanded(true);
    } else {
        mView->addTopLevelItems(rows);
    }
    // Containers are shown open.
    for (Item* child : children) {
        // Comes after the rows are in the view, because opening a child looks up its row with
        // RowOf. The recursion ends at items without subitems.
        ItemData container;
        if (GetSetItemData(ItemToItemID(child), kItemIsContainerProperty, container, false) == 0 && container.boolean)
            ItemNotification(ItemToItemID(child), kContainerOpened);
    }
}

// Refills the rows below the container, not the container's own row, and neither adds nor sorts
// any. For the root nothing happens, since it has no row.
void XDataBrowser::UserStateDidChange(ItemID container) {
    QTreeWidgetItem* row = RowOf(ItemIDToItem(container));
    if (!row) return;
    for (int index = 0; index < row->childCount(); ++index) FillRow(*row->child(index), ItemOf(row->child(index)));
}

void XDataBrowser::ReloadData() {
    Item* root = GetRootItem();
    const bool rootHasSubitems = root && root->GetNumberOfSubitems() > 0;
    // Clearing the view loses the horizontal position, so it is read first and put back below;
    // vertically the list returns to the top.
    const int left = mView->horizontalScrollBar()->value();
    if (mView->topLevelItemCount() > 0) {
        if (rootHasSubitems) {
            // New rows follow at once, so observers are spared the passing loss of the selection.
            // Without new rows the view's signal is let through.
            const Quiet quiet(mSuppressSelectionNotifications);
            mView->clear();
        } else {
            mView->clear();
        }
    }
    if (root) ContainerDidOpen(ItemToItemID(root));
    mView->verticalScrollBar()->setValue(0);
    mView->horizontalScrollBar()->setValue(left);
    if (!root || !mView->selectedItems().isEmpty() || mAllowsEmptySelection || !mIsSelectable) return;
    if (mView->topLevelItemCount() == 0) {
        // Without rows no signal comes from the view, so the empty selection is reported directly,
        // with 0 for no item.
        SelectionDidChange(0);
        return;
    }
    for (QTreeWidgetItemIterator it(mView); *it && mView->selectedItems().isEmpty(); ++it) {
        if (ItemOf(*it) == root || (*it)->isDisabled() || !((*it)->flags() & Qt::ItemIsSelectable)) continue;
        // No Quiet here: the first row that is enabled and selectable is chosen, and the view's
        // signal announces it.
        mView->setCurrentItem(*it);
        (*it)->setSelected(true);
    }
}

void XDataBrowser::Update() {
    // The rows are made anew, so the selection is remembered by items and not by rows; an item
    // that is no longer shown drops out of it.
    const auto before = CopySelectedItems();
    const std::vector<Item*> selected = before.value_or(std::vector<Item*>());
    {
        const Quiet quiet(mSuppressSelectionNotifications);
        mView->clear();
        if (Item* root = GetRootItem()) ContainerDidOpen(ItemToItemID(root));
        const std::set<Item*> keep(selected.begin(), selected.end());
        for (QTreeWidgetItemIterator it(mView); *it; ++it) {
            if (keep.contains(ItemOf(*it))) (*it)->setSelected(true);
        }
        KeepSelection();
    }
    // The lists are in view order, so a selection of A and B that a new sorting turns into B and A
    // also counts as a change.
    if (CopySelectedItems().value_or(std::vector<Item*>()) != selected) {
        SelectionDidChange(ItemToItemID(GetSelectedItem()));
    }
}

// Picks the first usable row without telling anyone; the selection signal's handler and Update do
// that after calling it. When no row is enabled and selectable, the selection stays empty.
void XDataBrowser::KeepSelection() {
    if (mAllowsEmptySelection || !mIsSelectable || !mView->selectedItems().isEmpty()) return;
    for (QTreeWidgetItemIterator it(mView); *it; ++it) {
        if ((*it)->isDisabled() || !((*it)->flags() & Qt::ItemIsSelectable)) continue;
        const Quiet quiet(mSuppressSelectionNotifications);
        mView->setCurrentItem(*it);
        (*it)->setSelected(true);
        return;
    }
}

// No selection gives nullopt and never an empty list, so callers that want a list use value_or.
std::optional<std::vector<XDataBrowser::Item*>> XDataBrowser::CopySelectedItems() const {
    std::vector<Item*> items;
    for (QTreeWidgetItemIterator it(mView, QTreeWidgetItemIterator::Selected); *it; ++it) items.push_back(ItemOf(*it));
    if (items.empty()) return std::nullopt;
    return items;
}

XDataBrowser::Item* XDataBrowser::GetSelectedItem() const {
    QTreeWidgetItemIterator it(mView, QTreeWidgetItemIterator::Selected);
    return *it ? ItemOf(*it) : nullptr;
}

std::optional<std::vector<XDataBrowser::Item*>> XDataBrowser::CopyItems() const {
    if (mView->topLevelItemCount() == 0) return std::nullopt;
    std::vector<Item*> items;
    for (int row = 0; row < mView->topLevelItemCount(); ++row) items.push_back(ItemOf(mView->topLevelItem(row)));
    return items;
}

int XDataBrowser::GetItemCount() const {
    return mView->topLevelItemCount();
}

// Looks at top-level rows only: with just a nested row selected this gives -1, while
// GetSelectedItem still finds the item.
int XDataBrowser::GetSelectedRow() const {
    for (int row = 0; row < mView->topLevelItemCount(); ++row) {
        if (mView->topLevelItem(row)->isSelected()) return row;
    }
    return -1;
}

long XDataBrowser::SetSelectedRow(int row) {
    if (row < 0 || row >= mView->topLevelItemCount()) return kItemNotFound;
    QTreeWidgetItem* previous = RowOf(GetSelectedItem());
    QTreeWidgetItem* chosen = mView->topLevelItem(row);
    // NoUpdate moves the current row without touching the selection. The new row is then selected
    // before the old one is released, so the selection is not empty in between and KeepSelection
    // has no cause to pick the first row.
    mView->setCurrentItem(chosen, 0, QItemSelectionModel::NoUpdate);
    chosen->setSelected(true);
    // Choosing the selected row again deselects it when an empty selection is allowed.
    if (previous && (previous != chosen || mAllowsEmptySelection)) previous->setSelected(false);
    ScrollToSelectedRow();
    mView->viewport()->update();
    return 0;
}

void XDataBrowser::ScrollToSelectedRow() {
    QRect content;
    GetContentRect(content);
    const int visible = content.height();
    const QTreeWidgetItem* first = mView->topLevelItem(0);
    const int rowHeight = first ? mView->visualItemRect(first).height() : 0;
    const int row = GetSelectedRow();
    if (rowHeight <= 0 || row < 0) return;
    QScrollBar* bar = mView->verticalScrollBar();
    const int top = bar->value();
    const int rowTop = row * rowHeight;
    const int rowBottom = rowTop + rowHeight;
    // With rows of 20 pixels, 100 visible and the bar at 0, row 7 spans 140 to 160 and lies below
    // the view. Among 30 rows the bar goes to 140, which puts the row at the top; among 10 it
    // stops at the last page, 200 - 100 = 100.
    if (rowBottom > top + visible) {
        // Never past the last full page; a list shorter than the view counts as endless here.
        const long lastPage = static_cast<long>(GetItemCount()) * rowHeight - visible;
        const unsigned long limit = lastPage < 0 ? ~0UL : static_cast<unsigned long>(lastPage);
        bar->setValue(static_cast<int>(std::min<unsigned long>(static_cast<unsigned long>(rowTop), limit)));
    } else if (rowTop < top) {
        // A row above the view is brought to its lower edge: with the bar at 200, row 8 ends at
        // 180 and the bar goes to 80. Row 3 would give -20 and is held at 0.
        bar->setValue(std::max(0, rowBottom - visible));
    }
}

void XDataBrowser::GetContentRect(QRect& rect) const {
    rect = mView->rect();
    if (HasFrameAndFocus()) {
        const int inset = FrameAndFocusInset();
        rect.adjust(inset, inset, -inset, -inset);
    }
    if (HasVerticalScrollBar()) rect.setBottom(rect.bottom() - ScrollBarInset());
    if (HasHorizontalScrollBar()) rect.setRight(rect.right() - ScrollBarInset());
    if (HasHeader()) rect.setBottom(rect.bottom() - HeaderInset());
}

int XDataBrowser::HeaderInset() const {
    return mView->header()->isHidden() ? 0 : mView->header()->height();
}

bool XDataBrowser::HasFrameAndFocus() const {
    return mView->frameShape() != QFrame::NoFrame;
}

// Goes by the policy, so a bar shown only when needed counts even while it is hidden.
bool XDataBrowser::HasVerticalScrollBar() const {
    return mView->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

bool XDataBrowser::HasHorizontalScrollBar() const {
    return mView->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

bool XDataBrowser::HasHeader() const {
    return HeaderInset() > 0;
}

void XDataBrowser::SetSelectOnlyOne(bool one) {
    mView->setSelectionMode(one ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
}

// Forbidding an empty selection while nothing can be selected is only remembered, and
// SetIsSelectable applies it when selection is allowed again. Otherwise it takes effect at once
// and KeepSelection picks a row.
void XDataBrowser::SetAllowsEmptySelection(bool allow) {
    if (allow == mAllowsEmptySelection) return;
    if (mIsSelectable || allow) {
        mAllowsEmptySelection = allow;
        KeepSelection();
    }
    mRequestedAllowsEmptySelection = allow;
}

void XDataBrowser::SetIsSelectable(bool selectable) {
    if (selectable == mIsSelectable) return;
    if (selectable) {
        // FillRow reads this flag through GetSetItemData, so it is set first. The rows must be
        // selectable again before the remembered setting is applied, or KeepSelection would find
        // none to choose.
        mIsSelectable = true;
        for (QTreeWidgetItemIterator it(mView); *it; ++it) FillRow(**it, ItemOf(*it));
        SetAllowsEmptySelection(mRequestedAllowsEmptySelection);
        return;
    }
    // SetAllowsEmptySelection overwrites the remembered wish, so it is saved and put back. The
    // empty selection is allowed before clearing, so that KeepSelection does not select a row
    // again.
    const bool remembered = mAllowsEmptySelection;
    SetAllowsEmptySelection(true);
    mRequestedAllowsEmptySelection = remembered;
    mIsSelectable = false;
    mView->clearSelection();
    for (QTreeWidgetItemIterator it(mView); *it; ++it) FillRow(**it, ItemOf(*it));
}

void XDataBrowser::SetSortProperty(UInt32 property) {
    mSortProperty = property;
    // A property without a column hides the arrow, yet the rows are still sorted by it.
    const int column = ColumnOf(mSortProperty);
    mView->header()->setSortIndicatorShown(column >= 0);
    if (column >= 0) {
        mView->header()->setSortIndicator(column, mSortOrder == 2 ? Qt::DescendingOrder : Qt::AscendingOrder);
    }
    Update();
}

void XDataBrowser::SetSortOrder(UInt16 order) {
    // Whatever is not 2 counts as increasing.
    mSortOrder = order == 2 ? 2 : 1;
    const int column = ColumnOf(mSortProperty);
    if (column >= 0) {
        mView->header()->setSortIndicator(column, mSortOrder == 2 ? Qt::DescendingOrder : Qt::AscendingOrder);
    }
    Update();
}

void XDataBrowser::SetSortOrderAndProperty(UInt16 order, UInt32 property) {
    SetSortProperty(property);
    SetSortOrder(order);
}

int XDataBrowser::GetColumnWidth(UInt32 property) const {
    const int column = ColumnOf(property);
    return column < 0 ? 0 : mView->columnWidth(column);
}

void XDataBrowser::SetColumnWidth(UInt32 property, long width) {
    const int column = ColumnOf(property);
    // An unknown column or a width of 0 or less changes nothing. The limit is applied before the
    // cast to int: 40000 becomes 32767.
    if (column >= 0 && width > 0) mView->setColumnWidth(column, static_cast<int>(std::min(width, 0x7FFFL)));
}

int XDataBrowser::GetAllColumnWidth() const {
    int width = 0;
    for (int column = 0; column < mView->columnCount(); ++column) width += mView->columnWidth(column);
    return width;
}
