#pragma once

// The views of an import panel's window: the folder list (albums, playlists) and the file view (pictures, songs) of
// the selected folder, and the wrappers that show the library readers' trees in them.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frameworks/QNDiAppsImport/XDataBrowser.h"
#include "frameworks/QNDiAppsImport/iAppsLibraryTree.h"
#include "platform/base/FourCC.h"

// A view of the files of one folder: a grid of pictures, or a table of songs.
class iAppsFileView {
public:
    static constexpr char SelectionDidChangeNotification[] = "iAppsFileView::SelectionDidChangeNotification";

    class File {
    public:
        virtual ~File() = default;
        virtual std::optional<std::filesystem::path> GetFileURL() const = 0;
        virtual const platform::Value& GetInfo() const = 0;
        virtual std::optional<std::filesystem::path> GetThumbURL() const = 0;
        virtual std::string GetDisplayName() const = 0;
        virtual bool HasAccessibleURL() const = 0;
    };
    class DataSource {
    public:
        virtual ~DataSource() = default;
        virtual int GetNumberOfFiles() = 0;
        virtual File* GetFileAtIndex(int index) = 0;
    };
    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual bool ShouldDisplayFileInView(iAppsFileView* view, File* file) = 0;
        virtual bool IsFileEnabledInView(iAppsFileView* view, File* file) = 0;
        virtual void FileViewDidDoubleClick(iAppsFileView* view) = 0;
    };
    using Files = std::vector<File*>;

    virtual ~iAppsFileView() = default;
    // Nothing when there are none to give.
    virtual std::optional<Files> CopySelectedFiles() = 0;
    virtual std::optional<Files> CopyAllFiles() = 0;
    virtual void ReloadData() = 0;
    virtual void SetAllowsEmptySelection(bool allows) = 0;
    virtual void SetIsSelectable(bool selectable) = 0;
    virtual DataSource* GetDataSource() const = 0;
    virtual void SetDataSource(DataSource* source) = 0;
    virtual std::optional<std::filesystem::path> GetSelectedFileURL() = 0;
    virtual void SetAllowsMultipleSelection(bool allows) = 0;
    virtual long GetSelectedItemIndex() = 0;
    virtual void SetItemSelectedAtIndex(long index) = 0;

    bool ShouldDisplayFile(File* file);
    bool IsFileEnabled(File* file);
    Delegate* GetDelegate() const { return mDelegate; }
    void SetDelegate(Delegate* delegate) { mDelegate = delegate; }
    void NotifySelectionChanged();

private:
    Delegate* mDelegate = nullptr;
};

// The folders of a library in a list, the one with the highest sort weight (the whole library) on top.
class iAppsFolderView : public XDataBrowser {
public:
    static constexpr UInt32 kFolderProperty = "FLDR"_cc;

    class Folder : public XDataBrowser::Item {
    public:
        int GetNumberOfSubitems() const override { return GetNumberOfSubfolders(); }
        Item* GetSubitemAtIndex(int index) const override { return GetSubfolderAtIndex(index); }
        virtual int GetNumberOfSubfolders() const = 0;
        virtual Folder* GetSubfolderAtIndex(int index) const = 0;
        virtual std::string GetFolderName() const = 0;
        virtual UInt32 GetFolderIcon() const = 0;
        virtual int GetSortWeight() const = 0;
    };
    class DataSource {
    public:
        virtual ~DataSource() = default;
        virtual Folder* GetRootFolder() = 0;
    };

    iAppsFolderView(XWindow& window, UInt32 signature, UInt32 id) : XDataBrowser(window, signature, id) {}

    void ConfigureUI() override;
    Item* GetRootItem() override { return mDataSource ? mDataSource->GetRootFolder() : nullptr; }
    // 0 when no column sorts.
    UInt16 GetSortOrder() const override { return GetSortProperty() == 0 ? 0 : XDataBrowser::GetSortOrder(); }
    // 0 sorts by nothing; any other order sorts the folders by name, the heaviest on top.
    void SetSortOrder(UInt16 order) override;
    // A folder's text is its name up to its first line break.
    long GetSetItemData(ItemID item, UInt32 property, ItemData& data, bool setValue) override;
    bool ItemComparison(ItemID first, ItemID second, UInt32 property) override;

    void SetDataSource(DataSource* source);
    DataSource* GetDataSource() const { return mDataSource; }
    static Folder* ItemToFolder(Item* item) { return dynamic_cast<Folder*>(item); }
    static Item* FolderToItem(Folder* folder) { return folder; }
    // The icon file of a folder kind, given by the panel; empty for none.
    std::function<std::filesystem::path(UInt32 icon)> iconFileOf;

private:
    DataSource* mDataSource = nullptr;
};

// The folder list of a panel window, ready once made.
class iAppsOutlineView : public iAppsFolderView {
public:
    iAppsOutlineView(XWindow& window, UInt32 signature, UInt32 id);
};

// Files in a table, one row each.
class iAppsFileTableView : public iAppsFileView, public XDataBrowser {
public:
    class FileItem : public XDataBrowser::Item, public iAppsFileView::File {};
    class RootItem : public XDataBrowser::Item {
    public:
        int GetNumberOfSubitems() const override { return mSource ? mSource->GetNumberOfFiles() : 0; }
        Item* GetSubitemAtIndex(int index) const override;
        iAppsFileView::DataSource* mSource = nullptr;
    };

    iAppsFileTableView(XWindow& window, UInt32 signature, UInt32 id) : XDataBrowser(window, signature, id) {}

    std::optional<Files> CopySelectedFiles() override { return FilesOf(CopySelectedItems()); }
    std::optional<Files> CopyAllFiles() override { return FilesOf(CopyItems()); }
    void ReloadData() override { XDataBrowser::ReloadData(); }
    void SetAllowsEmptySelection(bool allows) override { XDataBrowser::SetAllowsEmptySelection(allows); }
    void SetIsSelectable(bool selectable) override { XDataBrowser::SetIsSelectable(selectable); }
    iAppsFileView::DataSource* GetDataSource() const override { return mRoot ? mRoot->mSource : nullptr; }
    void SetDataSource(iAppsFileView::DataSource* source) override;
    std::optional<std::filesystem::path> GetSelectedFileURL() override;
    void SetAllowsMultipleSelection(bool allows) override { SetSelectOnlyOne(!allows); }
    long GetSelectedItemIndex() override { return GetSelectedRow(); }
    void SetItemSelectedAtIndex(long index) override { SetSelectedRow(static_cast<int>(index)); }

    void ConfigureUI() override;
    Item* GetRootItem() override { return mRoot.get(); }
    bool ShouldDisplayItem(Item* item) override { return ShouldDisplayFile(dynamic_cast<File*>(item)); }
    bool IsItemEnabled(Item* item) override { return IsFileEnabled(dynamic_cast<File*>(item)); }
    void SelectionDidChange(ItemID item) override;
    // A double click on a file goes to the delegate.
    void ItemNotification(ItemID item, UInt32 message) override;

private:
    static std::optional<Files> FilesOf(const std::optional<std::vector<Item*>>& items);

    std::unique_ptr<RootItem> mRoot;
};

// Wrappers of the readers' objects, made the first time they are asked for and kept while their parent lives.
class ItemWrapper {
public:
    virtual ~ItemWrapper() = default;
};

class FileWrapper : public ItemWrapper, public iAppsFileTableView::FileItem {
public:
    explicit FileWrapper(iAppsFile* file) { SetNativeFile(file); }
    std::optional<std::filesystem::path> GetFileURL() const override { return mFile->URL(); }
    const platform::Value& GetInfo() const override { return mFile->info(); }
    std::optional<std::filesystem::path> GetThumbURL() const override { return mFile->thumbURL(); }
    std::string GetDisplayName() const override { return mFile->displayName(); }
    bool HasAccessibleURL() const override { return mFile->hasAccessibleULR(); }
    void SetNativeFile(iAppsFile* file) { mFile = file; }
    iAppsFile* GetNativeFile() const { return mFile; }

private:
    iAppsFile* mFile = nullptr;
};

class FolderWrapper : public ItemWrapper, public iAppsFolderView::Folder, public iAppsFileView::DataSource {
public:
    explicit FolderWrapper(iAppsFolder* folder) { SetNativeFolder(folder); }
    ~FolderWrapper() override { SetNativeFolder(nullptr); }

    int GetNumberOfSubfolders() const override { return mFolder ? static_cast<int>(mFolder->numberOfSubfolders()) : 0; }
    Folder* GetSubfolderAtIndex(int index) const override { return GetSubfolderWrapperAtIndex(index); }
    std::string GetDisplayName() const { return mFolder ? mFolder->displayName() : std::string(); }
    UInt32 GetIcon() const { return mFolder ? mFolder->icon() : 0; }
    std::string GetFolderName() const override { return GetDisplayName(); }
    UInt32 GetFolderIcon() const override { return GetIcon(); }
    int GetSortWeight() const override { return mFolder ? mFolder->sortWeight() : 0; }
    int GetNumberOfFiles() override { return mFolder ? static_cast<int>(mFolder->numberOfFiles()) : 0; }
    iAppsFileView::File* GetFileAtIndex(int index) override { return GetFileWrapperAtIndex(index); }

    // The same object gives the same wrapper; none past the end.
    FileWrapper* GetFileWrapperAtIndex(int index) const;
    FolderWrapper* GetSubfolderWrapperAtIndex(int index) const;
    // Another folder lets go of the wrappers of the old one's contents.
    void SetNativeFolder(iAppsFolder* folder);
    iAppsFolder* GetNativeFolder() const { return mFolder; }

private:
    iAppsFolder* mFolder = nullptr;
    mutable std::map<const void*, std::unique_ptr<ItemWrapper>> mChildren;
};

class iAppsDataProviderWrapper {
public:
    void SetNativeProvider(iAppsImportPanelDataProvider* provider) { mProvider = provider; }
    iAppsImportPanelDataProvider* GetNativeProvider() const { return mProvider; }
    // Made anew when the provider's root folder is another object.
    virtual FolderWrapper* GetRootFolderWrapper();
    virtual ~iAppsDataProviderWrapper() = default;

private:
    iAppsImportPanelDataProvider* mProvider = nullptr;
    std::unique_ptr<FolderWrapper> mRoot;
};
