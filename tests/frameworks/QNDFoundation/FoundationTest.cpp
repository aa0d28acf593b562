/*
 * Checks small helpers one by one: error statuses, four-character codes, free filenames, file
 * URLs, bundle dictionaries and picture loading. Tests that need files write them into a temporary
 * folder of their own, so they share no state. Bad input is covered next to good input, and each
 * helper has its own way of reporting it: zero, an empty optional, a null value or the key itself.
 */
#include <gtest/gtest.h>

#include "frameworks/QNDCarbonKit/CKImages.h"
#include "frameworks/QNDFoundation/EXBundleID.h"
#include "frameworks/QNDFoundation/EXFileURL.h"
#include "frameworks/QNDFoundation/EXMacTypes.h"
#include "frameworks/QNDFoundation/EXStatusError.h"
#include "frameworks/QNDFoundation/EXUniqueFilename.h"
#include "platform/graphics/PictureCodecs.h"
#include "tests/support/Folders.h"
#include "tests/support/Pictures.h"

namespace {

TEST(FoundationTest, StatusErrorsCarryTheirStatusAndOthersCarryNone) {
    try {
        EXOSStatusError::raiseError(-8887, "OSStatusError", "error %d");
        ADD_FAILURE() << "raiseError returned";
    } catch (const std::exception& error) {
        EXPECT_EQ(StatusErrorOf(error), -8887);
        EXPECT_EQ(FailureStatusOf(error), -8887);
        // The text is kept word for word: the %d is not filled in with the status.
        EXPECT_STREQ(error.what(), "error %d");
    }
    const std::runtime_error plain("system");
    EXPECT_EQ(StatusErrorOf(plain), 0);
    // An error without a status still has to count as a failure, so this function gives -1 where
    // StatusErrorOf gives 0.
    EXPECT_EQ(FailureStatusOf(plain), -1);
}

TEST(FoundationTest, FourCharCodesComeFromFourOrQuotedCharacters) {
    const struct {
        // Each character fills one byte, the first one highest: J, P, E, G are 4A, 50, 45, 47.
        // Text of another length, or with only one of its quotes, gives 0.
        const char* text;
        std::uint32_t code;
    } cases[] = {{"JPEG", 0x4A504547}, {"'MooV'", 0x4D6F6F56}, {"JPG", 0}, {"'JPEG", 0}, {"", 0}};
    for (const auto& c : cases) EXPECT_EQ(fourCharCode(c.text), c.code) << c.text;
}

TEST(FoundationTest, UniqueFilenamesCountOnFromTheName) {
    test::TemporaryFolder folder;
    EXPECT_EQ(createUniqueFilename(folder / "Movie", "dv"), folder / "Movie.dv");
    test::WriteFile(folder / "Movie.dv", "x");
    EXPECT_EQ(createUniqueFilename(folder / "Movie", "dv"), folder / "Movie 1.dv");
    test::WriteFile(folder / "Movie 1.dv", "x");
    EXPECT_EQ(createUniqueFilename(folder / "Movie", "dv"), folder / "Movie 2.dv");
    test::WriteFile(folder / "Take 01", "x");
    // The number at the end is read and raised, not copied: 01 counts as 1, so the next name ends
    // in 2 and the leading zero is gone.
    EXPECT_EQ(createUniqueFilename(folder / "Take 01", ""), folder / "Take 2");
    // A dangling link is taken: something is there.
    std::filesystem::create_symlink(folder / "nowhere", folder / "Link");
    EXPECT_EQ(createUniqueFilename(folder / "Link", ""), folder / "Link 1");
}

TEST(FoundationTest, FileURLsRoundTripAndRefuseOtherHosts) {
    EXPECT_EQ(PathOfFileURL("file://localhost/Users/Ann/My%20Song.mp3"), "/Users/Ann/My Song.mp3");
    // The scheme matches in either case and an empty host means this machine. An escaped slash
    // becomes a real separator in the path.
    EXPECT_EQ(PathOfFileURL("FILE:///home/ann/a%2Fb.jpg"), "/home/ann/a/b.jpg");
    EXPECT_EQ(PathOfFileURL("file://server/share/a.jpg"), std::nullopt);
    EXPECT_EQ(PathOfFileURL("http://localhost/a.jpg"), std::nullopt);
    // An escaped zero byte is refused, since it would end the path early for system calls that
    // take C strings.
    EXPECT_EQ(PathOfFileURL("file:///a%00b"), std::nullopt);
    const std::filesystem::path odd = "/tmp/Été 50% #1?.jpg";
    EXPECT_EQ(FileURLOfPath(odd).find(' '), std::string::npos);
    // The name holds a space, a percent sign, a hash, a question mark and accented letters, so the
    // trip back only works if each of them is escaped and restored.
    EXPECT_EQ(PathOfFileURL(FileURLOfPath(odd)), odd);
}

TEST(FoundationTest, BundleDictionariesAreFoundByExtensionInOrder) {
    test::TemporaryFolder folder;
    test::WriteFile(folder / "Info.plist",
                    R"(<plist><dict><key>CFBundleIdentifier</key><string>org.x</string></dict></plist>)");
    // The same name exists with two extensions, and this one cannot be read as a list. The lookup
    // has to go on to the .plist, where a is 2.
    test::WriteFile(folder / "Resources/DefaultOptions.list", "not a list");
    test::WriteFile(folder / "Resources/DefaultOptions.plist",
                    R"(<plist><dict><key>a</key><integer>2</integer></dict></plist>)");
    test::WriteFile(folder / "Resources/Localizable.plist",
                    R"(<plist><dict><key>Hi</key><string>Hello</string></dict></plist>)");
    const EXBundleID bundle(*platform::Bundle::Open(folder.Path()));
    EXPECT_EQ(bundle.identifier(), "org.x");
    EXPECT_EQ(bundle.dictionaryNamed("DefaultOptions")["a"].AsInt(), 2);
    EXPECT_TRUE(bundle.dictionaryNamed("Missing").IsNull());
    EXPECT_EQ(bundle.localizedString("Hi"), "Hello");
    // A key without a translation comes back as its own text.
    EXPECT_EQ(bundle.localizedString("Bye"), "Bye");
}

TEST(FoundationTest, PictureFilesLoadAndOthersGiveNothing) {
    test::TemporaryFolder folder;
    const platform::Image noise = test::NoisePicture({7, 5});
    test::WriteFile(folder / "a.png", platform::EncodePicture({noise.View()}, platform::PictureFormat::kPng));
    test::WriteFile(folder / "b.png", "garbage");
    const auto picture = CGImageCreateNoAlphaWithURL(folder / "a.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->image.GetSize().width, 7);
    EXPECT_FALSE(picture->hasAlpha);
    EXPECT_FALSE(CGImageCreateWithURL(folder / "b.png"));
    EXPECT_FALSE(CGImageCreateWithURL(folder / "none.png"));
    // A folder exists but is no picture file, so it gives nothing, as garbage and a missing file
    // do.
    EXPECT_FALSE(CGImageCreateWithURL(folder.Path()));
}

}  // namespace
