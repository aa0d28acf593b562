/*
 * Ties the browser views to the library readers' trees. A view asks its data source for folders or
 * files and gets wrappers, made on demand around the readers' objects and owned by the wrapper of
 * their parent. Questions about showing or enabling a file go to the delegate, while selection
 * changes go out as notifications. The wrappers hold plain pointers, so the readers' objects must
 * outlive their use.
 */
#include "frameworks/QNDiAppsImport/iAppsViews.h"

#include <QHeaderView>
#include <QTreeWidget>

#include "Gravix/additions/CANotificationCenter.h"

// Without a delegate, or for a null file, the answer is yes; the delegate is not called with null.
bool iAppsFileView::ShouldDisplayFile(File* file) {
    return !mDelegate || !file || mDelegate->ShouldDisplayFileInView(this, file);
}

bool iAppsFileView::IsFileEnabled(File* file) {
    return !mDelegate || !file || mDelegate->IsFileEnabledInView(this, file);
}

void iAppsFileView::NotifySelectionChanged() {
    // The sender is the iAppsFileView part of the object, whose address can differ from its
    // browser part. An observer that filters by sender must register that same pointer.
    CANotificationCenter::GetDefaultCenter().PostNotification({SelectionDidChangeNotification, this, {}});
}

void iAppsFolderView::ConfigureUI() {
    XDataBrowser::ConfigureUI();
    GetView()->setRootIsDecorated(true);
    // The user can neither fold the tree nor, with the header not clickable, change its sorting.
    GetView()->setItemsExpandable(false);
    GetView()->header()->setSectionsClickable(false);
    SetSelectOnlyOne(true);
    SetAllowsEmptySelection(false);
}

long iAppsFolderView::GetSetItemData(ItemID item, UInt32 property, ItemData& data, bool setValue) {
    const Folder* folder = ItemToFolder(ItemIDToItem(item));
    if (setValue || !folder || property != kFolderProperty) {
        return XDataBrowser::GetSetItemData(item, property, data, setValue);
    }
    const std::string name = folder->GetFolderName();
    // "Trip\nMay" shows as "Trip"; without a line break the whole name is kept.
    data.text = name.substr(0, name.find('\n'));
    if (iconFileOf && folder->GetFolderIcon() != 0) data.icon = iconFileOf(folder->GetFolderIcon());
    return 0;
}

bool iAppsFolderView::ItemComparison(ItemID first, ItemID second, UInt32 property) {
    const Folder* a = ItemToFolder(ItemIDToItem(first));
    const Folder* b = ItemToFolder(ItemIDToItem(second));
    if (!a || !b || property != kFolderProperty) return XDataBrowser::ItemComparison(first, second, property);
    // Names are compared byte by byte, so "Zoo" comes before "apple".
    if (a->GetSortWeight() == b->GetSortWeight()) return a->GetFolderName() < b->GetFolderName();
    // The heavier folder stays on top in both orders, since the browser reads the answer backwards for a decreasing
    // one.
    if (GetSortOrder() == 2) return a->GetSortWeight() < b->GetSortWeight();
    // With weights 10 and 0, this puts 10 first; for order 2 the line above answers false for the
    // same pair, which read backwards again puts 10 first.
    return a->GetSortWeight() > b->GetSortWeight();
}

void iAppsFolderView::SetSortOrder(UInt16 order) {
    if (order == 0) {
        SetSortProperty(0);
        return;
    }
    SetSortProperty(kFolderProperty);
    XDataBrowser::SetSortOrder(order);
}

void iAppsFolderView::SetDataSource(DataSource* source) {
    // Setting the same source again does not reload, so a source whose contents changed needs its
    // own ReloadData.
    if (source == mDataSource) return;
    mDataSource = source;
    ReloadData();
}

iAppsOutlineView::iAppsOutlineView(XWindow& window, UInt32 signature, UInt32 id)
    : iAppsFolderView(window, signature, id) {
    // By now the iAppsFolderView part is complete, so virtual calls made from here reach its
    // overrides.
    PostConstructor();
}

XDataBrowser::Item* iAppsFileTableView::RootItem::GetSubitemAtIndex(int index) const {
    // A file that is not also a browser item gives null.
    return mSource ? dynamic_cast<FileItem*>(mSource->GetFileAtIndex(index)) : nullptr;
}

void iAppsFileTableView::SetDataSource(iAppsFileView::DataSource* source) {
    if (!mRoot) mRoot = std::make_unique<RootItem>();
    if (mRoot->mSource == source) return;
    mRoot->mSource = source;
    ReloadData();
}

std::optional<std::filesystem::path> iAppsFileTableView::GetSelectedFileURL() {
    const auto* file = dynamic_cast<File*>(GetSelectedItem());
    return file ? file->GetFileURL() : std::nullopt;
}

void iAppsFileTableView::ConfigureUI() {
    XDataBrowser::ConfigureUI();
    GetView()->setRootIsDecorated(false);
    SetAllowsEmptySelection(false);
}

void iAppsFileTableView::SelectionDidChange(ItemID item) {
    // The base class deals with the change before the file view's observers hear of it and ask for
    // the selection.
    XDataBrowser::SelectionDidChange(item);
    NotifySelectionChanged();
}

void iAppsFileTableView::ItemNotification(ItemID item, UInt32 message) {
    if (message != kItemDoubleClicked) {
        XDataBrowser::ItemNotification(item, message);
    } else if (GetDelegate()) {
        GetDelegate()->FileViewDidDoubleClick(this);
    }
}

// No list stays distinct from an empty list. An item that is not a file leaves a null entry, which
// callers have to skip.
std::optional<iAppsFileView::Files> iAppsFileTableView::FilesOf(const std::optional<std::vector<Item*>>& items) {
    if (!items) return std::nullopt;
    Files files;
    for (Item* item : *items) files.push_back(dynamic_cast<File*>(item));
    return files;
}

void FolderWrapper::SetNativeFolder(iAppsFolder* folder) {
    if (folder == mFolder) return;
    // Destroys the wrappers handed out so far, together with those below them; setting the same
    // folder again keeps them.
    mChildren.clear();
    mFolder = folder;
}

FileWrapper* FolderWrapper::GetFileWrapperAtIndex(int index) const {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    iAppsFile* file = mFolder && index >= 0 ? mFolder->fileAtIndex(static_cast<std::size_t>(index)) : nullptr;
    if (!file) return nullptr;
    // The key is the object's address and not its index, so a file keeps its wrapper when its
    // position changes.
    auto& wrapper = mChildren[file];
    if (!wrapper) wrapper = std::make_unique<FileWrapper>(file);
    return dynamic_cast<FileWrapper*>(wrapper.get());
}

FolderWrapper* FolderWrapper::GetSubfolderWrapperAtIndex(int index) const {
    iAppsFolder* folder = mFolder && index >= 0 ? mFolder->subfolderAtIndex(static_cast<std::size_t>(index)) : nullptr;
    if (!folder) return nullptr;
    auto& wrapper = mChildren[folder];
    if (!wrapper) wrapper = std::make_unique<FolderWrapper>(folder);
    return dynamic_cast<FolderWrapper*>(wrapper.get());
}

FolderWrapper* iAppsDataProviderWrapper::GetRootFolderWrapper() {
    iAppsFolder* root = mProvider ? &mProvider->rootFolder() : nullptr;
    // The root is compared by address, so a different provider with the same root keeps the
    // existing wrappers.
    if (mRoot && mRoot->GetNativeFolder() == root) return mRoot.get();
    mRoot = root ? std::make_unique<FolderWrapper>(root) : nullptr;
    return mRoot.get();
}
