/*
 * Exports an open project to a folder and prints its slides, then checks what is left on disk, in
 * the alert and on the rendered sheet. Every test opens its project from kColors inside Run, and
 * hands the export or the print job to Do. The export tests judge the outcome by the alert text
 * and by the files under Home(), and answer an alert before they export again. The printing test
 * answers the print dialog through a callback, which has to be set before the job runs and is
 * cleared at the end.
 */
#include <set>

#include "Tintora/application/RApplication.h"
#include "Tintora/document/files/FileTypes.h"
#include "Tintora/document/projects/RDocument.h"
#include "Tintora/export/ExportDocument.h"
#include "Tintora/export/printing/PrintSettings.h"
#include "Tintora/export/printing/RSlideShowJob.h"
#include "platform/files/WriteFault.h"
#include "platform/graphics/PrintSession.h"
#include "tests/scenario/export/ExportSteps.h"
#include "tests/support/Folders.h"

namespace test {
namespace {

namespace fs = std::filesystem;
namespace Command = platform::PrintPaneCommand;
using namespace Tintora;
using testing::HasSubstr;

// Indexed by slide number, from 0. Two of these differ by 255 in two channels, so Near can't take
// one for another.
constexpr Pixel kColors[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};

// Each channel may be off by at most 39, and alpha is not compared: a red of 216 passes for 255,
// one of 215 does not.
bool Near(Pixel a, Pixel b) {
    return std::abs(RedOf(a) - RedOf(b)) < 40 && std::abs(GreenOf(a) - GreenOf(b)) < 40 &&
           std::abs(BlueOf(a) - BlueOf(b)) < 40;
}

// Answers whether it went without an alert.
bool ExportToGo(const fs::path& folder) {
    // The result of the export is dropped on purpose, since these tests judge by what the child is
    // told.
    Do([&] { (void)ExportDocument(tFilePath(folder), kProjectFileType); });
    return AlertText().empty();
}

using ProjectExports = Scenario;

TEST_F(ProjectExports, ACopyToTakeAwayHasTheProjectAndEveryPicture) {
    Run([&] {
        OpenProjectOfColors(PicturesOf(), kColors);
        const fs::path folder = Home() / "Show to go";
        // Reads the folder afresh at each call. A set is used because a directory is listed in no
        // particular order.
        const auto picturesIn = [&] {
            std::set<std::string> names;
            for (const auto& entry : fs::directory_iterator(folder))
                if (entry.path().extension() == ".crn") names.insert(entry.path().filename().string());
            return names;
        };
        EXPECT_TRUE(ExportToGo(folder));
        // The project file takes the name of the folder it is put in.
        const std::string project(AsText(ReadFile(folder / "Show to go.cnp")));
        // The pictures keep the names the child gave them.
        const std::set<std::string> given{"Slide0.crn", "Slide1.crn", "Slide2.crn"};
        EXPECT_EQ(picturesIn(), given);
        for (const std::string& name : given) {
            // The comma marks the end of the name in the project's text; the check after the
            // second copy looks for the same form.
            EXPECT_THAT(project, HasSubstr(name + ","));
            EXPECT_EQ(AsText(ReadFile(folder / name)).substr(0, 4), "GRVX");
        }
        EXPECT_THAT(project, HasSubstr("Page_highnumber=3"));

        // A second copy into the same folder leaves the first one's pictures alone.
        const fs::file_time_type written = fs::last_write_time(folder / "Slide0.crn");
        // The second copy adds three pictures to the three already there, which makes six, and the
        // project file is written anew to name the new ones.
        EXPECT_TRUE(ExportToGo(folder));
        EXPECT_EQ(picturesIn().size(), 6u);
        EXPECT_EQ(fs::last_write_time(folder / "Slide0.crn"), written);
        // The project no longer names Slide0.crn although that file is still in the folder, so the
        // new pictures went under other names.
        EXPECT_THAT(AsText(ReadFile(folder / "Show to go.cnp")), testing::Not(HasSubstr("Slide0.crn,")));
    });
}

// Lets the disk run full at a later point in each round, once for a folder that already holds a
// file of the child's and once for a folder that the export has to make itself.
TEST_F(ProjectExports, AFailedCopyRemovesOnlyWhatItMade) {
    Run([&] {
        OpenProjectOfColors(PicturesOf(), kColors);
        const fs::path existing = Home() / "Existing";
        WriteFile(existing / "keep.txt", "mine");
        const fs::path fresh = Home() / "Fresh";
        for (const fs::path& folder : {existing, fresh}) {
            int failures = 0;
            for (int nth = 1; nth <= 12; ++nth) {
                SCOPED_TRACE(folder.filename().string() + " " + std::to_string(nth));
                // A round that succeeded leaves its copy behind, so both folders are put back
                // first; otherwise the count of entries below would include old files.
                fs::remove_all(fresh);
                for (const auto& entry : fs::directory_iterator(existing))
                    if (entry.path().filename() != "keep.txt") fs::remove_all(entry.path());
                // Declared outside the block so that the answer outlives the fault, which must be
                // gone before the alert is answered and the files are read.
                bool done = false;
                {
                    const platform::WriteFault fault(nth, std::errc::no_space_on_device);
                    done = ExportToGo(folder);
                }
                // A fault placed later than the export ever gets to does no harm, and such a round
                // has no alert to check.
                if (done) continue;
                ++failures;
                EXPECT_THAT(AlertText(), HasSubstr("no room"));
                Answer("OK");
                EXPECT_EQ(AsText(ReadFile(existing / "keep.txt")), "mine");
                // One entry is left, and the line above has shown that it is keep.txt.
                EXPECT_EQ(std::distance(fs::directory_iterator(existing), fs::directory_iterator()), 1);
                EXPECT_FALSE(fs::exists(fresh));
            }
            // Without this the test would pass even if no fault had ever struck, as each
            // successful round skips the checks.
            EXPECT_GE(failures, 3);
        }
    });
}

// Two errors and two folders make four rounds. Nothing is cleared between them, because each
// failed export must itself leave the folders as they were.
TEST_F(ProjectExports, AFolderThatMayNotBeWrittenIsSaidSoAndLeftAsItWas) {
    Run([&] {
        OpenProjectOfColors(PicturesOf(), kColors);
        const fs::path existing = Home() / "Existing";
        WriteFile(existing / "keep.txt", "mine");
        for (const std::errc error : {std::errc::permission_denied, std::errc::read_only_file_system}) {
            for (const fs::path& folder : {existing, Home() / "Fresh"}) {
                SCOPED_TRACE(folder.filename().string());
                {
                    // The fault lasts from the first write on, so trying again or writing
                    // elsewhere can't succeed while it is in place.
                    const platform::WriteFault fault(1, error, platform::WriteFault::Duration::kFromThenOn);
                    EXPECT_FALSE(ExportToGo(folder));
                }
                EXPECT_THAT(AlertText(), HasSubstr("can't be put in that folder"));
                Answer("OK");
                EXPECT_EQ(AsText(ReadFile(existing / "keep.txt")), "mine");
                EXPECT_EQ(std::distance(fs::directory_iterator(existing), fs::directory_iterator()), 1);
                EXPECT_FALSE(fs::exists(Home() / "Fresh"));
            }
        }
    });
}

TEST_F(ProjectExports, AFileInTheWayIsReplacedOnlyWhenTheChildSaysSo) {
    Run([&] {
        OpenProjectOfColors(PicturesOf(), kColors);
        const fs::path folder = Home() / "Show to go";
        WriteFile(folder, "a file");
        // Calls the export directly, not through ExportToGo, because the question it raises is
        // expected here.
        Do([&] { (void)ExportDocument(tFilePath(folder), kProjectFileType); });
        EXPECT_THAT(AlertText(), HasSubstr("replace it with your slide show"));
        Answer("Cancel");
        EXPECT_EQ(AsText(ReadFile(folder)), "a file");
        // After Cancel the file is still in the way, so the same export has to ask again before
        // Replace can be chosen.
        Do([&] { (void)ExportDocument(tFilePath(folder), kProjectFileType); });
        Answer("Replace");
        EXPECT_TRUE(fs::is_directory(folder));
        EXPECT_TRUE(fs::exists(folder / "Show to go.cnp"));
    });
}

TEST_F(ProjectExports, SlidesPrintSeveralToASheet) {
    struct Case {
        const char* what;
        FourCC layout;
        // The slide, from 0, whose colour is at the middle of each cell of the sheet, row by row; -1 for white.
        std::vector<int> cells;
        // Their product must equal the number of cells, since the position of a cell is worked out
        // from its index and the columns.
        int rows, columns;
    };
    const Case kCases[] = {
        {"four, folded", Command::kFourSlides, {0, -1, 1, 2}, 2, 2},
        {"six, lying down", Command::kSixSlides, {0, 1, 2, -1, -1, -1}, 2, 3},
        {"two, side by side", Command::kTwoSlides, {0, 1}, 1, 2},
    };
    const TemporaryFolder output;
    const fs::path pdf = output / "slides.pdf";
    Run([&] {
        OpenProjectOfColors(PicturesOf(), kColors);
        for (const Case& c : kCases) {
            SCOPED_TRACE(c.what);
            // The callback holds references to pdf and to the current case, so it is set again for
            // each case and must not outlast them.
            platform::PrintSession::SetDialogAnswer([&](platform::PrintSession& session) {
                session.SendToPdfFile(pdf);
                // US Letter in points, upright. The landscape command below turns it, which is why
                // the sheet is expected to be 792 by 612.
                session.SetPaperSize(612, 792);
                session.Pane()->Send(Command::kSetUp);
                session.Pane()->Send(c.layout);
                session.Pane()->Send(Command::kLandscape);
                return true;
            });
            Do([] {
                RSlideShowJob job(PrintSettings::Shared().GetSlideLayout());
                job.Run(PrintJobKind::kSlides);
            });
            const auto sheets = RenderPdf(pdf);
            ASSERT_EQ(sheets.size(), 1u);
            ASSERT_EQ(sheets[0].GetSize(), (Size{792, 612}));
            for (std::size_t cell = 0; cell < c.cells.size(); ++cell) {
                const int column = static_cast<int>(cell) % c.columns, row = static_cast<int>(cell) / c.columns;
                // The middle of a cell lies an odd number of half cells from the edge. With 2 rows
                // and 3 columns, cell 4 is in column 1 and row 1, so x is 3 * 792 / 6 = 396 and y
                // is 3 * 612 / 4 = 459.
                const Point middle{(2 * column + 1) * 792 / (2 * c.columns), (2 * row + 1) * 612 / (2 * c.rows)};
                const Pixel expected = c.cells[cell] < 0 ? 0xFFFFFFFF : kColors[c.cells[cell]];
                EXPECT_TRUE(Near(sheets[0].View().At(middle.x, middle.y), expected))
                    << "cell " << cell << " " << std::hex << sheets[0].View().At(middle.x, middle.y);
            }
        }
        // Drops the callback before the locals it refers to go away.
        platform::PrintSession::SetDialogAnswer({});
    });
}

}  // namespace
}  // namespace test
