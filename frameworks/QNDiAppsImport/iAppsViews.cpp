#include "frameworks/QNDiAppsImport/iAppsViews.h"

#include <QHeaderView>
#include <QTreeWidget>

#include "Gravix/additions/CANotificationCenter.h"

bool iAppsFileView::ShouldDisplayFile(File* file) {
    return !mDelegate || !file || mDelegate->ShouldDisplayFileInView(this, file);
}

bool iAppsFileView::IsFileEnabled(File* file) {
    return !mDelegate || !file || mDelegate->IsFileEnabledInView(this, file);
}

void iAppsFileView::NotifySelectionChanged() {
    CANotificationCenter::GetDefaultCenter().PostNotification({SelectionDidChangeNotification, this, {}});
}

void iAppsFolderView::ConfigureUI() {
    XDataBrowser::ConfigureUI();
    GetView()->setRootIsDecorated(true);
    GetView()->setItemsExpandable(false);
    GetView()->header()->setSectionsClickable(false);
    SetSelectOnlyOne(true);
    SetAllowsEmptySelection(false);
}

std::string iAppsFolderView::GetItemText(Item* item, UInt32 property) {
    const Folder* folder = ItemToFolder(item);
    if (!folder || property != kFolderProperty) return XDataBrowser::GetItemText(item, property);
    const std::string name = folder->GetFolderName();
    return name.substr(0, name.find('\n'));
}

std::filesystem::path iAppsFolderView::GetItemIcon(Item* item, UInt32 property) {
    const Folder* folder = ItemToFolder(item);
    if (!folder || property != kFolderProperty || !iconFileOf || folder->GetFolderIcon() == 0) return {};
    return iconFileOf(folder->GetFolderIcon());
}

int iAppsFolderView::ItemComparison(Item* a, Item* b, UInt32 property) {
    const Folder* first = ItemToFolder(a);
    const Folder* second = ItemToFolder(b);
    if (!first || !second || property != kFolderProperty) return XDataBrowser::ItemComparison(a, b, property);
    if (first->GetSortWeight() == second->GetSortWeight()) {
        return first->GetFolderName().compare(second->GetFolderName());
    }
    // The heavier folder stays on top in both orders, since the browser reverses the answer for a decreasing one.
    const bool firstHeavier = first->GetSortWeight() > second->GetSortWeight();
    if (GetSortOrder() == 2) return firstHeavier ? 1 : -1;
    return firstHeavier ? -1 : 1;
}

void iAppsFolderView::SetDataSource(DataSource* source) {
    if (source == mDataSource) return;
    mDataSource = source;
    Update();
}

iAppsOutlineView::iAppsOutlineView(XWindow& window, UInt32 signature, UInt32 id)
    : iAppsFolderView(window, signature, id) {
    PostConstructor();
}

XDataBrowser::Item* iAppsFileTableView::RootItem::GetSubitemAtIndex(int index) const {
    return mSource ? dynamic_cast<FileItem*>(mSource->GetFileAtIndex(index)) : nullptr;
}

void iAppsFileTableView::SetDataSource(iAppsFileView::DataSource* source) {
    if (!mRoot) mRoot = std::make_unique<RootItem>();
    if (mRoot->mSource == source) return;
    mRoot->mSource = source;
    Update();
}

std::optional<std::filesystem::path> iAppsFileTableView::GetSelectedFileURL() {
    const auto* file = dynamic_cast<File*>(GetFirstSelectedItem());
    return file ? file->GetFileURL() : std::nullopt;
}

void iAppsFileTableView::ConfigureUI() {
    XDataBrowser::ConfigureUI();
    GetView()->setRootIsDecorated(false);
    SetAllowsEmptySelection(false);
}

void iAppsFileTableView::SelectionDidChange() {
    XDataBrowser::SelectionDidChange();
    NotifySelectionChanged();
}

void iAppsFileTableView::ItemDoubleClicked(Item*) {
    if (GetDelegate()) GetDelegate()->FileViewDidDoubleClick(this);
}

std::optional<iAppsFileView::Files> iAppsFileTableView::FilesOf(const std::vector<Item*>& items) {
    Files files;
    for (Item* item : items) files.push_back(dynamic_cast<File*>(item));
    return files;
}

FileWrapper* FolderWrapper::GetFileWrapperAtIndex(int index) const {
    iAppsFile* file = mFolder && index >= 0 ? mFolder->fileAtIndex(static_cast<std::size_t>(index)) : nullptr;
    if (!file) return nullptr;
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
    if (mRoot && mRoot->GetNativeFolder() == root) return mRoot.get();
    mRoot = root ? std::make_unique<FolderWrapper>(root) : nullptr;
    return mRoot.get();
}
