/*
 * Turns a plain folder of pictures or songs into a library property list. WriteStandInLibrary
 * picks the folder and compares file times; when a rebuild is due, one of the two builders scans
 * the folder into a tree of FolderNode and walks it, parents before children, to number the items
 * and nest the groups. A null Value from a builder means there is nothing to show, and the cached
 * library is then removed. The numbers come from counters local to each build, so they hold only
 * within one written library.
 */
#include "frameworks/QNDiAppsImport/iAppsStandInLibraries.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "frameworks/QNDFoundation/EXFileURL.h"
#include "frameworks/QNDiAppsImport/iAppsHelper.h"
#include "platform/audio/SoundFile.h"
#include "platform/base/PropertyList.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Folders.h"

namespace {

using platform::Value;
namespace fs = std::filesystem;

// Entries are in lower case with the dot, the form HasExtension compares against.
constexpr std::array kPictureExtensions{".jpg", ".jpeg", ".png", ".gif", ".bmp", ".tif", ".tiff", ".webp"};
constexpr std::array kSongExtensions{".mp3", ".m4a", ".aac", ".wav", ".aif", ".aiff", ".ogg", ".oga", ".flac"};

// "Holiday.JPG" is compared as ".jpg"; a name without an extension gives an empty text and matches
// nothing. The cast to unsigned char is needed because tolower is undefined for negative values
// other than EOF.
template <std::size_t N>
bool HasExtension(const fs::path& file, const std::array<const char*, N>& extensions) {
    std::string extension = file.extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
}

// One folder of the tree, its media files and its sub-folders, each in name order.
struct FolderNode {
    fs::path path;
    std::vector<fs::path> files;
    std::vector<FolderNode> folders;

    // Looking one level down is enough, since ScanFolder keeps no empty child: a folder listed
    // here has a media file somewhere below it.
    bool IsEmpty() const { return files.empty() && folders.empty(); }
};

// Works depth first, and a child is kept only once its own scan has found something. With
// a/b/x.png, folder a stays in the tree although it holds no picture itself.
template <std::size_t N>
FolderNode ScanFolder(const fs::path& folder, const std::array<const char*, N>& extensions) {
    FolderNode node{folder, {}, {}};
    std::error_code error;
    std::vector<fs::directory_entry> entries;
    // The error-code forms keep an unreadable folder from throwing; the listing just ends, with
    // the entries read so far.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (!it->path().filename().string().starts_with('.')) entries.push_back(*it);
    }
    // Directory iteration has no set order, so sorting is what makes the numbering repeatable from
    // one build to the next.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.path() < b.path(); });
    for (const fs::directory_entry& entry : entries) {
        // The status is that of the link itself, so a link to a folder is not entered and cannot
        // lead the recursion in a circle. The later check by path follows links: a link to a
        // picture counts, one to a folder or to nothing does not.
        const fs::file_status status = entry.symlink_status(error);
        if (fs::is_directory(status)) {
            FolderNode child = ScanFolder(entry.path(), extensions);
            if (!child.IsEmpty()) node.folders.push_back(std::move(child));
        } else if ((fs::is_regular_file(status) || fs::is_symlink(status)) &&
                   fs::is_regular_file(entry.path(), error) && HasExtension(entry.path(), extensions)) {
            node.files.push_back(entry.path());
        }
    }
    return node;
}

// The top folder has depth 0. Both builders rely on a parent being visited before its children,
// because a child looks up the number its parent was given.
void ForEachFolder(const FolderNode& node, const std::function<void(const FolderNode&, int depth)>& visit,
                   int depth = 0) {
    visit(node, depth);
    for (const FolderNode& child : node.folders) ForEachFolder(child, visit, depth + 1);
}

// Adding, removing or renaming an item changes the time of the folder directly holding it, not of
// those above, so the whole tree is looked at. Editing a file in place does not show here.
fs::file_time_type NewestFolderTime(const fs::path& folder) {
    std::error_code error;
    fs::file_time_type newest = fs::last_write_time(folder, error);
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_directory(error) && !it->is_symlink(error)) newest = std::max(newest, it->last_write_time(error));
    }
    return newest;
}

}  // namespace

Value PhotoLibraryOfFolder(const fs::path& folder) {
    const FolderNode tree = ScanFolder(folder, kPictureExtensions);
    if (tree.IsEmpty()) return {};
    Value images;
    Value albums;
    // The pointers go into the tree, which is constant and outlives the walk.
    std::vector<std::pair<const FolderNode*, std::int64_t>> ids;
    // The whole library is album 1, so folder albums count from 2.
    Value master = Value::Dictionary{{"AlbumName", "Library"}, {"Master", true}, {"AlbumId", 1}};
    std::int64_t nextKey = 1;
    std::int64_t nextAlbum = 2;
    ForEachFolder(tree, [&](const FolderNode& node, int depth) {
        Value keys = Value::Array{};
        for (const fs::path& file : node.files) {
            // One counter runs through the whole tree. With a.jpg on top and b.jpg and c.jpg in
            // Trip, the keys are 1, 2 and 3; the master album lists all three, and Trip is album 2
            // with keys 2 and 3.
            const std::string key = std::to_string(nextKey++);
            images.Set(key,
                       Value::Dictionary{
                           {"ImagePath", file.string()}, {"Caption", file.stem().string()}, {"MediaType", "Image"}});
            keys.Append(key);
            master.EditDictionary()["KeyList"].Append(key);
        }
        // Pictures lying directly in the top folder are listed by the master album alone.
        if (depth == 0) return;
        const std::int64_t id = nextAlbum++;
        ids.emplace_back(&node, id);
        Value album =
            Value::Dictionary{{"AlbumName", node.path.filename().string()}, {"AlbumId", id}, {"KeyList", keys}};
        // An album at depth 1 gets no parent entry. Trip/Day at depth 2 finds Trip among the
        // visited folders and takes its number, 2 in the example above.
        if (depth > 1) {
            for (const auto& [parent, parentID] : ids) {
                if (parent->path == node.path.parent_path()) album.Set("Parent", parentID);
            }
        }
        albums.Append(std::move(album));
    });
    // The master is complete only after the walk, so the list is put together here, with the
    // master first.
    Value list = Value::Array{std::move(master)};
    for (const Value& album : albums.AsArray()) list.Append(album);
    return Value::Dictionary{{"Major Version", 2},
                             {"Minor Version", 0},
                             {"Application Version", "6.0"},
                             {"Archive Path", folder.string()},
                             {"Master Image List", std::move(images)},
                             {"List of Albums", std::move(list)}};
}

// Follows the same walk as the photo builder, but opens each song for its tags. A song whose tags
// cannot be read is skipped before it takes a number, so the track numbers have no gaps.
Value MusicLibraryOfFolder(const fs::path& folder) {
    const FolderNode tree = ScanFolder(folder, kSongExtensions);
    if (tree.IsEmpty()) return {};
    Value tracks = Value::Dictionary{};
    Value playlists = Value::Array{};
    Value master =
        Value::Dictionary{{"Name", "Library"}, {"Master", true}, {"Playlist Persistent ID", "0000000000000001"}};
    master.Set("Playlist Items", Value::Array{});
    std::int64_t nextTrack = 100;
    std::int64_t nextPlaylist = 2;
    std::vector<std::pair<fs::path, std::string>> ids;
    const auto persistentID = [](std::int64_t number) {
        // Sixteen hexadecimal digits and the closing zero: 26 becomes "000000000000001A".
        char text[17];
        std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(number));
        return std::string(text);
    };
    ForEachFolder(tree, [&](const FolderNode& node, int depth) {
        Value items = Value::Array{};
        for (const fs::path& file : node.files) {
            const auto tags = platform::ReadSoundTags(file);
            if (!tags) continue;
            const std::int64_t id = nextTrack++;
            // A missing tag reads as an empty one, so both lead to the same fallback: "05
            // Rain.mp3" without a title is named "05 Rain", and an empty artist or album is left
            // out.
            const auto tag = [&](const char* name) {
                const auto found = tags->tags.find(name);
                return found == tags->tags.end() ? std::string() : found->second;
            };
            Value track = Value::Dictionary{{"Track ID", id},
                                            {"Name", tag("title").empty() ? file.stem().string() : tag("title")},
                                            {"Total Time", tags->milliseconds},
                                            {"Location", FileURLOfPath(file)}};
            if (!tag("artist").empty()) track.Set("Artist", tag("artist"));
            if (!tag("album").empty()) track.Set("Album", tag("album"));
            tracks.Set(std::to_string(id), std::move(track));
            items.Append(Value::Dictionary{{"Track ID", id}});
            master.EditDictionary()["Playlist Items"].Append(Value::Dictionary{{"Track ID", id}});
        }
        if (depth == 0) return;
        const std::string pid = persistentID(nextPlaylist++);
        ids.emplace_back(node.path, pid);
        Value playlist = Value::Dictionary{
            {"Name", node.path.filename().string()}, {"Playlist Persistent ID", pid}, {"Playlist Items", items}};
        if (depth > 1) {
            for (const auto& [path, parentID] : ids) {
                if (path == node.path.parent_path()) playlist.Set("Parent Persistent ID", parentID);
            }
        }
        playlists.Append(std::move(playlist));
    });
    // The tree may hold songs and still give no track, when none of them had readable tags.
    if (tracks.AsDictionary().empty()) return {};
    Value list = Value::Array{std::move(master)};
    for (const Value& playlist : playlists.AsArray()) list.Append(playlist);
    std::string musicFolder = FileURLOfPath(folder);
    if (!musicFolder.ends_with('/')) musicFolder += '/';
    return Value::Dictionary{{"Major Version", 1},
                             {"Minor Version", 1},
                             {"Music Folder", musicFolder},
                             {"Tracks", std::move(tracks)},
                             {"Playlists", std::move(list)}};
}

// A key starting with "iTunes" means music; any other key means pictures.
fs::path WriteStandInLibrary(std::string_view key) {
    const bool music = key.starts_with("iTunes");
    const fs::path folder = music ? platform::MusicFolder() : platform::PicturesFolder();
    const fs::path library = iAppsHelper::standInLibraryPath(key);
    std::error_code error;
    if (!fs::is_directory(folder, error)) return {};
    // When there is no library yet this sets the error, which makes the test below fall through to
    // a build.
    const fs::file_time_type written = fs::last_write_time(library, error);
    // A folder changed within the clock's last tick may look as old as the library: only a newer library is kept.
    if (!error && written > NewestFolderTime(folder)) return library;
    const Value content = music ? MusicLibraryOfFolder(folder) : PhotoLibraryOfFolder(folder);
    if (content.IsNull()) {
        (void)platform::RemoveItem(library);
        return {};
    }
    // Both calls give a true value on failure, and the write is not tried unless the folder for it
    // could be made.
    if (platform::MakeFolders(library.parent_path()) ||
        platform::WriteWholeFile(library, platform::SerializePropertyList(content))) {
        return {};
    }
    return library;
}
