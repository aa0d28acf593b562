/*
 * Plays through saving, opening and undoing as a user would, with menus, file dialogs and alerts.
 * Steps inside Run drive the interface, and Do wraps direct calls into the application. An alert
 * stays up until Answer names a button, so each expected alert has to be read first and answered
 * before the next step.
 */
#include "Tintora/Sources/Interface/alerts/AlertKind.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/document/files/FileErrors.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/document/projects/RDocument.h"
#include "Tintora/easel/RCanvas.h"
#include "Tintora/easel/REasel.h"
#include "platform/files/WriteFault.h"
#include "tests/support/scenario/Scenario.h"

namespace test {
namespace {

using namespace Tintora;
using testing::HasSubstr;
using testing::Not;
using DocumentScenario = Scenario;

constexpr Pixel kPaper = 0xFFFFFF;

// Draws a level line from x 50 to 90. HasStroke looks at x 70, its middle, so both must be given
// the same y.
void Stroke(int y) {
    Drag(OnCanvas(50, y), OnCanvas(90, y));
}
bool HasStroke(int y) {
    return PixelAt(OnCanvas(70, y)) != kPaper;
}
bool IsModified() {
    return App().GetCurrentPage()->IsModified();
}

void SaveAs(const std::string& name) {
    Menu("Save As…");
    ChooseFile(name);
}

void Open(const std::filesystem::path& file) {
    Menu("Open…");
    ChooseFile(file);
}

TEST_F(DocumentScenario, FullDiskIsReportedAndTheNextSaveWorks) {
    Run([] {
        Stroke(100);
        SaveAs("Sun");
        const Bytes before = ReadFile(PicturesOf() / "Sun.crn");
        Stroke(200);
        {
            // The fault lasts only for this block. The Save after it meets a working disk and has
            // to succeed without any other repair.
            const platform::WriteFault fault(6);
            Menu("Save");
        }
        EXPECT_THAT(AlertText(), HasSubstr("no room to save “Sun.crn”"));
        Answer("OK");
        // A failed save must leave the earlier file byte for byte and the picture still marked as
        // modified, or the second stroke could be lost.
        EXPECT_TRUE(ReadFile(PicturesOf() / "Sun.crn") == before);
        EXPECT_TRUE(IsModified());
        Menu("Save");
        EXPECT_FALSE(IsModified());
    });
    Run([] {
        Open(PicturesOf() / "Sun.crn");
        EXPECT_TRUE(HasStroke(100) && HasStroke(200));
    });
}

TEST_F(DocumentScenario, RuinedPaintingIsRefusedAndTheOpenPictureStays) {
    Run([] {
        SaveAs("Ruined");
        // The stroke is drawn after Ruined was saved, so only Sun has it. Finding it after the
        // refused opening shows that Sun is still on the canvas.
        Stroke(100);
        SaveAs("Sun");
        RGVXFile ruined{tFilePath(PicturesOf() / "Ruined.crn")};
        // Overwrites 2000 bytes from offset 24 of the bitmap resource, so the archive still opens
        // and only the painting inside is ruined.
        EXPECT_EQ(ruined.WriteResourcePart(kPageBitmapId, kBitmapObject, Bytes(2000, 0x55), 24), kNoError);
        (void)ruined.Close();

        Open(PicturesOf() / "Ruined.crn");
        EXPECT_THAT(AlertText(), HasSubstr("may be damaged"));
        Answer("OK");
        EXPECT_TRUE(HasStroke(100));
    });
}

TEST_F(DocumentScenario, WipingToWhiteIsUndoneAndRedoneWithItsNeedToSave) {
    Run([] {
        Stroke(100);
        SaveAs("Sun");
        Do([] { FindEaselCanvas()->EraseToWhite(); });
        // Each turn checks the state left by the one before. It begins wiped, the undo brings the
        // stroke back, the redo wipes again, and so on. Undoing returns to the saved picture, so
        // the need to save must vanish with it.
        for (const bool wiped : {true, false, true, false}) {
            Wait(100ms);
            EXPECT_EQ(HasStroke(100), !wiped);
            EXPECT_EQ(IsModified(), wiped);
            Menu(wiped ? "Undo Background" : "Redo Background");
        }
    });
}

TEST_F(DocumentScenario, EveryFileFailureHasItsOwnWords) {
    Run([] {
        using namespace FileFailure;
        int answer = 0;
        for (const Status status : {kModifiedOutside,
                                    kFileAccessRefused,
                                    kProjectLocked,
                                    kRecentFileMissing,
                                    kFileDiskFull,
                                    kFileNameTooLong,
                                    kPictureCaptureFailed,
                                    kSavePictureMemory,
                                    kSaveProjectMemory,
                                    kSaveFailed,
                                    kBusy,
                                    kReplacedFileBusy,
                                    kBadNameForSaving,
                                    kBadNameForOpening,
                                    kBadNameForExport,
                                    kExportPathTooLong,
                                    kExportNoAccess,
                                    kNamelessPictureNoAccess,
                                    kExportProjectAsMovie,
                                    kExportPictureDiskFull}) {
            // The alert is answered only after Do has returned, so the result may be read only
            // after Answer.
            Do([&] { answer = ReportFileError(status, "Sun"); });
            // A key without a text shows as itself, which has no blanks.
            EXPECT_THAT(AlertText(), AllOf(HasSubstr(" "), Not(HasSubstr("Oops")))) << status;
            // A locked file is told with a plain alert; the save that met it asks for another name itself.
            const bool offersNewName = status == kModifiedOutside || status == kProjectLocked;
            Answer(offersNewName ? "Save As" : status == kRecentFileMissing ? "Remove" : "OK");
            // Save As and OK both give kOK; only Remove gives kFirstButton.
            EXPECT_EQ(answer, status == kRecentFileMissing ? AlertResult::kFirstButton : AlertResult::kOK) << status;
        }
        // A failure that the user has already been told about brings up no second alert.
        Do([] { ReportFileError(kAlreadyReported); });
        EXPECT_EQ(AlertText(), "");
    });
}

TEST_F(DocumentScenario, MissingSlidesCanBeFoundOrRemoved) {
    Run([] {
        SaveAs("Sun");
        const tFilePath folder(PicturesOf());
        WriteFile(PicturesOf() / "Bad.crn", "scribble");
        RDocument project(tFilePath(folder, "Show.cnp"), true);
        // All four slides point to the same missing file, so each brings a question of its own.
        // The transition 9 is there to show that a slide keeps its settings when its file is
        // replaced.
        for (int number = 1; number <= 4; ++number)
            (void)project.GetConfig().SetPageEntry(tFilePath(folder, "Gone.crn"), {.mTransition = 9}, number);

        Do([&] { (void)project.LoadSlides(true, true); });
        EXPECT_THAT(AlertText(), HasSubstr("“Gone.crn” for slide 1"));
        Answer("Remove");
        // Slide 2 is asked about until it has a readable file: cancelling the dialog returns to
        // the question, and so does choosing Bad.crn after its own alert. Sun.crn settles it, and
        // Remove All Missing then covers slides 3 and 4 at once.
        Answer("Find");
        CancelFileDialog();
        Answer("Find");
        ChooseFile(PicturesOf() / "Bad.crn");
        EXPECT_THAT(AlertText(), HasSubstr("Bad.crn"));
        Answer("OK");
        EXPECT_THAT(AlertText(), HasSubstr("for slide 2"));
        Answer("Find");
        ChooseFile(PicturesOf() / "Sun.crn");
        Answer("Remove All Missing");

        EXPECT_EQ(AlertText(), "");
        EXPECT_EQ(project.GetPageCount(), 1);
        // The remaining slide keeps its number 2 although the count is 1; removal doesn't
        // renumber.
        EXPECT_EQ(project.GetPage(2)->GetPath().getFileName(), "Sun.crn");
        EXPECT_EQ(project.GetPage(2)->GetTransition(), 9);
    });
}

}  // namespace
}  // namespace test
