/*
 * Runs print jobs into a PDF in a temporary folder and reads the result back with pdfinfo,
 * pdftotext and pdftoppm. The fixture's open() answers the print dialog in code, creates a port
 * for the job and selects it, so the tests can draw without naming a printer. A job goes from
 * dcPrintBeginDocument through pairs of dcPrintBeginPage and dcPrintEndPage to dcPrintEndDocument,
 * and the file is examined after that last call. The other tests check the status codes for
 * cancelled, refused, unwritable and misordered jobs.
 */
#include "Gravix/graphics/printing/dcPrint.h"

#include "platform/graphics/PictureCodecs.h"
#include "tests/Gravix/graphics/Sheet.h"
#include "tests/support/Folders.h"
#include "tests/support/Programs.h"

namespace {

using testing::HasSubstr;

class Printing : public testing::Test {
protected:
    // Both answers are static state of PrintSession, and the dialog's answer captures this
    // fixture, so they must be cleared before the fixture goes away.
    ~Printing() override {
        platform::PrintSession::SetDialogAnswer({});
        platform::PrintSession::SetPageAnswer({});
    }

    // Opens the record and answers its dialog with a file of 400 by 200 points.
    void open(int firstPage, int lastPage, int copies) {
        ASSERT_EQ(dcPrintOpen(record, "Dino", firstPage, lastPage, kDcAnyPage, 1), 0);
        // The path is read through this when the dialog is answered, so a test that wants another
        // file has to set it before calling open().
        platform::PrintSession::SetDialogAnswer([this, copies](platform::PrintSession& session) {
            session.SendToPdfFile(file);
            session.SetPaperSize(400, 200);
            session.Settings().copies = copies;
            return true;
        });
        ASSERT_TRUE(dcPrintDialog(record));
        port = dcOwnedPort(dcPrintCreatePort(record));
        dcSelectPort(port.id());
    }

    test::TemporaryFolder folder;
    std::filesystem::path file = folder / "out.pdf";
    dcPrintRecord record;
    dcOwnedPort port;
};

TEST_F(Printing, AJobWritesEachPageAsOftenAsAsked) {
    open(1, 2, 2);
    ASSERT_EQ(dcPrintBeginDocument(), 0);
    std::vector<int> pages;
    // Status 0 means that another page follows. Two copies of pages 1 to 2 take four rounds, with
    // the copies of a page next to each other.
    for (Status status = 0; status != kDcPrintDone; status = dcPrintEndPage(false)) {
        ASSERT_EQ(dcPrintBeginPage(), 0);
        pages.push_back(record.currentPage);
    }
    EXPECT_THAT(pages, testing::ElementsAre(1, 1, 2, 2));
    EXPECT_EQ(dcPrintEndDocument(), 0);

    const std::string info = test::RunProgram("pdfinfo", {file}).output;
    EXPECT_THAT(info, testing::ContainsRegex("Pages: +4"));
    EXPECT_THAT(info, testing::ContainsRegex("Title: +Dino"));
    EXPECT_THAT(info, HasSubstr("400 x 200 pts"));
}

TEST_F(Printing, PicturesShapesAndTextLandWhereTheyAreDrawn) {
    open(kDcAnyPage, kDcAnyPage, 1);
    (void)dcPrintBeginDocument();
    (void)dcPrintBeginPage();
    (void)dcSetLogicalSize(400, 200);
    (void)dcSetClipRect({0, 0, 300, 200});
    const dcOwnedPort source({8, 8});
    // The alpha is zero, yet blue is expected on the page below: copying must not treat these
    // pixels as transparent.
    source.pixels().Fill(WithAlpha(test::kBlue, 0));
    (void)dcCopyBits(port.id(), source.id(), {200, 0, 400, 100}, source.rect());
    (void)dcPaintRect({0, 0, 100, 100}, kRedColor);
    const dcFontScope font(nullptr, 50);
    (void)dcDrawThemeText(u"HELLO", {100, 100, 300, 200}, test::kBlack, kDcAlignCentered);
    // Ending with true finishes the job at this page and returns 10805, which does not stop
    // dcPrintEndDocument from returning 0.
    EXPECT_EQ(dcPrintEndPage(true), 10805);
    ASSERT_EQ(dcPrintEndDocument(), 0);

    EXPECT_THAT(test::RunProgram("pdftotext", {file, "-"}).output, HasSubstr("HELLO"));
    // At 72 dots per inch a pixel is one point, so the drawing coordinates above can be used
    // unchanged on the picture.
    test::RunProgram("pdftoppm", {"-r", "72", "-png", "-singlefile", file, folder / "page"});
    platform::DecodedPicture page;
    ASSERT_EQ(platform::DecodePicture(test::ReadFile(folder / "page.png"), page), 0);
    const PixelView pixels = page.image.View();
    // The red square ends at x = 100. One pixel three to the left must be red and one three to the
    // right blank.
    EXPECT_EQ(test::Sketch(pixels.Crop({97, 50, 98, 51})) + test::Sketch(pixels.Crop({103, 50, 104, 51})), "r.");
    // The copied picture would reach x = 400, but the clip ends at 300, so 297 is blue and 303
    // blank.
    EXPECT_EQ(test::Sketch(pixels.Crop({297, 50, 298, 51})) + test::Sketch(pixels.Crop({303, 50, 304, 51})), "b.");
    // The crop starts at 105, clear of the shapes that end at 100, and the offset turns the result
    // back into page coordinates.
    const Rect text = test::MarkedBounds(pixels.Crop({0, 105, 400, 200})).Offset(0, 105);
    EXPECT_NEAR(text.Center().x, 200, 4);
    EXPECT_NEAR(text.Center().y, 150, 4);
    EXPECT_NEAR(text.Height(), 37, 3);
}

TEST_F(Printing, ACancelledJobPrintsNothing) {
    open(1, 3, 1);
    (void)dcPrintBeginDocument(0, [](dcPrintRecord& r, const dcPrintMessage&) { return r.pagesDone == 0; });
    (void)dcPrintBeginPage();
    EXPECT_EQ(dcPrintEndPage(false), 0);
    EXPECT_EQ(dcPrintBeginPage(), 10804);
    EXPECT_EQ(dcPrintEndDocument(), 10804);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(Printing, APageThePrinterRefusesEndsTheJobButKeepsThePagesBefore) {
    open(1, 3, 1);
    // Page 2 is refused when it begins. The failure is repeated by dcPrintEndDocument, but page 1
    // is still in the file.
    platform::PrintSession::SetPageAnswer([](int page) { return page == 1; });
    (void)dcPrintBeginDocument();
    ASSERT_EQ(dcPrintBeginPage(), 0);
    EXPECT_EQ(dcPrintEndPage(false), 0);
    EXPECT_EQ(dcPrintBeginPage(), kDcPrintFailed);
    EXPECT_EQ(dcPrintEndDocument(), kDcPrintFailed);
    EXPECT_THAT(test::RunProgram("pdfinfo", {file}).output, testing::ContainsRegex("Pages: +1\n"));
}

TEST_F(Printing, AFileThatCannotBeWrittenIsReported) {
    // The folder "missing" is never created, and the error is expected from dcPrintEndDocument,
    // where the job's result is collected.
    file = folder / "missing" / "out.pdf";
    open(1, 1, 1);
    (void)dcPrintBeginDocument();
    (void)dcPrintBeginPage();
    (void)dcPrintEndPage(true);
    EXPECT_EQ(dcPrintEndDocument(), 10807);
}

TEST_F(Printing, CallsOutOfOrderAreRefused) {
    EXPECT_EQ(dcPrintBeginDocument(), 10850);
    EXPECT_EQ(dcPrintOpen(record, nullptr, kDcAnyPage, 3, 3, 1), 10850);
    EXPECT_EQ(dcPrintOpen(record, nullptr, 1, 3, 2, 1), 10850);
    EXPECT_FALSE(dcPrintDialog(record));
    EXPECT_EQ(dcGetLastError(), 10857);

    open(1, 3, 1);
    dcPrintRecord second;
    EXPECT_EQ(dcPrintOpen(second, nullptr, 1, 3, 3, 1), 10850);
    EXPECT_EQ(dcPrintCreatePort(record), kNoPort);
    EXPECT_EQ(dcPrintBeginPage(), 10858);
    (void)dcPrintBeginDocument();
    EXPECT_EQ(dcPrintBeginDocument(), 10859);
    EXPECT_EQ(dcPrintEndPage(false), 10861);
    {
        // While this other sheet exists the job cannot be ended; the block limits its life so that
        // the calls below reach the print port again.
        const Sheet other({1, 1});
        EXPECT_EQ(dcPrintEndDocument(), 10867);
    }
    (void)dcPrintBeginPage();
    EXPECT_EQ(dcPrintBeginPage(), 10862);
    EXPECT_EQ(dcPrintEndDocument(), 10862);

    // The port outlives its record harmlessly.
    EXPECT_EQ(dcPrintClose(record), 10850);
    EXPECT_EQ(dcPaintRect({0, 0, 9, 9}, kRedColor), 0);
}

}  // namespace
