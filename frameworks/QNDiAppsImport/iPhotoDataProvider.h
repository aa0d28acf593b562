#pragma once

#include <map>

#include "frameworks/QNDiAppsImport/iAppsLibraryTree.h"

// A picture of the photo library.
class iPhotoPhoto : public iAppsFile {
public:
    explicit iPhotoPhoto(platform::Value entry) : mInfo(std::move(entry)) {}

    std::optional<std::filesystem::path> URL() const override { return pathOf("ImagePath"); }
    std::optional<std::filesystem::path> thumbURL() const override { return pathOf("ThumbPath"); }
    // The caption, else the file's name without its extension.
    std::string displayName() const override;
    bool hasAccessibleULR() const override;
    const platform::Value& info() const override { return mInfo; }

private:
    std::optional<std::filesystem::path> pathOf(std::string_view key) const;

    platform::Value mInfo;
    mutable bool mUrlAccTested = false;
    mutable bool mUrlAccOk = false;
};

using iPhotoPhotos = std::map<std::string, std::shared_ptr<iPhotoPhoto>, std::less<>>;

// An album, a roll, a smart album, a book and so on, or the whole library.
class iPhotoAlbum : public iAppsFolderBase {
public:
    // `generation` is 1, 2, or 6 for the newest second-generation libraries; first-generation albums add the pictures
    // of their own entries to `photos`.
    iPhotoAlbum(const platform::Value& entry, iPhotoPhotos& photos, int generation);
    iPhotoAlbum(std::string name, const platform::Value& entry, iPhotoPhotos& photos, int generation);

    std::uint32_t icon() const override;
    int sortWeight() const override;
    std::string displayName() const override { return mName; }
    std::size_t numberOfSubfolders() const override { return mSubItemsArray.size(); }
    iAppsFolder* subfolderAtIndex(std::size_t index) const override;
    std::size_t numberOfFiles() const override { return mPhotos.size(); }
    iAppsFile* fileAtIndex(std::size_t index) const override;

    bool isMaster() const { return mIsMaster; }
    const std::string& type() const { return mType; }
    float libraryVersion() const { return mLibraryVersion; }
    const platform::Value& parentID() const { return mParentID; }
    const platform::Value& albumID() const { return mAlbumID; }
    const std::vector<std::shared_ptr<iPhotoAlbum>>& subItemsArray() const { return mSubItemsArray; }
    void addSubItem(std::shared_ptr<iPhotoAlbum> item);

private:
    std::vector<std::shared_ptr<iPhotoPhoto>> mPhotos;
    std::string mName;
    bool mIsMaster = false;
    std::string mType;
    float mLibraryVersion = 0;
    platform::Value mParentID;
    platform::Value mAlbumID;
    std::vector<std::shared_ptr<iPhotoAlbum>> mSubItemsArray;
};

// The photo library of either generation: its albums, nested. As a folder it has no name, icon or files.
class iPhotoDataProvider : public iAppsImportPanelDataProvider, public iAppsFolder {
public:
    iPhotoDataProvider();
    explicit iPhotoDataProvider(const std::vector<std::filesystem::path>& libraryFiles);
    explicit iPhotoDataProvider(const std::vector<platform::Value>& libraries);

    iAppsFolder& rootFolder() override { return *this; }
    std::uint32_t icon() const override { return 0; }
    int sortWeight() const override { return 0; }
    std::string displayName() const override { return {}; }
    std::size_t numberOfSubfolders() const override { return mAlbums.size(); }
    iAppsFolder* subfolderAtIndex(std::size_t index) const override;
    std::size_t numberOfFiles() const override { return 0; }
    iAppsFile* fileAtIndex(std::size_t) const override { return nullptr; }
    std::size_t numberOfPhotos() const { return mPhotos.size(); }

    // When the library folder has moved to where the default library path says, the pictures' paths follow it.
    static platform::Value updateLibrary(const platform::Value& library, int majorVersion);

    // Nests the albums under their parents, as the playlists of the music library are nested.
    static void correctAlbumsHierarchy(std::vector<std::shared_ptr<iPhotoAlbum>>& albums);
    static std::shared_ptr<iPhotoAlbum> findParentForItem(const iPhotoAlbum& item,
                                                          const std::vector<std::shared_ptr<iPhotoAlbum>>& array);

    static bool sourceApplicationPresents();
    static int defaultSortOrder();
    static void setDefaultSortOrder(int order);

private:
    iPhotoPhotos mPhotos;
    std::vector<std::shared_ptr<iPhotoAlbum>> mAlbums;
};
