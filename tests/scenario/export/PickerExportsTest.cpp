/*
 * Drives the picker's export and print commands through their dialogs, as a child would, and
 * inspects the files that land in a temporary folder. Slides are painted, put into slots, and sent
 * out under one bare name, from which each format makes its own file or folder. The print dialog
 * is answered by a stored handler, so the handler has to be in place before the menu command runs.
 */
#include "Tintora/document/dialogs/ExportFormats.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/graphics/PrintExtensionPane.h"
#include "platform/graphics/PrintSession.h"
#include "tests/scenario/export/ExportSteps.h"
#include "tests/scenario/picker/PickerSteps.h"
#include "tests/support/Folders.h"
#include "tests/support/Pictures.h"
#include "tests/support/Programs.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

using ExportingFromThePicker = Scenario;

TEST_F(ExportingFromThePicker, TheProjectBecomesAMovieAndItsSlidesPrint) {
    const TemporaryFolder output;
    Run([&] {
        PaintAndKeep("Apple", 40);
        PaintAndKeep("Boat", 120);
        Click("Show");
        ASSERT_EQ(ScreenName(), "Picker");
        PutIntoSlot(1, "Apple");
        PutIntoSlot(2, "Boat");

        // The format pop-up offers a movie and a copy to take away.
        for (const int format : {2, 1}) {
            // The bare name "Trip" becomes Trip.togo with format 2 and Trip.mov with format 1, so
            // the two exports don't collide.
            Menu("Export…");
            ASSERT_NE(platform::FileDialog::Front(), nullptr) << AlertText();
            Do([format] { platform::FileDialog::Front()->Operate(Tintora::kExportFormatItem, format); });
            ChooseFile(output / "Trip");
        }
        EXPECT_TRUE(fs::exists(output / "Trip.togo" / "Trip.cnp"));
        EXPECT_EQ(AlertText(), "");
        const std::string streams =
            RunProgram("ffprobe", {"-v", "error", "-show_entries", "stream=codec_name", (output / "Trip.mov").string()})
                .output;
        EXPECT_THAT(streams, HasSubstr("codec_name=h264"));
        EXPECT_THAT(streams, HasSubstr("codec_name=aac"));

        platform::PrintSession::SetDialogAnswer([&](platform::PrintSession& session) {
            session.SendToPdfFile(output / "Trip.pdf");
            session.Pane()->Send(platform::PrintPaneCommand::kSetUp);
            session.Pane()->Send(platform::PrintPaneCommand::kTwoSlides);
            return true;
        });
        Menu("Print…");
        // The handler refers to the local folder and would stay for later dialogs, so it is taken
        // back at once.
        platform::PrintSession::SetDialogAnswer({});
        const auto sheets = RenderPdf(output / "Trip.pdf");
        // Two slides at two to a sheet make one sheet.
        ASSERT_EQ(sheets.size(), 1u);
        EXPECT_FALSE(MarkedBounds(sheets[0].View()).IsEmpty());
    });
}

// Over something that stands in its place, the child hears one question, the copy's own; into a folder, none.
TEST_F(ExportingFromThePicker, ACopyToTakeAwayOverOneThatIsThereAsksOnce) {
    const TemporaryFolder output;
    const fs::path copy = output / "Trip.togo";
    Run([&] {
        PaintAndKeep("Apple", 40);
        Click("Show");
        PutIntoSlot(1, "Apple");
        const auto exportCopy = [&] {
            Menu("Export…");
            ASSERT_NE(platform::FileDialog::Front(), nullptr) << AlertText();
            Do([] { platform::FileDialog::Front()->Operate(Tintora::kExportFormatItem, 2); });
            ChooseFile(output / "Trip");
        };
        // A plain file at the folder's path is what brings up the question.
        WriteFile(copy, "a file");
        exportCopy();
        EXPECT_THAT(AlertText(), HasSubstr("“Trip.togo”.\nDo you want to replace it with your slide show?"));
        Answer("Replace");
        EXPECT_EQ(AlertText(), "");
        EXPECT_EQ(platform::FileDialog::Front(), nullptr);
        EXPECT_TRUE(fs::exists(copy / "Trip.cnp"));

        // Now the folder from the first export stands there, and the second goes into it without
        // asking.
        exportCopy();
        EXPECT_EQ(AlertText(), "");
        EXPECT_EQ(platform::FileDialog::Front(), nullptr);
        EXPECT_TRUE(fs::exists(copy / "Trip.cnp"));
    });
}

}  // namespace
}  // namespace test
