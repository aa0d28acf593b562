/*
 * Pins down the texts that the open panel shows for a file and the rule by which it takes a file
 * for a movie. The functions under test are called directly, without a panel or a started
 * application.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "plugins/CRNOpenPanel/CRNMovieOpenPanel.h"
#include "tests/support/Folders.h"

namespace {

TEST(OpenPanelFileTexts, TheSizeIsGivenInTheLargestFittingUnitAndInBytes) {
    // The unit words come from the panel's own lookup, so the expected texts hold in whatever
    // language it answers.
    const std::string kb = CRNMovieOpenPanel::localizedStringForKey("KB", {}).toStdString();
    const std::string mb = CRNMovieOpenPanel::localizedStringForKey("MB", {}).toStdString();
    const std::string gb = CRNMovieOpenPanel::localizedStringForKey("GB", {}).toStdString();
    const std::string bytes = CRNMovieOpenPanel::localizedStringForKey("bytes", {}).toStdString();
    // The unit follows from the exact size, before rounding: 1,048,575 bytes are one short of a
    // megabyte, so they stay in KB although 1023.999 rounds to 1,024. Likewise 500 / 1024 rounds
    // down to 0.
    const struct {
        std::uint64_t size;
        std::string text;
    } cases[] = {
        {500, "0 " + kb + "\n(500 " + bytes + ")"},
        {12'288, "12 " + kb + "\n(12,288 " + bytes + ")"},
        {1'048'575, "1,024 " + kb + "\n(1,048,575 " + bytes + ")"},
        // Exactly 1024 KB is a megabyte.
        {1'048'576, "1 " + mb + "\n(1,048,576 " + bytes + ")"},
        {1'572'864, "1.5 " + mb + "\n(1,572,864 " + bytes + ")"},
        {3'221'225'472, "3 " + gb + "\n(3,221,225,472 " + bytes + ")"},
    };
    for (const auto& c : cases) EXPECT_EQ(CRNFileSizeText(c.size), c.text) << c.size;
}

TEST(OpenPanelFileTexts, UnknownCodesGiveNothingAndUnreadableFilesEmptyTexts) {
    const std::filesystem::path missing = "/nonexistent/movie.mov";
    EXPECT_EQ(CRNMovieOpenPanel::fileAttribute(3, "/"), std::nullopt);
    EXPECT_EQ(CRNMovieOpenPanel::fileAttribute(16, "/"), std::nullopt);
    // A known code always gives a text, empty for a file that cannot be read; nullopt is kept for
    // codes that are not known, such as 3.
    for (const int code : {1, 2, 4, 8})
        EXPECT_EQ(CRNMovieOpenPanel::fileAttribute(code, missing), std::string()) << code;
    EXPECT_FALSE(CRNMovieOpenPanel::fileAttribute(4, "/")->empty());
}

TEST(OpenPanelFileTexts, DatesFollowTheBundlesFormatOrTheUsualOne) {
    EXPECT_EQ(CRNMovieOpenPanel::localizedStringForKey("NoSuchText", "%m/%d/%Y %I:%M %p"), "%m/%d/%Y %I:%M %p");
    EXPECT_EQ(CRNMovieOpenPanel::localizedStringForKey("NoSuchText", {}), "");
}

TEST(OpenPanelFileTexts, AMovieIsAMovFileInAnyCaseOrAFileWithoutExtensionThatHoldsOne) {
    const test::TemporaryFolder folder;
    const auto write = [&](const std::string& name, std::string_view bytes) {
        std::ofstream(folder / name, std::ios::binary).write(bytes.data(), std::ssize(bytes));
        return folder / name;
    };
    // The length is given because the text starts with a null byte, at which a view made from the
    // bare pointer would end.
    constexpr std::string_view kMovieHead{"\0\0\0\x08wide\0\0\0\x10mdat", 16};
    EXPECT_TRUE(CRNIsMovie(write("a.mov", "")));
    EXPECT_TRUE(CRNIsMovie(write("b.MOV", "")));
    // An extension other than mov decides against the file, even with the same bytes that make the
    // file without extension below a movie.
    EXPECT_FALSE(CRNIsMovie(write("c.mp4", kMovieHead)));
    EXPECT_TRUE(CRNIsMovie(write("d", kMovieHead)));
    EXPECT_FALSE(CRNIsMovie(write("e", "just some words here")));
    EXPECT_FALSE(CRNIsMovie(folder / "absent"));
}

}  // namespace
