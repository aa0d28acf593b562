#include "frameworks/QNDiAppsImport/XDataBrowser.h"

#include <QHeaderView>
#include <QIcon>
#include <QTreeWidget>
#include <algorithm>
#include <set>

#include "Gravix/additions/CANotificationCenter.h"

namespace {

constexpr int kItemRole = Qt::UserRole + 1;

XDataBrowser::Item* ItemOf(const QTreeWidgetItem* row) {
    return row ? static_cast<XDataBrowser::Item*>(row->data(0, kItemRole).value<void*>()) : nullptr;
}

}  // namespace

XDataBrowser::XDataBrowser(XWindow& window, UInt32 signature, UInt32 id)
    : mView(qobject_cast<QTreeWidget*>(window.FindControl(signature, id))) {
    if (!mView) throw kErrUnknownControl;
}

XDataBrowser::~XDataBrowser() {
    for (const auto& connection : mConnections) QObject::disconnect(connection);
}

void XDataBrowser::PostConstructor() {
    ConfigureUI();
    mConnections.push_back(QObject::connect(mView, &QTreeWidget::itemSelectionChanged, mView, [this] {
        if (mUpdating) return;
        EnsureSelection();
        SelectionDidChange();
    }));
    mConnections.push_back(
        QObject::connect(mView, &QTreeWidget::itemDoubleClicked, mView, [this](QTreeWidgetItem* row, int) {
            if (row && !row->isDisabled()) ItemDoubleClicked(ItemOf(row));
        }));
    mConnections.push_back(QObject::connect(mView->header(), &QHeaderView::sectionClicked, mView, [this](int column) {
        const std::vector<UInt32> properties = ColumnProperties();
        if (column < 0 || column >= static_cast<int>(properties.size())) return;
        const bool same = properties[column] == mSortProperty;
        SetSortProperty(properties[column], same && mSortOrder == 1 ? 2 : 1);
    }));
    Update();
}

void XDataBrowser::ConfigureUI() {
    mView->setSortingEnabled(false);
    mView->setUniformRowHeights(true);
    mView->header()->setSectionsClickable(true);
}

int XDataBrowser::ItemComparison(Item* a, Item* b, UInt32 property) {
    return GetItemText(a, property).compare(GetItemText(b, property));
}

void XDataBrowser::SelectionDidChange() {
    CANotificationCenter::GetDefaultCenter().PostNotification({SelectionDidChangeNotification, this, {}});
}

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

void XDataBrowser::AddChildren(Item* parent, QTreeWidgetItem* into) {
    if (!parent) return;
    std::vector<Item*> children;
    for (int index = 0; index < parent->GetNumberOfSubitems(); ++index) {
        Item* child = parent->GetSubitemAtIndex(index);
        if (child && ShouldDisplayItem(child)) children.push_back(child);
    }
    if (mSortProperty != 0) {
        std::stable_sort(children.begin(), children.end(), [this](Item* a, Item* b) {
            const int order = ItemComparison(a, b, mSortProperty);
            return mSortOrder == 2 ? order > 0 : order < 0;
        });
    }
    const std::vector<UInt32> properties = ColumnProperties();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(children.size()));
    for (Item* child : children) {
        auto* row = new QTreeWidgetItem();
        row->setData(0, kItemRole, QVariant::fromValue(static_cast<void*>(child)));
        for (std::size_t column = 0; column < properties.size(); ++column) {
            row->setText(static_cast<int>(column), QString::fromStdString(GetItemText(child, properties[column])));
            const std::filesystem::path icon = GetItemIcon(child, properties[column]);
            if (!icon.empty()) row->setIcon(static_cast<int>(column), QIcon(QString::fromStdString(icon.string())));
        }
        if (!IsItemEnabled(child)) row->setDisabled(true);
        AddChildren(child, row);
        rows.push_back(row);
    }
    if (into) {
        into->addChildren(rows);
    } else {
        mView->addTopLevelItems(rows);
    }
}

void XDataBrowser::Update() {
    const std::vector<Item*> selected = GetSelectedItems();
    mUpdating = true;
    mView->clear();
    AddChildren(GetRootItem(), nullptr);
    mView->expandAll();
    const std::set<Item*> keep(selected.begin(), selected.end());
    for (QTreeWidgetItemIterator it(mView); *it; ++it) {
        if (keep.contains(ItemOf(*it))) (*it)->setSelected(true);
    }
    EnsureSelection();
    mUpdating = false;
    if (GetSelectedItems() != selected) SelectionDidChange();
}

void XDataBrowser::EnsureSelection() {
    if (mAllowsEmptySelection || !mView->selectedItems().isEmpty()) return;
    for (QTreeWidgetItemIterator it(mView); *it; ++it) {
        if ((*it)->isDisabled()) continue;
        const bool wasUpdating = mUpdating;
        mUpdating = true;
        mView->setCurrentItem(*it);
        (*it)->setSelected(true);
        mUpdating = wasUpdating;
        return;
    }
}

std::vector<XDataBrowser::Item*> XDataBrowser::GetSelectedItems() const {
    std::vector<Item*> items;
    for (QTreeWidgetItemIterator it(mView, QTreeWidgetItemIterator::Selected); *it; ++it) items.push_back(ItemOf(*it));
    return items;
}

std::vector<XDataBrowser::Item*> XDataBrowser::GetAllItems() const {
    std::vector<Item*> items;
    for (int row = 0; row < mView->topLevelItemCount(); ++row) items.push_back(ItemOf(mView->topLevelItem(row)));
    return items;
}

int XDataBrowser::GetSelectedRow() const {
    for (int row = 0; row < mView->topLevelItemCount(); ++row) {
        if (mView->topLevelItem(row)->isSelected()) return row;
    }
    return -1;
}

void XDataBrowser::SetSelectedRow(int row) {
    if (row < 0 || row >= mView->topLevelItemCount()) return;
    mView->setCurrentItem(mView->topLevelItem(row));
    mView->scrollToItem(mView->topLevelItem(row));
}

XDataBrowser::Item* XDataBrowser::GetFirstSelectedItem() const {
    const std::vector<Item*> items = GetSelectedItems();
    return items.empty() ? nullptr : items.front();
}

void XDataBrowser::SelectItem(Item* item) {
    for (QTreeWidgetItemIterator it(mView); *it; ++it) {
        if (ItemOf(*it) == item) {
            mView->setCurrentItem(*it);
            return;
        }
    }
}

void XDataBrowser::SetSelectOnlyOne(bool one) {
    mView->setSelectionMode(one ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
}

void XDataBrowser::SetAllowsEmptySelection(bool allows) {
    mAllowsEmptySelection = allows;
    EnsureSelection();
}

void XDataBrowser::SetIsSelectable(bool selectable) {
    if (!selectable) {
        mView->setSelectionMode(QAbstractItemView::NoSelection);
    } else if (mView->selectionMode() == QAbstractItemView::NoSelection) {
        mView->setSelectionMode(QAbstractItemView::SingleSelection);
    }
}

void XDataBrowser::SetSortProperty(UInt32 property, int order) {
    mSortProperty = order == 0 ? 0 : property;
    mSortOrder = order == 2 ? 2 : 1;
    const int column = ColumnOf(mSortProperty);
    mView->header()->setSortIndicatorShown(column >= 0);
    if (column >= 0)
        mView->header()->setSortIndicator(column, mSortOrder == 2 ? Qt::DescendingOrder : Qt::AscendingOrder);
    Update();
}

int XDataBrowser::GetColumnWidth(UInt32 property) const {
    const int column = ColumnOf(property);
    return column < 0 ? 0 : mView->columnWidth(column);
}

void XDataBrowser::SetColumnWidth(UInt32 property, int width) {
    const int column = ColumnOf(property);
    if (column >= 0 && width > 0) mView->setColumnWidth(column, width);
}
