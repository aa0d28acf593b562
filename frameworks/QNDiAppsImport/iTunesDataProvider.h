#pragma once

#include <map>

#include "frameworks/QNDiAppsImport/iAppsLibraryTree.h"

// A song of the music library.
class iTunesSong : public iAppsFile {
public:
    explicit iTunesSong(platform::Value entry) : mInfo(std::move(entry)) {}

    std::optional<std::filesystem::path> URL() const override;
    std::optional<std::filesystem::path> thumbURL() const override { return std::nullopt; }
    std::string displayName() const override { return mInfo["Name"].AsString(); }
    bool hasAccessibleULR() const override;
    const platform::Value& info() const override { return mInfo; }

private:
    platform::Value mInfo;
    mutable bool mUrlAccTested = false;
    mutable bool mUrlAccOk = false;
};

using iTunesTracks = std::map<std::int64_t, std::shared_ptr<iTunesSong>>;

// A playlist, a smart playlist, a playlist folder or the whole library.
class iTunesPlaylist : public iAppsFolderBase {
public:
    iTunesPlaylist(const platform::Value& entry, const iTunesTracks& tracks);

    std::uint32_t icon() const override;
    int sortWeight() const override;
    std::string displayName() const override { return mName; }
    std::size_t numberOfSubfolders() const override { return mSubItemsArray.size(); }
    iAppsFolder* subfolderAtIndex(std::size_t index) const override;
    std::size_t numberOfFiles() const override { return mTracks.size(); }
    iAppsFile* fileAtIndex(std::size_t index) const override;

    bool isMaster() const { return mIsMaster; }
    bool hasSmartInfo() const { return mHasSmartInfo; }
    bool isFolderType() const { return mIsFolderType; }
    const platform::Value& parentPersistentID() const { return mParentPID; }
    const platform::Value& playlistPersistentID() const { return mPlaylistPID; }
    const std::vector<std::shared_ptr<iTunesPlaylist>>& subItemsArray() const { return mSubItemsArray; }
    // Nested folders come first, in the order they were added, then the other playlists.
    void addSubItem(std::shared_ptr<iTunesPlaylist> item);

private:
    std::vector<std::shared_ptr<iTunesSong>> mTracks;
    std::string mName;
    bool mIsMaster = false;
    bool mHasSmartInfo = false;
    bool mIsFolderType = false;
    platform::Value mParentPID;
    platform::Value mPlaylistPID;
    std::vector<std::shared_ptr<iTunesPlaylist>> mSubItemsArray;
    std::size_t mLastAddedSubfolderIndex = 0;
};

// The music library: its playlists, sorted and nested. As a folder it has no name, icon or files of its own.
class iTunesDataProvider : public iAppsImportPanelDataProvider, public iAppsFolder {
public:
    // The library the locator finds.
    iTunesDataProvider();
    // The first of the files that reads as a property list; a file that does not is logged and passed over.
    explicit iTunesDataProvider(const std::vector<std::filesystem::path>& libraryFiles);
    // The first library of the list.
    explicit iTunesDataProvider(const std::vector<platform::Value>& libraries);

    iAppsFolder& rootFolder() override { return *this; }
    std::uint32_t icon() const override { return 0; }
    int sortWeight() const override { return 0; }
    std::string displayName() const override { return {}; }
    std::size_t numberOfSubfolders() const override { return mPlaylists.size(); }
    iAppsFolder* subfolderAtIndex(std::size_t index) const override;
    std::size_t numberOfFiles() const override { return 0; }
    iAppsFile* fileAtIndex(std::size_t) const override { return nullptr; }

    // When the music folder has moved, to where the default library path says, the songs' locations follow it.
    static platform::Value updateLibrary(const platform::Value& library);

    // Nests the playlists under their parent folders; one whose parent is missing, or whose nesting would make a
    // cycle, is dropped.
    static void correctPlayListsHierarchy(std::vector<std::shared_ptr<iTunesPlaylist>>& playlists);
    // The last playlist of the array, or of its nested playlists, that the item names as its parent.
    static std::shared_ptr<iTunesPlaylist> findParentForItem(const iTunesPlaylist& item,
                                                             const std::vector<std::shared_ptr<iTunesPlaylist>>& array);

    static bool sourceApplicationPresents();
    static int defaultSortOrder();
    static void setDefaultSortOrder(int order);

private:
    iTunesTracks mTracks;
    std::vector<std::shared_ptr<iTunesPlaylist>> mPlaylists;
};

// The libraries among the files, each read as UTF-8 text and parsed; "Failed to resolve <url> -- skipping" on standard
// error for one that fails.
std::vector<platform::Value> ReadLibraryFiles(const std::vector<std::filesystem::path>& files);

// Every literal occurrence of `from` in `text` replaced by `to`; false when there was none.
bool ReplaceAll(std::string& text, const std::string& from, const std::string& to);
