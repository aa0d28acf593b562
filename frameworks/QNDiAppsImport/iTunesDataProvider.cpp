/*
 * Builds the playlist tree of the first parsed iTunes library and supplies the file reading and
 * text replacement that the iPhoto provider also uses. Song locations are moved first if the music
 * folder is gone, then tracks are indexed by number, because playlists refer to them that way and
 * share the song objects. The flat playlist list is sorted before it is nested. The sort order is
 * one value for the process, read while a provider is constructed.
 */
#include "frameworks/QNDiAppsImport/iTunesDataProvider.h"

#include <atomic>
#include <cstdio>

#include "frameworks/QNDFoundation/EXFileURL.h"
#include "frameworks/QNDiAppsImport/iAppsHelper.h"
#include "platform/base/FourCC.h"
#include "platform/base/PropertyList.h"
#include "platform/files/FileSystem.h"

using platform::Value;

namespace {

std::atomic<int> sSortOrder = static_cast<int>(iAppsSortOrder::kIncrease);

// Present, then its own value.
bool FlagOf(const Value& entry, std::string_view key) {
    return entry.Contains(key) && entry[key].AsBool();
}

}  // namespace

std::vector<Value> ReadLibraryFiles(const std::vector<std::filesystem::path>& files) {
    std::vector<Value> libraries;
    for (const auto& file : files) {
        platform::Bytes content;
        std::optional<Value> library;
        // ReadWholeFile returns an error, so a false result means success and only then is the
        // content parsed.
        if (!platform::ReadWholeFile(file, content)) library = platform::ParsePropertyList(content);
        if (library && library->IsDictionary()) {
            libraries.push_back(std::move(*library));
        } else {
            std::fprintf(stderr, "Failed to resolve %s -- skipping\n", FileURLOfPath(file).c_str());
        }
    }
    // Failed files leave no gap, so the first element is the first file that could be read, not
    // necessarily the first one given.
    return libraries;
}

bool ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty search text matches at every position, and the loop below would never end.
    if (from.empty()) return false;
    bool replaced = false;
    // The search resumes after the inserted text, so a replacement that contains the search text
    // is not replaced again. With "/a" to "/a/b", "/a/x" becomes "/a/b/x" and the search goes on
    // from position 4.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
        replaced = true;
    }
    return replaced;
}

// The location is stored as a file URL. One that gives no path yields nothing, while an alias that
// can't be resolved falls back to the plain path.
std::optional<std::filesystem::path> iTunesSong::URL() const {
    const auto path = PathOfFileURL(mInfo["Location"].AsString());
    if (!path) return std::nullopt;
    return ResolveAliasesInPath(*path).value_or(*path);
}

bool iTunesSong::hasAccessibleULR() const {
    // Tested once and then remembered, failures included, so repeated calls do not touch the disk
    // again.
    if (!mUrlAccTested) {
        const auto url = URL();
        mUrlAccOk = url && IsReadablePath(*url);
        mUrlAccTested = true;
    }
    return mUrlAccOk;
}

iTunesPlaylist::iTunesPlaylist(const Value& entry, const iTunesTracks& tracks)
    : mName(entry["Name"].AsString()),
      mIsMaster(FlagOf(entry, "Master")),
      mHasSmartInfo(entry.Contains("Smart Info")),
      mIsFolderType(FlagOf(entry, "Folder")),
      mParentPID(entry["Parent Persistent ID"]),
      mPlaylistPID(entry["Playlist Persistent ID"]) {
    // Item order is kept and a track listed twice appears twice. An item without a usable number
    // looks up -1, and items whose track is unknown are left out.
    for (const Value& item : entry["Playlist Items"].AsArray()) {
        const auto track = tracks.find(item["Track ID"].AsInt64(-1));
        if (track != tracks.end()) mTracks.push_back(track->second);
    }
}

// Earlier tests win: a folder that also has smart info shows the smart playlist icon.
std::uint32_t iTunesPlaylist::icon() const {
    if (mIsMaster) return "LLST"_cc;
    if (mHasSmartInfo) return "SLST"_cc;
    if (mIsFolderType) return "TFLR"_cc;
    return "ULST"_cc;
}

int iTunesPlaylist::sortWeight() const {
    if (mIsMaster) return 3;
    if (mName == "Party Shuffle") return 2;
    return mHasSmartInfo ? 1 : 0;
}

iAppsFolder* iTunesPlaylist::subfolderAtIndex(std::size_t index) const {
    return index < mSubItemsArray.size() ? mSubItemsArray[index].get() : nullptr;
}

iAppsFile* iTunesPlaylist::fileAtIndex(std::size_t index) const {
    return index < mTracks.size() ? mTracks[index].get() : nullptr;
}

void iTunesPlaylist::addSubItem(std::shared_ptr<iTunesPlaylist> item) {
    if (!item) return;
    // The index counts the folders already placed and so marks where the next one goes. Adding
    // list A, folder F, list B and folder G gives F, G, A, B. Inserting a folder elsewhere without
    // advancing the index would break this order.
    if (item->isFolderType()) {
        mSubItemsArray.insert(mSubItemsArray.begin() + static_cast<std::ptrdiff_t>(mLastAddedSubfolderIndex++),
                              std::move(item));
    } else {
        mSubItemsArray.push_back(std::move(item));
    }
}

iTunesDataProvider::iTunesDataProvider() : iTunesDataProvider(iAppsHelper::iTunesRecentDatabases()) {}

iTunesDataProvider::iTunesDataProvider(const std::vector<std::filesystem::path>& libraryFiles)
    : iTunesDataProvider(ReadLibraryFiles(libraryFiles)) {}

iTunesDataProvider::iTunesDataProvider(const std::vector<Value>& libraries) {
    if (libraries.empty()) return;
    Value library = libraries.front();
    // Only a library that names its music folder can be moved, and this must happen before the
    // songs take their entries.
    if (library.Contains("Music Folder")) library = updateLibrary(library);
    for (const auto& [key, entry] : library["Tracks"].AsDictionary()) {
        // Entries without a numeric ID can't be referred to by a playlist and are skipped. If two
        // share an ID, the later one replaces the earlier.
        if (!entry.IsDictionary() || !entry["Track ID"].IsNumber()) continue;
        mTracks[entry["Track ID"].AsInt64()] = std::make_shared<iTunesSong>(entry);
    }
    for (const Value& entry : library["Playlists"].AsArray()) {
        if (!entry.IsDictionary()) continue;
        auto playlist = std::make_shared<iTunesPlaylist>(entry, mTracks);
        if (playlist->isMaster()) {
            mPlaylists.insert(mPlaylists.begin(), std::move(playlist));
        } else {
            mPlaylists.push_back(std::move(playlist));
        }
    }
    // Sorting must see the flat list; correctPlayListsHierarchy then moves playlists under their
    // parents and may drop some.
    SortFolders(mPlaylists, defaultSortOrder());
    correctPlayListsHierarchy(mPlaylists);
}

void iTunesDataProvider::correctPlayListsHierarchy(std::vector<std::shared_ptr<iTunesPlaylist>>& playlists) {
    // The nesting algorithm is shared with the photo albums; only the parent accessor and the
    // parent search differ.
    CorrectHierarchy(playlists, &iTunesPlaylist::parentPersistentID, findParentForItem);
}

std::shared_ptr<iTunesPlaylist> iTunesDataProvider::findParentForItem(
    const iTunesPlaylist& item, const std::vector<std::shared_ptr<iTunesPlaylist>>& array) {
    return FindParentForItem(item, array, &iTunesPlaylist::parentPersistentID, &iTunesPlaylist::playlistPersistentID);
}

iAppsFolder* iTunesDataProvider::subfolderAtIndex(std::size_t index) const {
    return index < mPlaylists.size() ? mPlaylists[index].get() : nullptr;
}

Value iTunesDataProvider::updateLibrary(const Value& library) {
    Value copy = library;
    const std::string oldFolder = copy["Music Folder"].AsString();
    const auto oldPath = PathOfFileURL(oldFolder);
    // A music folder that can still be read has not moved, so the library is returned unchanged.
    if (oldPath && IsReadablePath(*oldPath)) return copy;
    const std::filesystem::path defaultLibrary = iAppsHelper::defaultLibraryPath("iTunesRecentDatabases");
    if (defaultLibrary.empty()) return copy;
    // The new folder is expected beside the default library file, under this fixed name.
    const auto expected = ResolveAliasesInPath(defaultLibrary.parent_path() / "iTunes Music");
    if (!expected) return copy;
    std::string newFolder = FileURLOfPath(*expected);
    if (!newFolder.ends_with('/')) newFolder += '/';
    if (newFolder == oldFolder || !IsReadablePath(*expected)) return copy;
    copy.Set("Music Folder", newFolder);
    Value::Dictionary& tracks = copy.EditDictionary()["Tracks"].EditDictionary();
    for (auto& [key, entry] : tracks) {
        std::string location = entry["Location"].AsString();
        // The match is on URL text, not on paths, so a song follows the move only if its location
        // spells the folder exactly as "Music Folder" does. Songs stored elsewhere keep their
        // location.
        if (entry.IsDictionary() && ReplaceAll(location, oldFolder, newFolder)) entry.Set("Location", location);
    }
    return copy;
}

bool iTunesDataProvider::sourceApplicationPresents() {
    return iAppsHelper::iTunesApplicationVersionSupported();
}
int iTunesDataProvider::defaultSortOrder() {
    return sSortOrder;
}
// Does not re-sort existing providers; the next one constructed uses the new order.
void iTunesDataProvider::setDefaultSortOrder(int order) {
    sSortOrder = order;
}
