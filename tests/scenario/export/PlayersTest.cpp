/*
 * Checks the players that an export makes, first byte for byte by calling the writer directly,
 * then through the export dialog when the shell to build on is missing. Short runs of one repeated
 * letter stand for shell and movie, so the expected file can be put together by hand.
 */
#include "Tintora/document/dialogs/ExportFormats.h"
#include "Tintora/export/ExportTypes.h"
#include "Tintora/export/players/StandalonePlayer.h"
#include "platform/dialogs/FileDialog.h"
#include "tests/scenario/export/ExportSteps.h"
#include "tests/support/Folders.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using namespace Tintora;
using testing::ElementsAreArray;
using testing::HasSubstr;

constexpr int kPlayerItem = 10;

Bytes Repeated(std::uint8_t value, std::size_t count) {
    return Bytes(count, value);
}

Bytes Joined(std::initializer_list<Bytes> parts) {
    Bytes joined;
    for (const Bytes& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

using ExportingPlayers = Scenario;

// A player is the shell, the movie and eight closing bytes. For the Mac these are the movie's
// length, high byte first, then four fixed bytes; for Windows the same four come first, reversed,
// and the length follows, low byte first. A shell that already carries a movie loses it: of 300 +
// 150 + 8 bytes the first 300 stay, and the result is 300 + 100 + 8.
TEST_F(ExportingPlayers, APlayerIsItsShellWithTheMovieAndTheTrailerThatTheShellReads) {
    struct Case {
        const char* what;
        FourCC type;
        Bytes shell;
        Bytes expected;
    };
    const Bytes shell = Repeated('S', 300);
    const Bytes movie = Repeated('M', 100);
    const Bytes oldMovie = Repeated('O', 150);
    const Case kCases[] = {
        {"Mac", ExportType::kMacPlayer, shell, Joined({shell, movie, {0, 0, 0, 100, 0xFA, 0x12, 0x34, 0x56}})},
        {"Windows", ExportType::kWindowsPlayer, shell, Joined({shell, movie, {0x56, 0x34, 0x12, 0xFA, 100, 0, 0, 0}})},
        {"Windows with a movie", ExportType::kWindowsPlayer,
         Joined({shell, oldMovie, {0x56, 0x34, 0x12, 0xFA, 150, 0, 0, 0}}),
         Joined({shell, movie, {0x56, 0x34, 0x12, 0xFA, 100, 0, 0, 0}})},
    };
    Run([&] {
        for (const Case& c : kCases) {
            SCOPED_TRACE(c.what);
            WriteFile(Home() / "shell", c.shell);
            const tFilePath player(Home() / "Player");
            ASSERT_EQ(WriteStandalonePlayer(player, tFilePath(Home() / "shell"), movie, c.type), 0);
            EXPECT_THAT(ReadFile(player.native()), ElementsAreArray(c.expected));
        }
        // Another type also returns 0 but writes nothing, so 0 alone doesn't prove that a player
        // was made.
        EXPECT_EQ(WriteStandalonePlayer(tFilePath(Home() / "Other"), tFilePath(Home() / "shell"), movie, "CMOV"_cc), 0);
        EXPECT_FALSE(fs::exists(Home() / "Other"));
    });
}

TEST_F(ExportingPlayers, AMissingShellIsSaidSoAndMakesNoFile) {
    Run([&] {
        DrawTwoMarks();
        Menu("Export…");
        Do([] { platform::FileDialog::Front()->Operate(kExportFormatItem, kPlayerItem); });
        ChooseFile(Home() / "Sun");
        EXPECT_THAT(AlertText(), HasSubstr("player that goes with your show is missing"));
        Answer("OK");
        EXPECT_EQ(AlertText(), "");
        // Any name with "Sun" in it counts, whatever ending the export would have added.
        for (const auto& entry : fs::directory_iterator(Home()))
            EXPECT_THAT(entry.path().filename().string(), testing::Not(HasSubstr("Sun"))) << "no file";
    });
}

}  // namespace
}  // namespace test
