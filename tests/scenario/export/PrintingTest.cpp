/*
 * Prints from the easel into a PDF in a temporary folder and looks for marks on the rendered
 * sheets. A test stores an answer for the dialog, then runs the menu command; while the dialog
 * would be up, the answer sets paper, settings and pane, and says whether to go on. The stored
 * answers are shared by all print sessions and stay until replaced, so they must be set before the
 * command and cleared at the end. The last two tests build a slide show job and its pane directly
 * and read their fields without printing.
 */
#include <sys/stat.h>

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Utility/OffscreenPorts.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/application/window/RDisplayWindow.h"
#include "Tintora/export/printing/PrintSettings.h"
#include "Tintora/export/printing/RSlideShowJob.h"
#include "platform/graphics/PrintSession.h"
#include "tests/scenario/export/ExportSteps.h"
#include "tests/scenario/picker/PickerSteps.h"
#include "tests/support/Folders.h"
#include "tests/support/Pictures.h"

namespace test {
namespace {

namespace fs = std::filesystem;
namespace Command = platform::PrintPaneCommand;
using platform::PrintExtensionPane;
using platform::PrintSession;
using testing::ContainsRegex;
using testing::HasSubstr;

// The canvas, one point to a pixel.
constexpr double kCanvasWidth = 600, kCanvasHeight = 452;
// The middles of the cells of a 2 x 2 poster in the preview.
constexpr Point kPreviewQuarters[] = {{65, 50}, {195, 50}, {65, 150}, {195, 150}};

// Looks for a pixel that isn't white in a 12 x 12 box round the point, which allows for the width
// of a mark and small shifts in drawing. For {70, 30} that is x from 64 to 75 and y from 24 to 35.
// The box is cut to the page, so a point near the edge reads nothing outside it.
bool IsMarked(const platform::Image& page, Point where) {
    const Rect box = Rect::At(where - Point{6, 6}, {12, 12}).Intersection(page.Bounds());
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            if (RgbOf(page.View().At(x, y)) != 0xFFFFFF) return true;
    return false;
}

class PrintingFromTheEasel : public Scenario {
protected:
    // The stored answers point into this fixture and into the locals of its tests, so they must
    // not outlast it.
    ~PrintingFromTheEasel() override {
        PrintSession::SetDialogAnswer({});
        PrintSession::SetPageAnswer({});
    }

    // Answers the next print dialog like a user who sets the pane up and prints into the PDF.
    void AnswerPrintDialog(std::function<void(PrintExtensionPane&)> choose, Size paper = {600, 452},
                           platform::PrintSettings chosen = {}) {
        // The handler runs later, inside the menu command, so the arguments are copied into it.
        // The PDF's path is read through the fixture at that moment instead, so a test may change
        // it between prints.
        PrintSession::SetDialogAnswer([this, choose, paper, chosen](PrintSession& session) {
            session.Settings() = chosen;
            session.SendToPdfFile(mPdf);
            session.SetPaperSize(paper.width, paper.height);
            PrintExtensionPane& pane = *session.Pane();
            // Setting up comes first, so that the choices are made on a pane that is already
            // filled in.
            pane.Send(Command::kSetUp);
            choose(pane);
            // True goes on to print; false would cancel the dialog.
            return true;
        });
    }

    // For prints that should succeed: an alert fails the test, and the PDF is expected at mPdf.
    // Tests that await an alert, no file or another file name call the menu themselves.
    std::vector<platform::Image> Print() {
        Menu("Print…");
        EXPECT_EQ(AlertText(), "");
        return RenderPdf(mPdf);
    }

    // Must stay above mPdf, whose initial value is made from it.
    TemporaryFolder mFolder;
    fs::path mPdf = mFolder / "printed.pdf";
};

// Tiles count from 0 at the top left, row by row. Leaving out 0 and 3 prints tiles 1 and 2, which
// have no marks, so that case expects two blank sheets.
TEST_F(PrintingFromTheEasel, APictureGoesOnOneSheetOrOnTheSheetsOfAPoster) {
    struct Case {
        const char* what;
        FourCC layout;
        bool mirror;
        std::vector<int> leftOut;
        // Where each sheet has a mark, in points.
        std::vector<std::vector<Point>> marks;
    };
    // The marks' places on the canvas. On a 2 x 2 poster each tile shows 300 x 226 of it at double
    // size, so {70, 30} comes to {140, 60} on the first sheet, and {530, 420} to ((530 - 300) * 2,
    // (420 - 226) * 2) = {460, 388} on the last. Mirroring takes x from 600 first: 70 becomes 530,
    // which lands on the second tile at {460, 60}.
    const Point kTopLeft{70, 30}, kBottomRight{530, 420};
    const Case kCases[] = {
        {"one sheet", Command::kOneSheet, false, {}, {{kTopLeft, kBottomRight}}},
        {"mirrored", Command::kOneSheet, true, {}, {{{530, 30}, {70, 420}}}},
        {"2 x 2 poster", Command::kPoster2x2, false, {}, {{{140, 60}}, {}, {}, {{460, 388}}}},
        {"top right and bottom left", Command::kPoster2x2, false, {0, 3}, {{}, {}}},
        {"top left and bottom right", Command::kPoster2x2, false, {1, 2}, {{{140, 60}}, {{460, 388}}}},
        {"mirrored 2 x 2 poster", Command::kPoster2x2, true, {}, {{}, {{460, 60}}, {{140, 388}}, {}}},
    };
    Run([&] {
        DrawTwoMarks();
        for (const Case& c : kCases) {
            SCOPED_TRACE(c.what);
            AnswerPrintDialog([&](PrintExtensionPane& pane) {
                pane.Send(c.layout);
                if (c.mirror) pane.Send(Command::kMirror);
                // Clicking the others chooses them; an empty choice prints every sheet.
                if (!c.leftOut.empty())
                    for (int tile = 0; tile < 4; ++tile)
                        if (std::ranges::find(c.leftOut, tile) == c.leftOut.end())
                            pane.ClickPreview(kPreviewQuarters[tile]);
            });
            const auto sheets = Print();
            // Stops here on a wrong count, since the loop below uses the same index for sheets and
            // expected marks.
            ASSERT_EQ(sheets.size(), c.marks.size());
            EXPECT_THAT(PdfInfo(mPdf), HasSubstr("600 x 452 pts"));
            for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet) {
                const Rect marked = MarkedBounds(sheets[sheet].View());
                // Works both ways: a sheet without expected marks must be wholly blank, not just
                // free of marks at the known points.
                EXPECT_EQ(marked.IsEmpty(), c.marks[sheet].empty()) << "sheet " << sheet;
                for (const Point where : c.marks[sheet])
                    EXPECT_TRUE(IsMarked(sheets[sheet], where)) << where.x << "," << where.y;
            }
        }
    });
}

// Two copies of two sheets tell the orders apart: first, last, first, last when collated, and
// first, first, last, last otherwise. The two tiles chosen are the ones with marks, since blank
// sheets could not be told from each other.
TEST_F(PrintingFromTheEasel, CopiesComeInOrderWhenCollatedAndSheetBySheetOtherwise) {
    const Point kTopLeftMark{140, 60}, kBottomRightMark{460, 388};
    Run([&] {
        DrawTwoMarks();
        for (const bool collate : {true, false}) {
            SCOPED_TRACE(collate ? "collated" : "sheet by sheet");
            AnswerPrintDialog(
                [&](PrintExtensionPane& pane) {
                    pane.Send(Command::kPoster2x2);
                    pane.ClickPreview(kPreviewQuarters[0]);
                    pane.ClickPreview(kPreviewQuarters[3]);
                },
                {600, 452}, {.copies = 2, .collate = collate});
            const auto sheets = Print();
            ASSERT_EQ(sheets.size(), 4u);
            const std::vector<Point> expected =
                collate ? std::vector{kTopLeftMark, kBottomRightMark, kTopLeftMark, kBottomRightMark}
                        : std::vector{kTopLeftMark, kTopLeftMark, kBottomRightMark, kBottomRightMark};
            for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet)
                EXPECT_TRUE(IsMarked(sheets[sheet], expected[sheet])) << "sheet " << sheet;
        }
    });
}

TEST_F(PrintingFromTheEasel, TheDialogsRangeAndOrderChooseTheSheetsOfACopy) {
    struct Case {
        const char* what;
        platform::PrintSettings chosen;
        // The marks of the sheets as they come out: 'L' the top left one, 'R' the bottom right one, '-' none.
        const char* sheets;
    };
    // The whole poster reads "L--R", sheets 1 to 4. The range is taken before the order is turned:
    // from sheet 3 on leaves "-R", which comes out as "R-". A range without a last page runs to
    // the end, and one that begins past the end prints nothing.
    const Case kCases[] = {
        {"all", {}, "L--R"},
        {"the last first", {.reverse = true}, "R--L"},
        {"sheets 2 to 4", {.firstPage = 2, .lastPage = 4}, "--R"},
        {"sheets 3 on, the last first", {.firstPage = 3, .reverse = true}, "R-"},
        {"sheet 1 twice", {.firstPage = 1, .lastPage = 1, .copies = 2}, "LL"},
        {"past the last sheet", {.firstPage = 5, .lastPage = 9}, ""},
    };
    const Point kTopLeftMark{140, 60}, kBottomRightMark{460, 388};
    Run([&] {
        DrawTwoMarks();
        for (const Case& c : kCases) {
            SCOPED_TRACE(c.what);
            AnswerPrintDialog([](PrintExtensionPane& pane) { pane.Send(Command::kPoster2x2); }, {600, 452}, c.chosen);
            // The file of the case before must go, or the case that prints nothing would find it.
            // The error code keeps the first round, which has no file yet, from throwing.
            std::error_code error;
            fs::remove(mPdf, error);
            Menu("Print…");
            EXPECT_EQ(AlertText(), "");
            const std::string expected = c.sheets;
            if (expected.empty()) {
                EXPECT_FALSE(fs::exists(mPdf)) << "nothing to print makes no file";
                continue;
            }
            const auto sheets = RenderPdf(mPdf);
            ASSERT_EQ(sheets.size(), expected.size());
            for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet) {
                // Both marks are compared on each sheet, so a '-' sheet must have neither and an
                // 'L' sheet must not have the other.
                EXPECT_EQ(IsMarked(sheets[sheet], kTopLeftMark), expected[sheet] == 'L') << "sheet " << sheet;
                EXPECT_EQ(IsMarked(sheets[sheet], kBottomRightMark), expected[sheet] == 'R') << "sheet " << sheet;
            }
        }
    });
}

TEST_F(PrintingFromTheEasel, WithoutFillingAPosterKeepsThePicturesProportions) {
    Run([&] {
        DrawTwoMarks();
        for (const bool fill : {true, false}) {
            AnswerPrintDialog(
                [&](PrintExtensionPane& pane) {
                    // Sent once, the command turns filling off.
                    if (!fill) pane.Send(Command::kFitToPage);
                },
                {452, 600});
            const auto sheets = Print();
            ASSERT_EQ(sheets.size(), 1u);
            const Rect marked = MarkedBounds(sheets[0].View());
            // The picture is stretched over the standing sheet, or lies across its middle as wide as the sheet.
            const double scale = fill ? 600 / kCanvasHeight : 452 / kCanvasWidth;
            // On a sheet 452 wide and 600 high, filling stretches the height by 600 / 452, about
            // 1.33. Without it the scale is 452 / 600, about 0.75, the picture is about 340 high,
            // and (600 - 340) / 2 leaves about 130 above it.
            const double top = fill ? 0 : (600 - kCanvasHeight * scale) / 2;
            // The marks' middle, (30 + 420) / 2 = 225, comes to about 299 either way, so it shows
            // that the picture is centred. The height tells the two apart: about 518 when filled
            // and 294 when not. The width is scaled by 452 / 600 in both.
            EXPECT_NEAR((marked.top + marked.bottom) / 2.0, top + 225 * scale, 3) << fill;
            EXPECT_NEAR(marked.Height(), 390 * scale, 20) << fill;
            EXPECT_NEAR(marked.Width(), 560 * 452 / kCanvasWidth, 20) << fill;
        }
    });
}

TEST_F(PrintingFromTheEasel, ThePreviewShowsThePictureAndTheSheetsLeftOut) {
    Run([&] {
        DrawTwoMarks();
        std::vector<platform::Image> previews;
        AnswerPrintDialog([&](PrintExtensionPane& pane) {
            previews.push_back(pane.Preview());
            pane.Send(Command::kPoster2x2);
            pane.ClickPreview(kPreviewQuarters[1]);
            previews.push_back(pane.Preview());
            // A second click on the same tile takes the choice back, and no tile is chosen again.
            pane.ClickPreview(kPreviewQuarters[1]);
            EXPECT_THAT(pane.Options().tiles, testing::Each(false));
        });
        Print();
        // Also shows that the dialog was answered, since the previews are taken in the handler.
        ASSERT_EQ(previews.size(), 2u);
        EXPECT_EQ(previews[0].GetSize(), PrintExtensionPane::kPreviewSize);
        EXPECT_TRUE(IsMarked(previews[0], {30, 27}));
        // A sheet left out is greyed; the one chosen is framed in yellow.
        EXPECT_NE(previews[1].View().At(65, 50), previews[0].View().At(65, 50));
        EXPECT_EQ(RgbOf(previews[1].View().At(195, 50)), 0xFFFFFF);
    });
}

TEST_F(PrintingFromTheEasel, TheChoicesOfTheLastPrintAreKeptForTheChild) {
    Run([&] {
        AnswerPrintDialog([](PrintExtensionPane& pane) { pane.Send(Command::kPoster3x3); }, {500, 700});
        EXPECT_EQ(Print().size(), 9u);
        // Starts at a value other than the expected 3, so a dialog that never came up can't pass.
        int option = 0;
        PrintSession::SetDialogAnswer([&](PrintSession& session) {
            option = session.Pane()->Options().option;
            EXPECT_THAT(session.PageFormat(), HasSubstr("width=500"));
            // Cancels, because this dialog is opened just to read what it offers.
            return false;
        });
        Menu("Print…");
        EXPECT_EQ(option, 3);
    });
    // Read after the run, so that the stored preferences are checked and not just what the next
    // dialog showed.
    const platform::Value stored = ReadPreferences()["Mia"];
    EXPECT_TRUE(stored["Page Format"].IsData());
    EXPECT_TRUE(stored["Print Paint Mode"].IsData());
}

TEST_F(PrintingFromTheEasel, PageSetupChoosesThePaperOfTheNextPrints) {
    Run([&] {
        // Page Setup and Print take their answers from the same place, so a new answer is stored
        // before each command here.
        PrintSession::SetDialogAnswer([](PrintSession& session) {
            EXPECT_TRUE(session.IsLandscape()) << "a child who never printed gets a sheet lying down";
            session.SetPaperSize(300, 500);
            return true;
        });
        Menu("Page Setup…");
        std::string paper;
        PrintSession::SetDialogAnswer([&](PrintSession& session) {
            paper = session.PageFormat();
            return false;
        });
        Menu("Print…");
        EXPECT_THAT(paper, HasSubstr("width=300\nheight=500"));
        // A cancelled page setup changes nothing.
        PrintSession::SetDialogAnswer([](PrintSession& session) {
            // This size is set on the session but then turned down, so the stored format below
            // must still be 300 x 500.
            session.SetPaperSize(100, 100);
            return false;
        });
        Menu("Page Setup…");
    });
    const platform::Value stored = ReadPreferences()["Mia"]["Page Format"];
    ASSERT_TRUE(stored.IsData());
    EXPECT_THAT(std::string(platform::AsText(stored.AsData())), HasSubstr("width=300\nheight=500"));
}

// One answer serves both commands and notes whether the window is active while each dialog is up.
// Two entries in the list also prove that each command asked once.
TEST_F(PrintingFromTheEasel, TheEaselStandsAsideWhileThePrintDialogsAreUp) {
    Run([&] {
        Tintora::RDisplayWindow& window = *Tintora::App().getDisplayWindow();
        ASSERT_TRUE(window.isActive());
        std::vector<bool> activeDuring;
        PrintSession::SetDialogAnswer([&](PrintSession&) {
            activeDuring.push_back(window.isActive());
            return false;
        });
        Menu("Page Setup…");
        EXPECT_TRUE(window.isActive());
        Menu("Print…");
        EXPECT_TRUE(window.isActive());
        EXPECT_THAT(activeDuring, testing::ElementsAre(false, false));
    });
}

TEST_F(PrintingFromTheEasel, AFileThatCannotBeWrittenGetsAnAlertAndNothingIsPrinted) {
    Run([&] {
        // The old file is made read-only, which stops an ordinary user but not root. Its text must
        // come through the refused print unchanged.
        WriteFile(mPdf, "old");
        ::chmod(mPdf.c_str(), 0444);
        AnswerPrintDialog([](PrintExtensionPane&) {});
        Menu("Print…");
        EXPECT_THAT(AlertText(), HasSubstr("can't be saved there"));
        Answer("OK");
        EXPECT_EQ(AsText(ReadFile(mPdf)), "old");
    });
}

// A file typed into the print dialog is named as the save dialogs take a name: without the spaces around it, and by
// the picture when it is spaces alone.
TEST_F(PrintingFromTheEasel, APrintIntoAFileNamedWithSpacesIsNamedAsASaveWouldBe) {
    Run([&] {
        const std::pair<const char*, const char*> kNames[] = {{" .pdf", "Picture 1.pdf"}, {"  Sun .pdf ", "Sun.pdf"}};
        for (const auto& [typed, printed] : kNames) {
            SCOPED_TRACE(typed);
            // Set before the menu command, as the handler hands over the path that mPdf holds when
            // the dialog comes up.
            mPdf = mFolder / typed;
            AnswerPrintDialog([](PrintExtensionPane&) {});
            // Print() would look for the PDF under the typed name, but the file is made under the
            // tidied one.
            Menu("Print…");
            EXPECT_EQ(AlertText(), "");
            EXPECT_THAT(RenderPdf(mFolder / printed), testing::SizeIs(1));
        }
        // Listing the folder shows that nothing was left under the names as typed.
        std::vector<std::string> names;
        for (const fs::directory_entry& item : fs::directory_iterator(mFolder.Path()))
            names.push_back(item.path().filename());
        EXPECT_THAT(names, testing::UnorderedElementsAre("Picture 1.pdf", "Sun.pdf"));
    });
}

// A piece cut out and moved still floats over the painting until it is put down; the print has it where it lies.
TEST_F(PrintingFromTheEasel, AFloatingPieceIsPrintedWhereItLies) {
    // Prints the same picture twice, with the piece afloat and then put down, and expects the
    // marks to cover the same area. The second print is the measure for the first.
    Run([&] {
        Do([] {
            const dcPortScope picture(Tintora::GetPicturePort());
            (void)dcPaintRect(Rect::Between(OnCanvas(100, 100), OnCanvas(200, 200)), dcColor::fromPixel(0x0000FF));
            Tintora::vdInvalScreen();
        });
        Click("Cut");
        Click("Strip.4");
        // Cuts a piece from inside the painted square, then takes hold of it at (150, 150) and
        // moves it by 250 across and 100 down. Its right edge goes from about 179 to about 429.
        Drag(OnCanvas(120, 120), OnCanvas(179, 179));
        Drag(OnCanvas(150, 150), OnCanvas(400, 250));
        AnswerPrintDialog([](PrintExtensionPane& pane) { pane.Send(Command::kOneSheet); });
        const auto floating = Print();
        // A click well away from the piece puts it down.
        Click(OnCanvas(590, 440));
        AnswerPrintDialog([](PrintExtensionPane& pane) { pane.Send(Command::kOneSheet); });
        const auto settled = Print();
        ASSERT_EQ(floating.size(), 1U);
        ASSERT_EQ(settled.size(), 1U);
        // The square itself ends at 200, so marks beyond 300 can come just from the moved piece.
        // Without this, two prints that both missed it would still be equal.
        EXPECT_GT(MarkedBounds(settled[0].View()).right, kCanvasWidth / 2) << "the piece was moved to the right half";
        EXPECT_EQ(MarkedBounds(floating[0].View()), MarkedBounds(settled[0].View()));
    });
}

TEST_F(PrintingFromTheEasel, APrinterThatFailsPartWayKeepsTheSheetsBeforeAndSaysSo) {
    Run([&] {
        DrawTwoMarks();
        // Pages count from 1 here, so the first two are taken and the third of the poster's four
        // fails. The PDF then holds two sheets.
        PrintSession::SetPageAnswer([](int page) { return page < 3; });
        AnswerPrintDialog([](PrintExtensionPane& pane) { pane.Send(Command::kPoster2x2); });
        Menu("Print…");
        EXPECT_THAT(AlertText(), HasSubstr("printer isn't answering"));
        Answer("OK");
        const auto sheets = RenderPdf(mPdf);
        ASSERT_EQ(sheets.size(), 2U);
        EXPECT_TRUE(IsMarked(sheets[0], {140, 60})) << "the top left quarter has the first mark";
    });
}

TEST_F(PrintingFromTheEasel, CancellingPrintsNothing) {
    Run([&] {
        PrintSession::SetDialogAnswer([](PrintSession&) { return false; });
        Menu("Print…");
        EXPECT_EQ(AlertText(), "");
        EXPECT_FALSE(fs::exists(mPdf));
        // A cancelled dialog must also leave the program free for the next command, with no task
        // still holding it.
        EXPECT_FALSE(Tintora::App().IsModalTaskRunning());
    });
}

TEST_F(PrintingFromTheEasel, FourSlidesFoldIntoACardAndTheRangeFitsTheSheet) {
    Run([&] {
        // In these tests 6 is the layout of four slides. Slides 1 and 4 lie side by side at the
        // top and are turned, with 2 below 1.
        Tintora::RSlideShowJob job(6);
        const Rect sheet{0, 0, 792, 612};
        EXPECT_TRUE(job.IsTurned(1) && job.IsTurned(4) && !job.IsTurned(2) && !job.IsTurned(3));
        EXPECT_EQ(job.SlideRect(sheet, 1).top, job.SlideRect(sheet, 4).top);
        EXPECT_LT(job.SlideRect(sheet, 1).top, job.SlideRect(sheet, 2).top);
        EXPECT_LT(job.SlideRect(sheet, 1).left, job.SlideRect(sheet, 4).left);

        // The pane works on this very job: what is typed or sent to the pane shows in the job's
        // answers below. The job is declared first, so it outlives the pane.
        PrintExtensionPane pane(job, {.job = platform::PrintJobOptions::Job::kSlides, .option = 6});
        // The range must fill the sheet, so with four slides from 10 the end becomes 10 + 4 - 1 =
        // 13. A short range is stretched when the pane is set up, and a long one, to 30, is cut
        // back when the field is left.
        pane.TypeRange("10", "10");
        pane.Send(Command::kSetUp);
        EXPECT_EQ(pane.FieldText(PrintExtensionPane::Field::kTo), "13");
        pane.TypeRange("10", "30");
        pane.LeaveRangeField();
        EXPECT_EQ(pane.FieldText(PrintExtensionPane::Field::kTo), "13");
        EXPECT_EQ(job.GetLastPage(), 13);

        // One slide to a sheet fixes both the end of the range and the orientation, so those
        // controls are turned off and the job lies down.
        pane.Send(Command::kOneSlide);
        EXPECT_FALSE(pane.IsFieldEnabled(PrintExtensionPane::Field::kTo));
        EXPECT_FALSE(pane.IsOrientationEnabled());
        EXPECT_TRUE(job.IsLandscape());
        EXPECT_EQ(job.GetPageCount(), 1);
        pane.Send(Command::kTwentyFourSlides);
        EXPECT_FALSE(job.IsLandscape());
        // The first slide is still 10, so 24 slides end at 10 + 24 - 1 = 33.
        EXPECT_EQ(job.GetLastPage(), 33);
        EXPECT_EQ(job.GetRows() * job.GetColumns(), 24);
        pane.Send(Command::kTwoSlides);
        // Two slides stand side by side on a sheet lying down and one above the other on a
        // standing one.
        pane.Send(Command::kLandscape);
        EXPECT_EQ(job.GetColumns(), 2);
        pane.Send(Command::kPortrait);
        EXPECT_EQ(job.GetRows(), 2);
    });
}

TEST_F(PrintingFromTheEasel, SlidesArePrintedFromTheOneSelectedInThePicker) {
    Run([&] {
        MakeTrip();
        // The slot is selected before the pane is set up, because setting up takes the first slide
        // from the selection.
        Click("Slot.2");
        Tintora::RSlideShowJob job(8);
        PrintExtensionPane pane(job, {.job = platform::PrintJobOptions::Job::kSlides, .option = 8});
        pane.Send(Command::kSetUp);
        EXPECT_EQ(pane.FieldText(PrintExtensionPane::Field::kFrom), "2");
        EXPECT_EQ(job.GetFirstPage(), 2);

        // A first slide typed by the child stays when the layout changes.
        pane.TypeRange("5", "6");
        // Changing the layout keeps the typed start and works out the end anew: 5 + 6 - 1 = 10 in
        // place of the typed 6.
        pane.Send(Command::kSixSlides);
        EXPECT_EQ(pane.FieldText(PrintExtensionPane::Field::kFrom), "5");
        EXPECT_EQ(pane.FieldText(PrintExtensionPane::Field::kTo), "10");
        EXPECT_EQ(job.GetFirstPage(), 5);
    });
}

}  // namespace
}  // namespace test
