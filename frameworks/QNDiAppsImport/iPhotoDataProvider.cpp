/*
 * Turns the first parsed iPhoto library into a tree of albums whose pictures are shared objects,
 * so one picture listed in several albums exists once. The constructors narrow from recent
 * databases to files to parsed values, and the last one does the work: it moves stale paths,
 * creates pictures, builds the albums, sorts the flat list and then nests it. Paths must be moved
 * first because each picture takes its entry when it is made. Sort order is shared by the whole
 * process and read during construction.
 */
#include "frameworks/QNDiAppsImport/iPhotoDataProvider.h"

#include <atomic>
#include <cstdio>

#include "frameworks/QNDFoundation/EXFileURL.h"
#include "frameworks/QNDiAppsImport/iAppsHelper.h"
#include "frameworks/QNDiAppsImport/iTunesDataProvider.h"
#include "platform/base/FourCC.h"

using platform::Value;

namespace {

std::atomic<int> sSortOrder = static_cast<int>(iAppsSortOrder::kNone);

// Replaces the old root in the paths of a picture entry; false when nothing changed.
bool MovePaths(Value& entry, const std::string& from, const std::string& to, std::initializer_list<const char*> keys) {
    // An empty old root changes nothing, because ReplaceAll refuses an empty search text.
    bool changed = false;
    for (const char* key : keys) {
        std::string path = entry[key].AsString();
        if (ReplaceAll(path, from, to)) {
            entry.Set(key, path);
            changed = true;
        }
    }
    return changed;
}

// The path up to its component "iPhoto Library", or empty.
std::string LibraryRootOf(const std::string& imagePath) {
    // Walks upward from the file, so the deepest matching component wins: "/Old/iPhoto
    // Library/2003/a.jpg" gives "/Old/iPhoto Library". The root path ends the walk, since its
    // parent is itself and the loop would not finish.
    for (std::filesystem::path path = imagePath; !path.empty() && path != path.root_path(); path = path.parent_path()) {
        if (path.filename() == "iPhoto Library") return path.string();
    }
    return {};
}

}  // namespace

// When the aliases can't be resolved the stored path is returned as it stands, so a result does
// not mean that the file exists.
std::optional<std::filesystem::path> iPhotoPhoto::pathOf(std::string_view key) const {
    const Value& path = mInfo[key];
    if (!path.IsString() || path.AsString().empty()) return std::nullopt;
    return ResolveAliasesInPath(path.AsString()).value_or(std::filesystem::path(path.AsString()));
}

std::string iPhotoPhoto::displayName() const {
    // Presence decides, not content: an empty caption is returned and the file name is not tried.
    if (mInfo.Contains("Caption")) return mInfo["Caption"].AsString();
    if (const auto url = URL()) return url->stem().string();
    if (const auto thumb = thumbURL()) return thumb->stem().string();
    return {};
}

bool iPhotoPhoto::hasAccessibleULR() const {
    // The first answer, good or bad, is kept for the life of the object, so a file that appears or
    // vanishes later does not change it.
    if (!mUrlAccTested) {
        const auto url = URL();
        mUrlAccOk = url && IsReadablePath(*url);
        mUrlAccTested = true;
    }
    return mUrlAccOk;
}

iPhotoAlbum::iPhotoAlbum(const Value& entry, iPhotoPhotos& photos, int generation)
    : mName(entry["AlbumName"].AsString()),
      mIsMaster(entry.Contains("Master") && entry["Master"].AsBool()),
      mType(entry["Album Type"].AsString()),
      mParentID(entry["Parent"]),
      mAlbumID(entry["AlbumId"]) {
    // First-generation albums carry their pictures with them. A key already in the map reuses that
    // object and ignores this album's copy of the entry; a new key needs a dictionary.
    if (generation == 1) {
        mLibraryVersion = 1.1f;
        for (const auto& [key, picture] : entry["PhotoList"].AsDictionary()) {
            auto found = photos.find(key);
            if (found == photos.end()) {
                if (!picture.IsDictionary()) continue;
                found = photos.emplace(key, std::make_shared<iPhotoPhoto>(picture)).first;
            }
            mPhotos.push_back(found->second);
        }
    } else {
        // An AlbumId marks the newer layout even when the generation passed is 2. The number
        // matters to icon(), which compares it with 3.0 for the master album.
        mLibraryVersion = generation == 6 || !mAlbumID.IsNull() ? 3.0f : 2.0f;
        // Pictures keep the order of the key list, and a key with no known picture is skipped. The
        // map must therefore be filled before the album is built.
        for (const Value& key : entry["KeyList"].AsArray()) {
            const auto found = photos.find(key.AsString());
            if (found != photos.end()) mPhotos.push_back(found->second);
        }
    }
}

iPhotoAlbum::iPhotoAlbum(std::string name, const Value& entry, iPhotoPhotos& photos, int generation)
    : iPhotoAlbum(entry, photos, generation) {
    // The name is the album's key in the first-generation dictionary and replaces whatever the
    // delegated constructor read from the entry.
    mName = std::move(name);
}

// The order of the tests matters: master beats type, and type beats name. An album called "Last
// Import" of type "Smart" gets the smart icon; the name counts only when no listed type matches.
std::uint32_t iPhotoAlbum::icon() const {
    if (mIsMaster) return mLibraryVersion >= 3.0f ? "PL4I"_cc : "PLIC"_cc;
    if (mType == "Special Roll") return "PSIC"_cc;
    if (mType == "Special Month") return "PSMI"_cc;
    if (mType == "Smart") return "PSAI"_cc;
    if (mType == "Book") return "P5BK"_cc;
    if (mType == "Folder") return "PFLR"_cc;
    if (mType == "Slideshow") return "P5SS"_cc;
    if (mName == "Last Import") return "PSIC"_cc;
    return "PUIC"_cc;
}

int iPhotoAlbum::sortWeight() const {
    if (mIsMaster) return 2;
    return mName == "Last Import" ? 1 : 0;
}

// The pointer is borrowed from the album, which shares ownership of the nested one; an index past
// the end gives null.
iAppsFolder* iPhotoAlbum::subfolderAtIndex(std::size_t index) const {
    return index < mSubItemsArray.size() ? mSubItemsArray[index].get() : nullptr;
}

iAppsFile* iPhotoAlbum::fileAtIndex(std::size_t index) const {
    return index < mPhotos.size() ? mPhotos[index].get() : nullptr;
}

void iPhotoAlbum::addSubItem(std::shared_ptr<iPhotoAlbum> item) {
    if (item) mSubItemsArray.push_back(std::move(item));
}

iPhotoDataProvider::iPhotoDataProvider() : iPhotoDataProvider(iAppsHelper::iPhotoRecentDatabases()) {}

iPhotoDataProvider::iPhotoDataProvider(const std::vector<std::filesystem::path>& libraryFiles)
    : iPhotoDataProvider(ReadLibraryFiles(libraryFiles)) {}

iPhotoDataProvider::iPhotoDataProvider(const std::vector<Value>& libraries) {
    // With no library the provider stays a valid root with no albums.
    if (libraries.empty()) return;
    const int generation = libraries.front()["Major Version"].AsInt();
    const Value library = updateLibrary(libraries.front(), generation);
    const auto add = [this](std::shared_ptr<iPhotoAlbum> album) {
        if (album->isMaster()) {
            // A master album goes to the front, so if there were two, the later one would come
            // first before sorting.
            mAlbums.insert(mAlbums.begin(), std::move(album));
        } else {
            mAlbums.push_back(std::move(album));
        }
    };
    if (generation == 1) {
        for (const auto& [name, entry] : library["List of Albums"].AsDictionary()) {
            if (entry.IsDictionary()) add(std::make_shared<iPhotoAlbum>(name, entry, mPhotos, 1));
        }
    } else if (generation == 2) {
        // These albums hold only keys, so all pictures have to be in the map before the first
        // album is made.
        for (const auto& [key, entry] : library["Master Image List"].AsDictionary()) {
            if (entry.IsDictionary()) mPhotos.emplace(key, std::make_shared<iPhotoPhoto>(entry));
        }
        const std::string application = library["Application Version"].AsString();
        // atoi stops at the first character that is not part of the number: "6.0.6" gives 6 and
        // selects 6, while "5.0.4" gives 5 and selects 2.
        const int albumVersion = library.Contains("Application Version") && std::atoi(application.c_str()) == 6 ? 6 : 2;
        for (const Value& entry : library["List of Albums"].AsArray()) {
            if (entry.IsDictionary()) add(std::make_shared<iPhotoAlbum>(entry, mPhotos, albumVersion));
        }
    } else {
        // Any other version is reported and leaves the provider empty; construction itself does
        // not fail.
        std::fputs("Unsupported iPhoto library version\n", stderr);
    }
    // Sorting takes the flat list, while every album is still at the top level; nesting follows.
    SortFolders(mAlbums, defaultSortOrder());
    correctAlbumsHierarchy(mAlbums);
}

void iPhotoDataProvider::correctAlbumsHierarchy(std::vector<std::shared_ptr<iPhotoAlbum>>& albums) {
    CorrectHierarchy(albums, &iPhotoAlbum::parentID, findParentForItem);
}

std::shared_ptr<iPhotoAlbum> iPhotoDataProvider::findParentForItem(
    const iPhotoAlbum& item, const std::vector<std::shared_ptr<iPhotoAlbum>>& array) {
    return FindParentForItem(item, array, &iPhotoAlbum::parentID, &iPhotoAlbum::albumID);
}

iAppsFolder* iPhotoDataProvider::subfolderAtIndex(std::size_t index) const {
    return index < mAlbums.size() ? mAlbums[index].get() : nullptr;
}

Value iPhotoDataProvider::updateLibrary(const Value& library, int majorVersion) {
    Value copy = library;
    // Only the second generation states its root. For the first it stays empty here and is worked
    // out from the pictures below.
    std::string oldRoot = majorVersion == 2 ? copy["Archive Path"].AsString() : std::string();
    // A root that can still be read has not moved, so its paths are left alone.
    if (!oldRoot.empty() && IsReadablePath(oldRoot)) return copy;
    std::filesystem::path expected;
    // The second key is tried only when the first yields no folder.
    for (const char* key : {"iPhotoRecentDatabases", "iPhotoRecentDatabases1"}) {
        expected = iAppsHelper::defaultLibraryPath(key).parent_path();
        if (!expected.empty()) break;
    }
    if (expected.empty()) return copy;
    const auto resolved = ResolveAliasesInPath(expected);
    if (!resolved) return copy;
    const std::string newRoot = resolved->string();
    // Paths are rewritten only towards a different folder that can be read; otherwise the library
    // keeps its old ones.
    if (newRoot == oldRoot || !IsReadablePath(newRoot)) return copy;
    if (majorVersion == 2) {
        copy.Set("Archive Path", newRoot);
        for (auto& [key, entry] : copy.EditDictionary()["Master Image List"].EditDictionary()) {
            if (entry.IsDictionary()) MovePaths(entry, oldRoot, newRoot, {"ImagePath", "ThumbPath"});
        }
        for (Value& album : copy.EditDictionary()["List of Albums"].EditArray()) {
            if (album.IsDictionary()) MovePaths(album, oldRoot, newRoot, {"SongPath"});
        }
    } else if (majorVersion == 1) {
        for (auto& [name, album] : copy.EditDictionary()["List of Albums"].EditDictionary()) {
            if (!album.IsDictionary()) continue;
            for (auto& [key, picture] : album.EditDictionary()["PhotoList"].EditDictionary()) {
                if (!picture.IsDictionary()) continue;
                // The first picture whose path contains the library folder sets the old root for
                // all later pictures and albums. With "/Old/iPhoto Library" found and "/New/iPhoto
                // Library" expected, "/Old/iPhoto Library/2003/a.jpg" becomes "/New/iPhoto
                // Library/2003/a.jpg".
                if (oldRoot.empty()) oldRoot = LibraryRootOf(picture["ImagePath"].AsString());
                if (!oldRoot.empty() && oldRoot != newRoot) {
                    MovePaths(picture, oldRoot, newRoot, {"ImagePath", "ThumbPath"});
                }
            }
        }
    }
    return copy;
}

bool iPhotoDataProvider::sourceApplicationPresents() {
    return iAppsHelper::iPhotoApplicationVersionSupported();
}
int iPhotoDataProvider::defaultSortOrder() {
    return sSortOrder;
}
// Affects providers built afterwards; existing ones keep the order they were sorted in.
void iPhotoDataProvider::setDefaultSortOrder(int order) {
    sSortOrder = order;
}
