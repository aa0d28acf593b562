#include <gtest/gtest.h>

#include "frameworks/QNDFoundation/EXFileURL.h"
#include "frameworks/QNDiAppsImport/IconRegistrar.h"
#include "frameworks/QNDiAppsImport/iAppsHelper.h"
#include "frameworks/QNDiAppsImport/iAppsStandInLibraries.h"
#include "frameworks/QNDiAppsImport/iPhotoDataProvider.h"
#include "frameworks/QNDiAppsImport/iTunesDataProvider.h"
#include "platform/audio/SoundFile.h"
#include "platform/base/FourCC.h"
#include "platform/base/PropertyList.h"
#include "platform/files/Folders.h"
#include "tests/support/Folders.h"
#include "tests/support/Programs.h"

namespace {

using platform::Value;

// An empty dictionary is enough for a file to count as a library here; files holding other text
// are passed over.
constexpr char kEmptyList[] = "<plist><dict/></plist>";

void WriteSharedDomain(const Value& domain) {
    test::WriteFile(platform::PreferencesFolder().parent_path() / "com.apple.iApps.plist",
                    platform::SerializePropertyList(domain));
}

TEST(LocatorTest, TheSharedDomainNamesLibrariesUpToOneThatCannotBeResolved) {
    test::TemporaryFolder folder;
    test::WriteFile(folder / "a.xml", kEmptyList);
    test::WriteFile(folder / "text.xml", "just words");
    test::WriteFile(folder / "c.xml", kEmptyList);
    // The link is made before its target, which a symbolic link allows. The next line creates the
    // target, so the link does resolve by the time it is looked up.
    std::filesystem::create_symlink(folder / "gone.xml", folder / "dangling.xml");
    test::WriteFile(folder / "gone.xml", kEmptyList);
    const std::vector<std::string> urls = {FileURLOfPath(folder / "a.xml"), "http://example.org/x.xml",
                                           FileURLOfPath(folder / "nothing.xml"), FileURLOfPath(folder / "c.xml")};
    // c.xml exists but is left out: the list is cut short at an earlier entry rather than filtered
    // entry by entry.
    EXPECT_EQ(iAppsHelper::arrayByRemovingNonExistedPaths(urls), std::vector{folder / "a.xml"});

    WriteSharedDomain(Value::Dictionary{{"iPhotoRecentDatabases", Value::Array{FileURLOfPath(folder / "text.xml")}},
                                        {"iPhotoRecentDatabases1", Value::Array{FileURLOfPath(folder / "dangling.xml"),
                                                                                FileURLOfPath(folder / "c.xml")}}});
    // text.xml is no property list, so the first key yields nothing and the numbered key supplies
    // the result. The link comes back as the file it points to, gone.xml.
    EXPECT_EQ(iAppsHelper::iPhotoRecentDatabases(), (std::vector{folder / "gone.xml", folder / "c.xml"}));
}

TEST(LocatorTest, TheDefaultPathIsUsedWhenItHoldsAPropertyList) {
    const auto library = iAppsHelper::defaultLibraryPath("iTunesRecentDatabases");
    test::WriteFile(library, "not a list");
    test::WriteFile(platform::MusicFolder() / "Songs/readme.txt", "x");
    // The file at the default path does not parse, and a text file in the music folder is no song,
    // so neither gives a library.
    EXPECT_TRUE(iAppsHelper::iTunesRecentDatabases().empty());
    EXPECT_FALSE(is_iTunesRecentDatabasesAccessWrite());
    test::WriteFile(library, kEmptyList);
    // Only the content of the file has changed, so the earlier empty answer was not remembered.
    EXPECT_EQ(iAppsHelper::iTunesRecentDatabases(), std::vector{library});
    EXPECT_TRUE(is_iTunesRecentDatabasesAccessWrite());
    EXPECT_EQ(number_of_iTunesRecentDatabases(), 1);
}

TEST(LocatorTest, AMediaApplicationIsPresentWhenItsFolderCanBeEntered) {
    test::TemporaryFolder folder;
    test::WriteFile(folder / "plain.txt", "not a folder");
    EXPECT_TRUE(present_application(folder.Path()));
    EXPECT_FALSE(present_application(folder / "plain.txt"));
    EXPECT_FALSE(present_application(folder / "missing"));
    EXPECT_FALSE(present_application({}));
    // Nothing to open is never handed to the desktop.
    EXPECT_FALSE(open_application(folder / "missing"));
}

TEST(LocatorTest, IconsAreFoundByCreatorAndTypeUntilTheirOwnIconIsUnregistered) {
    test::TemporaryFolder folder;
    test::WriteFile(folder / "a.svg", "<svg/>");
    test::WriteFile(folder / "b.svg", "<svg/>");
    constexpr std::uint32_t creator = "TEST"_cc, type = "ICON"_cc;
    // Neither a missing file nor an absent URL may leave an entry behind, which the lookup after
    // them confirms.
    EXPECT_EQ(IconRegistrar::registerIconWithURL(folder / "missing.svg", creator, type), std::nullopt);
    EXPECT_EQ(IconRegistrar::registerIconWithURL(std::nullopt, creator, type), std::nullopt);
    EXPECT_EQ(IconRegistrar::registeredIcon(creator, type), std::nullopt);
    ASSERT_EQ(IconRegistrar::registerIconWithURL(folder / "a.svg", creator, type), folder / "a.svg");
    EXPECT_EQ(IconRegistrar::registeredIcon(creator, type), folder / "a.svg");
    // Both codes have to match: a type one step away finds nothing.
    EXPECT_EQ(IconRegistrar::registeredIcon(creator, type + 1), std::nullopt);
    // Nothing, or another icon, unregisters nothing.
    IconRegistrar::unregisterIcon(std::nullopt, creator, type);
    // b.svg exists, so it is the mismatch with the registered icon that keeps the entry, not a
    // missing file.
    IconRegistrar::unregisterIcon(folder / "b.svg", creator, type);
    EXPECT_EQ(IconRegistrar::registeredIcon(creator, type), folder / "a.svg");
    IconRegistrar::unregisterIcon(folder / "a.svg", creator, type);
    EXPECT_EQ(IconRegistrar::registeredIcon(creator, type), std::nullopt);
}

TEST(LocatorTest, VersionsAreTheLeadingNumberOfTheirText) {
    // Reading stops where the number ends: 4.7.1 gives 4.7 because a second dot cannot belong to
    // it, and text that is empty or starts with a letter gives 0.
    const struct {
        const char* text;
        float version;
    } cases[] = {{"4.7.1", 4.7f}, {"2.0.4", 2.0f}, {"6", 6.0f}, {"", 0.0f}, {"beta", 0.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(VersionOfShortVersionString(c.text), c.version) << c.text;
    EXPECT_TRUE(iAppsHelper::iPhotoApplicationVersionSupported());
    EXPECT_TRUE(iAppsHelper::iTunesApplicationVersionSupported());
}

TEST(LocatorTest, ThePicturesFolderStandsInForAPhotoLibrary) {
    EXPECT_TRUE(iAppsHelper::iPhotoRecentDatabases().empty());  // no folder
    const auto pictures = platform::PicturesFolder();
    std::filesystem::create_directories(pictures / "Empty Trip");
    test::WriteFile(pictures / "notes.txt", "x");
    EXPECT_TRUE(iAppsHelper::iPhotoRecentDatabases().empty());  // nothing to show

    test::WriteFile(pictures / "Cat.JPG", "x");
    test::WriteFile(pictures / "Zoo/Lion.png", "x");
    test::WriteFile(pictures / "Zoo/Birds/Owl.gif", "x");
    // Cat.JPG counts in spite of its capitals, while a picture under a folder whose name starts
    // with a dot does not.
    test::WriteFile(pictures / ".hidden/Secret.png", "x");
    const auto libraries = iAppsHelper::iPhotoRecentDatabases();
    ASSERT_EQ(libraries.size(), 1u);
    EXPECT_EQ(libraries[0], iAppsHelper::standInLibraryPath("iPhotoRecentDatabases"));

    iPhotoDataProvider provider;
    // Index 0 gathers the pictures of all depths, here Cat, Lion and Owl, and the folders on disk
    // follow. Empty Trip has no pictures and is dropped, which leaves two.
    ASSERT_EQ(provider.numberOfSubfolders(), 2u);
    const iAppsFolder& all = *provider.subfolderAtIndex(0);
    EXPECT_EQ(all.numberOfFiles(), 3u);
    EXPECT_EQ(all.fileAtIndex(0)->URL(), pictures / "Cat.JPG");
    EXPECT_EQ(all.fileAtIndex(0)->displayName(), "Cat");
    const iAppsFolder& zoo = *provider.subfolderAtIndex(1);
    EXPECT_EQ(zoo.displayName(), "Zoo");
    ASSERT_EQ(zoo.numberOfSubfolders(), 1u);
    EXPECT_EQ(zoo.subfolderAtIndex(0)->displayName(), "Birds");
    EXPECT_EQ(zoo.subfolderAtIndex(0)->fileAtIndex(0)->displayName(), "Owl");

    // A picture added to a folder writes the library again.
    test::WriteFile(pictures / "Zoo/Bear.png", "x");
    // Zoo now holds Lion and Bear; Owl belongs to Birds and is not counted. The temporary provider
    // lives until the whole expression ends, so the folder pointer can still be used for this
    // call.
    EXPECT_EQ(iPhotoDataProvider().subfolderAtIndex(1)->numberOfFiles(), 2u);
}

TEST(LocatorTest, TheMusicFolderStandsInWithEachSongsTagsAndLength) {
    const auto song = platform::MusicFolder() / "Lullabies/Hush Little.aiff";
    std::filesystem::create_directories(song.parent_path());
    platform::Status status = 0;
    auto writer = platform::SoundFileWriter::Create(song, platform::kAiffFileType, platform::kNativeCompression,
                                                    {.sampleRate = 22050, .channels = 1}, status);
    ASSERT_TRUE(writer) << status;
    // 22050 * 3 / 2 is 33075 samples, or 1.5 seconds at this rate, which is the 1500 milliseconds
    // expected below.
    const std::vector<float> silence(22050 * 3 / 2, 0.0f);
    ASSERT_EQ(writer->Write(silence), 0);
    ASSERT_EQ(writer->Finish(), 0);
    writer.reset();
    test::WriteFile(platform::MusicFolder() / "Lullabies/broken.mp3", "not a song");
    const auto tagged = platform::MusicFolder() / "Lullabies/Night/track 1.mp3";
    std::filesystem::create_directories(tagged.parent_path());
    // The title tag differs from the file name, so the display name shows which of the two is
    // used.
    ASSERT_EQ(
        test::RunProgram("ffmpeg", {"-loglevel", "error", "-f", "lavfi", "-i", "sine=d=1", "-metadata", "title=Twinkle",
                                    "-metadata", "artist=Ann", "-metadata", "album=Stars", tagged.string()})
            .exitStatus,
        0);

    iTunesDataProvider provider;
    ASSERT_EQ(provider.numberOfSubfolders(), 2u);
    const iAppsFolder& lullabies = *provider.subfolderAtIndex(1);
    EXPECT_EQ(lullabies.displayName(), "Lullabies");
    // broken.mp3 has a song's extension but cannot be read as one, so only the AIFF file is
    // listed. The song in Night belongs to that subfolder.
    ASSERT_EQ(lullabies.numberOfFiles(), 1u);
    const iAppsFile& hush = *lullabies.fileAtIndex(0);
    // No title was written to this song, so its file name without the extension is shown.
    EXPECT_EQ(hush.displayName(), "Hush Little");
    EXPECT_EQ(hush.URL(), song);
    EXPECT_TRUE(hush.hasAccessibleULR());
    EXPECT_NEAR(static_cast<double>(hush.info()["Total Time"].AsInt64()), 1500.0, 30.0);

    ASSERT_EQ(lullabies.numberOfSubfolders(), 1u);
    const iAppsFile& twinkle = *lullabies.subfolderAtIndex(0)->fileAtIndex(0);
    EXPECT_EQ(twinkle.displayName(), "Twinkle");
    EXPECT_EQ(twinkle.info()["Artist"].AsString(), "Ann");
    EXPECT_EQ(twinkle.info()["Album"].AsString(), "Stars");
    // Hush Little and Twinkle, gathered from both folder levels.
    EXPECT_EQ(provider.subfolderAtIndex(0)->numberOfFiles(), 2u);
}

}  // namespace
