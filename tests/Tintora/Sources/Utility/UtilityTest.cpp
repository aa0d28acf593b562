#include <gmock/gmock.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Utility/ColoredMask.h"
#include "Tintora/Sources/Utility/Configuration.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/Utility/OffscreenPorts.h"
#include "Tintora/Sources/Utility/Rectangles.h"
#include "tests/support/Folders.h"
#include "tests/support/Programs.h"

namespace Tintora {
namespace {

using testing::ElementsAre;
using namespace std::chrono_literals;

constexpr Pixel kBlue = 0xFF0000FF;

// Draws in red at 10, 20 of a blue port that begins there, and gives the port's four by two pixels.
std::vector<Pixel> Drawn(const Bytes& mask, dcMode mode, Point at = {10, 20}, const Rect* clip = nullptr) {
    const dcOwnedPort port = CreateOffscreenPort({10, 20, 14, 22});
    port.pixels().Fill(kBlue);
    const dcPortScope current(port);
    EXPECT_EQ(DrawColoredMask(at.x, at.y, mask, {255, 0, 0}, mode, clip), kNoError);
    std::vector<Pixel> pixels;
    for (int y = 0; y < 2; ++y) std::ranges::copy(port.pixels().RowSpan(y), std::back_inserter(pixels));
    return pixels;
}

TEST(ColoredMask, EachModeShadesByCoverage) {
    const Bytes mask = {0, 3, 0, 1, 0, 3, 0, 2, 0, 128, 255};
    const auto row = [&](dcMode mode) { return std::vector(Drawn(mask, mode)); };
    EXPECT_EQ(row(dcMode::kCopy)[0], kBlue);
    EXPECT_EQ(row(dcMode::kCopy)[1], 0xFF800000);
    EXPECT_NEAR(BlueOf(row(dcMode::kTransparent)[1]), 127, 1);
    EXPECT_EQ(RedOf(row(dcMode::kTransparent)[1]), 128);
    EXPECT_EQ(row(dcMode::kOr)[2], 0xFFFF6464);
}

TEST(ColoredMask, RunsAndBottomUpRowsAreClipped) {
    const Bytes runs = {0, 4, 0, 2, 0, 0, 0, 0x12, 0, 4, 0x82, 0x40, 0x00, 0x80, 0, 9, 0x7F, 0x10};
    EXPECT_THAT(Drawn(runs, dcMode::kCopy, {9, 20}),
                ElementsAre(0xFF400000, 0xFF400000, 0xFF800000, kBlue, kBlue, kBlue, kBlue, kBlue));
    const Bytes bottomUp = {0, 2, 0, 2, 0xFF, 0xFE, 0, 2, 0x10, 0x20, 0x30, 0x40};
    const Rect clip{11, 0, 99, 99};
    EXPECT_THAT(Drawn(bottomUp, dcMode::kCopy, {10, 20}, &clip),
                ElementsAre(kBlue, 0xFF400000, kBlue, kBlue, kBlue, 0xFF200000, kBlue, kBlue));
    EXPECT_EQ(DrawColoredMask(0, 0, Bytes{0, 9, 0, 9, 0, 9, 0, 2, 1}, kDcBlack, dcMode::kCopy), kDcBadBitmap);
}

TEST(Utility, RectanglesCentreAndGrow) {
    Rect rect{0, 0, 5, 5};
    CenterRectOnPoint(rect, {10, 10});
    EXPECT_EQ(rect, (Rect{8, 8, 13, 13}));
    ExtendRectToPoint(rect, {-3, 20});
    EXPECT_EQ(rect, (Rect{-3, 8, 13, 20}));
}

TEST(Utility, OnlyTrueIsATrueFlag) {
    const test::TemporaryFolder folder;
    test::WriteFile(folder / "f.ini", "[S]\na=true_2\nb=yes\nc=True\n");
    const tFilePath file(folder / "f.ini");
    const auto flag = [&](const char* key) { return GetIniFlag(&file, "S", key); };
    EXPECT_THAT((std::vector{flag("a"), flag("b"), flag("c"), flag("d")}),
                ElementsAre(IniFlag::kTrue2, IniFlag::kFalse, IniFlag::kTrue, IniFlag::kMissing));
}

TEST(Utility, AMissingTextShowsItsKey) {
    EXPECT_EQ(GetLocalizedString("OpenRecent", "EmptyMenu").bytes(), "Nothing Yet");
    EXPECT_EQ(GetLocalizedString("OpenRecent", "Nonsense").bytes(), "OpenRecent.Nonsense");
}

TEST(Utility, TextsReadAheadAreTheSameTexts) {
    LoadLocalizedStringsAhead();
    LoadLocalizedStringsAhead();
    EXPECT_EQ(GetLocalizedString("OpenRecent", "EmptyMenu").bytes(), "Nothing Yet");
    EXPECT_EQ(GetLocalizedString("UndoStrings", "UndoMenuItem").bytes(), "Undo");
}

// The program may end at once, as when it only shows its version, while the strings are still being read on a thread
// of their own: it then ends cleanly, the reading stopped before the objects that it uses go. This runs again in a
// process of its own, which ends after the test with the reading held up as by a disk that has not answered.
TEST(Utility, EndingWhileTheTextsAreReadAheadStopsTheReadingFirst) {
    if (!test::InProcessOfItsOwn("UTILITY_TEST_ENDS")) return;
    // Made before the reading starts, and so destroyed after the objects that the reading uses; the reading is held
    // until after the check.
    struct OverByThen {
        ~OverByThen() {
            if (LocalizedStringsReadingHold().Ended()) return;
            std::fputs("The texts are still being read as the program's objects are destroyed.\n", stderr);
            std::_Exit(3);
        }
    };
    static const platform::WorkHold::Held held(LocalizedStringsReadingHold());
    static const OverByThen check;
    LoadLocalizedStringsAhead();
    const auto until = std::chrono::steady_clock::now() + 20s;
    while (!LocalizedStringsReadingHold().Waiting() && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
    ASSERT_TRUE(LocalizedStringsReadingHold().Waiting());
    EXPECT_FALSE(LocalizedStringsReadingHold().Ended());
}

// A text that is missing shows the child its key, so every table and key that the program names outright must exist.
TEST(Utility, EveryTextTheProgramNamesByItsKeyIsInTheTables) {
    const std::regex named(R"re(GetLocalizedString\(\s*"([^"]+)"\s*,\s*"([^"]+)"\s*\))re");
    int found = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(test::SourceFolder() / "Tintora")) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream file(entry.path());
        std::stringstream source;
        source << file.rdbuf();
        const std::string text = source.str();
        for (std::sregex_iterator it(text.begin(), text.end(), named), end; it != end; ++it) {
            const std::string table = (*it)[1], key = (*it)[2];
            ++found;
            EXPECT_NE(GetLocalizedString(table, key).bytes(), table + "." + key)
                << entry.path().filename() << " names a text that no table has";
        }
    }
    EXPECT_GT(found, 20);
}

}  // namespace
}  // namespace Tintora
