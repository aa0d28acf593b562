/*
 * Builds music and photo libraries as in-memory values or small files and checks the folder trees
 * that the two providers make of them. Records refer to tracks, pictures and parents by key, and
 * the providers resolve these into nested folders, sorting them and dropping what cannot be
 * placed. Separate tests cover libraries whose folder has moved, where paths below the old root
 * are rewritten to the default folder under the home folder. The outline helper turns a tree into
 * one line, so order and nesting are compared together.
 */
#include <gtest/gtest.h>

#include "frameworks/QNDFoundation/EXFileURL.h"
#include "frameworks/QNDiAppsImport/iPhotoDataProvider.h"
#include "frameworks/QNDiAppsImport/iTunesDataProvider.h"
#include "platform/base/FourCC.h"
#include "platform/files/Folders.h"
#include "tests/support/Folders.h"

namespace {

using platform::Value;
using Dictionary = Value::Dictionary;
using Array = Value::Array;

// The display names of a folder's subfolders, nested ones in brackets.
std::string Outline(const iAppsFolder& folder) {
    std::string text;
    for (std::size_t i = 0; i < folder.numberOfSubfolders(); ++i) {
        const iAppsFolder& child = *folder.subfolderAtIndex(i);
        if (!text.empty()) text += ", ";
        text += child.displayName();
        // The call repeats for each level: a folder Kids holding Songs and Bedtime gives "Kids
        // [Songs, Bedtime]".
        if (child.numberOfSubfolders() > 0) text += " [" + Outline(child) + "]";
    }
    return text;
}

Value Track(int id, const char* name, const std::string& location) {
    // The total time is derived from the number, so track 2 lasts 2000.
    return Dictionary{{"Track ID", id}, {"Name", name}, {"Location", location}, {"Total Time", 1000 * id}};
}

Value Playlist(const char* name, const char* id, const char* parent, std::vector<int> items, Dictionary extra = {}) {
    Value playlist = Dictionary{{"Name", name}, {"Playlist Persistent ID", id}};
    if (parent) playlist.Set("Parent Persistent ID", parent);
    // The list is created by the first append, so a playlist without items has no such key at all.
    for (const int item : items) playlist.EditDictionary()["Playlist Items"].Append(Dictionary{{"Track ID", item}});
    // Extras are set last and therefore replace a standard entry of the same name.
    for (auto& [key, value] : extra) playlist.Set(key, value);
    return playlist;
}

TEST(LibraryReadersTest, MusicPlaylistsAreSortedNestedAndRingsDropped) {
    const Value library = Dictionary{
        {"Tracks", Dictionary{{"1", Track(1, "One", "file:///m/1.mp3")}, {"2", Track(2, "Two", "file:///m/2.mp3")}}},
        {"Playlists",
         Array{Playlist("Zoo", "Z", nullptr, {2, 1, 99}), Playlist("Library", "L", nullptr, {1, 2}, {{"Master", true}}),
               Playlist("Recent", "S", nullptr, {}, {{"Smart Info", Value(platform::Bytes{})}}),
               Playlist("Party Shuffle", "P", nullptr, {}), Playlist("Kids", "K", nullptr, {}, {{"Folder", true}}),
               Playlist("Bedtime", "B", "K", {1}), Playlist("Songs", "F", "K", {}, {{"Folder", true}}),
               Playlist("Lost", "X", "nobody", {1}), Playlist("Ping", "A", "C", {}), Playlist("Pong", "C", "A", {}),
               Playlist("Self", "E", "E", {})}}};
    const iTunesDataProvider provider(std::vector<Value>{library});
    // The master playlist leads, then Party Shuffle, smart playlists, folders and ordinary
    // playlists. Within Kids the folder Songs precedes Bedtime although B sorts before S. Ping and
    // Pong are each other's parent, Self is its own and the parent of Lost does not exist, so none
    // of these four can be reached from the top and all are left out.
    EXPECT_EQ(Outline(provider), "Library, Party Shuffle, Recent, Kids [Songs, Bedtime], Zoo");

    const iAppsFolder& zoo = *provider.subfolderAtIndex(4);
    // Three items are listed but no track has number 99, so two remain. They keep the order of the
    // playlist, 2 before 1, and are not sorted.
    ASSERT_EQ(zoo.numberOfFiles(), 2u);
    EXPECT_EQ(zoo.fileAtIndex(0)->displayName(), "Two");
    EXPECT_EQ(zoo.fileAtIndex(0)->URL(), "/m/2.mp3");
    // The path is known but no file exists there, so the entry is shown without being accessible.
    EXPECT_FALSE(zoo.fileAtIndex(0)->hasAccessibleULR());
    // An index one past the end gives null for files and, below, for subfolders.
    EXPECT_EQ(zoo.fileAtIndex(2), nullptr);
    EXPECT_EQ(zoo.subfolderAtIndex(0), nullptr);
    const struct {
        std::size_t index;
        std::uint32_t icon;
    } icons[] = {{0, "LLST"_cc}, {1, "ULST"_cc}, {2, "SLST"_cc}, {3, "TFLR"_cc}};
    for (const auto& c : icons) EXPECT_EQ(provider.subfolderAtIndex(c.index)->icon(), c.icon) << c.index;
}

TEST(LibraryReadersTest, AChildJoinsTheLastOfTwoPlaylistsWithOneIdentity) {
    // The sort order is a static setting and not an argument of the constructor, so it has to be
    // set before the provider is made.
    iTunesDataProvider::setDefaultSortOrder(0);
    const Value library =
        Dictionary{{"Playlists", Array{Playlist("First", "D", nullptr, {}), Playlist("Second", "D", nullptr, {}),
                                       Playlist("Child", "C", "D", {})}}};
    const iTunesDataProvider provider(std::vector<Value>{library});
    // Both playlists stay in the tree, but a lookup by identity finds the later one, so the child
    // goes to Second.
    EXPECT_EQ(Outline(provider), "First, Second [Child]");
}

TEST(LibraryReadersTest, AMovedMusicFolderMovesTheSongsWithIt) {
    const auto moved = platform::HomeFolder() / "Music/Music Library/iTunes Music";
    // The new folder must exist on disk, since the update only moves a library to a default folder
    // it can find.
    std::filesystem::create_directories(moved);
    // Written with a host and an escaped space, as the library stores it. The track locations
    // begin with exactly this text, which is what gets replaced.
    const std::string old = "file://localhost/Volumes/Old/iTunes%20Music/";
    const Value library = Dictionary{
        {"Music Folder", old},
        {"Tracks", Dictionary{{"1", Track(1, "In", old + "a/1.mp3")}, {"2", Track(2, "Out", "file:///x/2.mp3")}}}};
    const Value updated = iTunesDataProvider::updateLibrary(library);
    // FileURLOfPath gives no slash at the end here, while the library's folder entry has one.
    // Without it the rewritten location would run the folder and "a/1.mp3" together.
    const std::string now = FileURLOfPath(moved) + "/";
    EXPECT_EQ(updated["Music Folder"].AsString(), now);
    EXPECT_EQ(updated["Tracks"]["1"]["Location"].AsString(), now + "a/1.mp3");
    // This track lies outside the old music folder, so its location is not touched.
    EXPECT_EQ(updated["Tracks"]["2"]["Location"].AsString(), "file:///x/2.mp3");

    // A folder that is still there is kept as it is.
    Value present = library;
    present.Set("Music Folder", FileURLOfPath(platform::HomeFolder()));
    // The home folder exists, so the whole value must come back equal, including the track
    // locations that do not lie below it.
    EXPECT_EQ(iTunesDataProvider::updateLibrary(present), present);
}

TEST(LibraryReadersTest, DamagedLibraryFilesArePassedOver) {
    test::TemporaryFolder folder;
    // The text breaks off with its elements still open, so it cannot be parsed.
    test::WriteFile(folder / "damaged.xml", "<plist><dict><key>Tracks</key>");
    test::WriteFile(folder / "good.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>Tracks</key><dict><key>7</key><dict><key>Track ID</key><integer>7</integer><key>Name</key><string>Hum</string></dict></dict>
  <key>Playlists</key><array><dict><key>Name</key><string>Library</string><key>Master</key><true/>
    <key>Playlist Persistent ID</key><string>M</string>
    <key>Playlist Items</key><array><dict><key>Track ID</key><integer>7</integer></dict></array></dict></array>
</dict></plist>)");
    // The files are tried in order. The first is missing and the second unreadable, and neither
    // stops the third from being used.
    const iTunesDataProvider provider({folder / "missing.xml", folder / "damaged.xml", folder / "good.xml"});
    ASSERT_EQ(provider.numberOfSubfolders(), 1u);
    EXPECT_EQ(provider.subfolderAtIndex(0)->fileAtIndex(0)->displayName(), "Hum");
    // With no readable file left the provider is empty and does not throw.
    EXPECT_EQ(iTunesDataProvider(std::vector<std::filesystem::path>{folder / "damaged.xml"}).numberOfSubfolders(), 0u);
}

Value Album(const char* name, int id, Value parent, Array keys, Dictionary extra = {}) {
    Value album = Dictionary{{"AlbumName", name}, {"KeyList", std::move(keys)}};
    // An ID of 0 means that the album gets no AlbumId entry, as for Last Import. A null parent
    // likewise leaves out the Parent key and puts the album at the top level.
    if (id) album.Set("AlbumId", id);
    if (!parent.IsNull()) album.Set("Parent", parent);
    for (auto& [key, value] : extra) album.Set(key, value);
    return album;
}

Value SecondGeneration(const char* application) {
    // Picture 1 is a real file, while picture 2 points to a path that does not exist, so both
    // answers to the accessibility question can be tested. The albums also hold an unknown picture
    // key, 9, and two rings that are each other's parent.
    test::WriteFile(platform::HomeFolder() / "lib/a.jpg", "x");
    return Dictionary{{"Major Version", 2},
                      {"Application Version", application},
                      {"Archive Path", (platform::HomeFolder() / "lib").string()},
                      {"Master Image List",
                       Dictionary{{"1", Dictionary{{"ImagePath", (platform::HomeFolder() / "lib/a.jpg").string()}}},
                                  {"2", Dictionary{{"ImagePath", "/gone/b.jpg"}, {"Caption", "Beach"}}}}},
                      {"List of Albums",
                       Array{Album("Trips", 5, {}, {"2"}), Album("Photos", 1, {}, {"1", "2", "9"}, {{"Master", true}}),
                             Album("Last Import", 0, {}, {"1"}), Album("Snow", 6, 5, {"1"}, {{"Album Type", "Smart"}}),
                             Album("Ring A", 7, 8, {}), Album("Ring B", 8, 7, {})}}};
}

TEST(LibraryReadersTest, SecondGenerationAlbumsShareTheirPictures) {
    const iPhotoDataProvider provider(std::vector<Value>{SecondGeneration("5.0.4")});
    // The master album comes first although Trips is listed before it. Snow names album 5 as its
    // parent and so lies in Trips; the two rings never reach the top level and are dropped.
    EXPECT_EQ(Outline(provider), "Photos, Trips [Snow], Last Import");
    const auto& master = dynamic_cast<const iPhotoAlbum&>(*provider.subfolderAtIndex(0));
    ASSERT_EQ(master.numberOfFiles(), 2u);
    // Without a caption the name is taken from the file, less its extension: a.jpg becomes "a".
    // The second picture shows its caption.
    EXPECT_EQ(master.fileAtIndex(0)->displayName(), "a");
    EXPECT_TRUE(master.fileAtIndex(0)->hasAccessibleULR());
    EXPECT_EQ(master.fileAtIndex(1)->displayName(), "Beach");
    EXPECT_FALSE(master.fileAtIndex(1)->hasAccessibleULR());
    // The pointers are equal: both albums refer to one picture object and not to copies of it.
    EXPECT_EQ(master.fileAtIndex(1), provider.subfolderAtIndex(1)->fileAtIndex(0));
    EXPECT_EQ(master.icon(), "PL4I"_cc);
    EXPECT_EQ(provider.subfolderAtIndex(1)->subfolderAtIndex(0)->icon(), "PSAI"_cc);
    const auto& lastImport = dynamic_cast<const iPhotoAlbum&>(*provider.subfolderAtIndex(2));
    EXPECT_EQ(lastImport.icon(), "PSIC"_cc);
    // The version comes from the application version and not from the major version alone: both
    // libraries say 2, but 5.0.4 gives 2.0 and 6.0.2 below gives 3.0.
    EXPECT_EQ(lastImport.libraryVersion(), 2.0f);

    const iPhotoDataProvider newest(std::vector<Value>{SecondGeneration("6.0.2")});
    EXPECT_EQ(dynamic_cast<const iPhotoAlbum&>(*newest.subfolderAtIndex(2)).libraryVersion(), 3.0f);
}

TEST(LibraryReadersTest, AMovedSecondGenerationLibraryFollowsTheDefaultFolder) {
    const auto moved = platform::HomeFolder() / "Pictures/Photo Library";
    std::filesystem::create_directories(moved);
    Value library = SecondGeneration("6.0");
    // This folder does not exist, which is what makes the update look for the library in the
    // default place.
    library.Set("Archive Path", "/Volumes/Old/Lib");
    library.EditDictionary()["Master Image List"].Set(
        "3", Dictionary{{"ImagePath", "/Volumes/Old/Lib/x/c.jpg"}, {"ThumbPath", "/Volumes/Old/Lib/t/c.jpg"}});
    // Entry 0 is the Trips album. Its song path shows that albums are rewritten as well as
    // pictures.
    library.EditDictionary()["List of Albums"].EditArray()[0].Set("SongPath", "/Volumes/Old/Lib/s.mp3");
    const Value updated = iPhotoDataProvider::updateLibrary(library, 2);
    EXPECT_EQ(updated["Archive Path"].AsString(), moved.string());
    // Only the old root is exchanged and the rest of the path is kept: /Volumes/Old/Lib/x/c.jpg
    // ends in /x/c.jpg below the new folder.
    EXPECT_EQ(updated["Master Image List"]["3"]["ImagePath"].AsString(), moved.string() + "/x/c.jpg");
    EXPECT_EQ(updated["Master Image List"]["3"]["ThumbPath"].AsString(), moved.string() + "/t/c.jpg");
    EXPECT_EQ(updated["List of Albums"].At(0)["SongPath"].AsString(), moved.string() + "/s.mp3");
    // A path that does not begin with the old root stays as it is.
    EXPECT_EQ(updated["Master Image List"]["2"]["ImagePath"].AsString(), "/gone/b.jpg");
}

TEST(LibraryReadersTest, FirstGenerationAlbumsAreKeyedByNameAndMovedFromTheirOldRoot) {
    const auto moved = platform::HomeFolder() / "Pictures/Photo Library";
    std::filesystem::create_directories(moved);
    // This generation has no archive path entry, so the old root has to be found from the picture
    // paths themselves.
    const Value picture =
        Dictionary{{"ImagePath", "/Users/ann/Pictures/iPhoto Library/2004/a.jpg"}, {"Caption", "Cat"}};
    // Albums are a dictionary keyed by name here, not an array with IDs, and each carries its own
    // full picture records.
    const Value library = Dictionary{
        {"Major Version", 1},
        {"List of Albums",
         Dictionary{{"Pets", Dictionary{{"PhotoList", Dictionary{{"k1", picture}}}}},
                    {"Photo Library", Dictionary{{"Master", true}, {"PhotoList", Dictionary{{"k1", picture}}}}}}}};
    const iPhotoDataProvider provider(std::vector<Value>{library});
    EXPECT_EQ(Outline(provider), "Photo Library, Pets");
    // Both albums hold a record under k1, but the key is the identity, so it counts as one
    // picture.
    EXPECT_EQ(provider.numberOfPhotos(), 1u);
    EXPECT_EQ(provider.subfolderAtIndex(0)->icon(), "PLIC"_cc);
    // The constructor has already moved the paths: the part below the old library folder,
    // 2004/a.jpg, now follows the new one.
    EXPECT_EQ(provider.subfolderAtIndex(1)->fileAtIndex(0)->URL(), moved / "2004/a.jpg");
    EXPECT_EQ(provider.subfolderAtIndex(0)->fileAtIndex(0), provider.subfolderAtIndex(1)->fileAtIndex(0));
}

TEST(LibraryReadersTest, AnUnknownGenerationShowsNoAlbums) {
    Value library = SecondGeneration("6.0");
    library.Set("Major Version", 3);
    // The albums are the same valid ones as before; the major version 3 alone makes the provider
    // ignore them.
    EXPECT_EQ(iPhotoDataProvider(std::vector<Value>{library}).numberOfSubfolders(), 0u);
    EXPECT_EQ(iPhotoDataProvider(std::vector<Value>{}).numberOfSubfolders(), 0u);
}

}  // namespace
