#include <gmock/gmock.h>

#include "platform/dialogs/FileDialog.h"
#include "platform/files/Volumes.h"
#include "tests/scenario/easel/EaselSteps.h"
#include "tests/support/Folders.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// A failed movie of the page tells why, and takes away neither the page's own file nor anyone else's, nor leaves
// half a movie behind.
TEST_F(Scenario, AFailedMovieOfThePageIsToldAndKeepsThePagesFile) {
    Run([] {
        DrawMark();
        SaveAs("Sun");
        const fs::path page = Page().GetPath().native();
        const platform::Bytes saved = ReadFile(page);

        // Refused before anything is written, while the proposed name is still the page's own file.
        Menu("Make a Movie for a Player…");
        ASSERT_NE(platform::FileDialog::Front(), nullptr) << AlertText();
        ChooseFile((page.parent_path() / (std::string(250, 's') + ".m4v")).string());
        EXPECT_THAT(AlertText(), HasSubstr("too long"));
        Answer("OK");
        EXPECT_EQ(ReadFile(page), saved);

        // Refused after the export has begun to write.
        const fs::path movie = page.parent_path() / "Sun.m4v";
        {
            const platform::FreeSpaceOverride full(1024 * 1024);
            Menu("Make a Movie for a Player…");
            ChooseFile(movie.string());
            EXPECT_THAT(AlertText(), HasSubstr("no room to export"));
            Answer("OK");
        }
        EXPECT_FALSE(fs::exists(movie));
        EXPECT_EQ(ReadFile(page), saved);

        Menu("Make a Movie Project…");
        ChooseFile((page.parent_path() / std::string(250, 'p')).string());
        EXPECT_THAT(AlertText(), HasSubstr("too long"));
        Answer("OK");
        EXPECT_EQ(ReadFile(page), saved);
    });
}

}  // namespace
}  // namespace test
