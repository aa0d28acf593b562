/*
 * Drives the program through its menus, file dialogs and alerts, then has outside tools judge the
 * exported pictures. Most scenarios draw two marks, export with ExportAs and decode the file again
 * to check its size and three of its pixels. The others provoke trouble: failing writes, a name
 * that is taken, a mail command that gives up. An alert is read and answered before the next step,
 * so the order of the calls inside a scenario matters.
 */
#include <cstdlib>

#include "Tintora/document/dialogs/ExportFormats.h"
#include "Tintora/export/ExportDocument.h"
#include "Tintora/export/ExportTarget.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/files/WriteFault.h"
#include "platform/graphics/PictureCodecs.h"
#include "tests/scenario/export/ExportSteps.h"
#include "tests/support/Folders.h"
#include "tests/support/Pictures.h"
#include "tests/support/Programs.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using testing::ContainsRegex;
using testing::HasSubstr;

// The items of the format pop-up.
enum Format { kBmp = 1, kJpeg = 2, kPdf = 3, kPict = 4, kTiff = 5 };

// Stops once the file is chosen, so a question about replacing or a failure is left for the caller
// to read and answer. The assertion leaves only this function; the scenario that called it runs
// on.
void ExportAs(Format format, const fs::path& file) {
    Menu("Export…");
    ASSERT_NE(platform::FileDialog::Front(), nullptr) << AlertText();
    Do([format] { platform::FileDialog::Front()->Operate(Tintora::kExportFormatItem, format); });
    ChooseFile(file);
}

// Read by FFmpeg, which knows each of the picture formats, and handed back as PNG.
platform::Image ReadWithFfmpeg(const fs::path& file) {
    // The PNG is decoded before the return, so the picture handed back no longer needs the file in
    // this folder.
    const TemporaryFolder folder;
    const ProgramResult result =
        RunProgram("ffmpeg", {"-v", "error", "-i", file.string(), "-frames:v", "1", (folder / "out.png").string()});
    EXPECT_EQ(result.exitStatus, 0) << result.errors;
    platform::DecodedPicture picture;
    EXPECT_EQ(platform::DecodePicture(ReadFile(folder / "out.png"), picture), 0);
    return picture.image;
}

// One channel below 200 is enough. Pure red, (255, 0, 0), is dark by its green of 0, while a white
// blurred by JPEG to (250, 252, 249) is not.
bool IsDark(const platform::Image& image, Point where) {
    const Pixel p = image.View().At(where.x, where.y);
    return RedOf(p) < 200 || GreenOf(p) < 200 || BlueOf(p) < 200;
}

// The marks of DrawTwoMarks, and a place where nothing was painted.
void ExpectTheTwoMarks(const platform::Image& picture) {
    // Asserted first, so that the places looked at below lie inside the picture.
    ASSERT_EQ(picture.GetSize(), (Size{600, 452}));
    // (70, 30) is the middle of the stroke from (20, 30) to (120, 30), and (530, 420) that of the
    // stroke from (480, 420) to (580, 420). A picture mirrored left to right, or top to bottom,
    // would miss both.
    EXPECT_TRUE(IsDark(picture, {70, 30}));
    EXPECT_TRUE(IsDark(picture, {530, 420}));
    EXPECT_FALSE(IsDark(picture, {300, 226}));
}

using ExportingPictures = Scenario;

TEST_F(ExportingPictures, APageBecomesEachKindOfPicture) {
    struct Case {
        Format format;
        const char* name;
        const char* identified;  // What ImageMagick calls it.
    };
    const Case kCases[] = {
        {kBmp, "Sun.bmp", "BMP3"}, {kJpeg, "Sun.jpg", "JPEG"}, {kPict, "Sun.pict", ""}, {kTiff, "Sun.tiff", "TIFF"}};
    Run([&] {
        DrawTwoMarks();
        for (const Case& c : kCases) {
            SCOPED_TRACE(c.name);
            const fs::path file = Home() / c.name;
            // Chosen without an extension but looked for under c.name, so the export has to add
            // the format's extension itself.
            ExportAs(c.format, Home() / "Sun");
            EXPECT_EQ(AlertText(), "");
            // A missing file ends the whole scenario, the remaining formats included, since the
            // tools below need something to read.
            ASSERT_TRUE(fs::exists(file));
            // A row without a text skips ImageMagick, and ffmpeg's reading has to do.
            if (*c.identified) {
                EXPECT_THAT(RunProgram("identify", {file.string()}).output,
                            HasSubstr(std::string(c.identified) + " 600x452"));
            }
            ExpectTheTwoMarks(ReadWithFfmpeg(file));
        }
        // Only the program's own files carry the exact pixels.
        EXPECT_THAT(AsText(ReadFile(Home() / "Sun.jpg")), testing::Not(HasSubstr("Crayonia")));
    });
}

TEST_F(ExportingPictures, APdfIsOnePageThatIsThePicturesSize) {
    Run([&] {
        DrawTwoMarks();
        ExportAs(kPdf, Home() / "Sun");
        const fs::path file = Home() / "Sun.pdf";
        const std::string info = PdfInfo(file);
        EXPECT_THAT(info, ContainsRegex("Pages: +1"));
        EXPECT_THAT(info, HasSubstr("600 x 452 pts"));
        const auto pages = RenderPdf(file);
        ASSERT_EQ(pages.size(), 1u);
        // At one pixel to a point, the page of 600 x 452 points comes out at the size that the
        // check for pictures expects.
        ExpectTheTwoMarks(pages[0]);
    });
}

TEST_F(ExportingPictures, AFailureAtAnyStepKeepsTheOldFileAndLeavesNoHalfFile) {
    const fs::path fridge = Home() / "Fridge";
    Run([&] {
        DrawTwoMarks();
        for (const Format format : {kJpeg, kPdf}) {
            const fs::path file = fridge / (format == kPdf ? "Sun.pdf" : "Sun.jpg");
            // Each change of the disk fails in turn; the last fault comes after the export.
            const int failures = ReplaceFailingEachChange(
                file, 12, [&] { ExportAs(format, fridge / "Sun"); }, [&] { EXPECT_NE(AsText(ReadFile(file)), "old"); });
            // Shows that the faults really met the export, at two or more different changes of the
            // disk.
            EXPECT_GE(failures, 2);
            // A failed round puts "old" back, so another content means that the last of the twelve
            // got through.
            EXPECT_NE(AsText(ReadFile(file)), "old");
            // The next format needs an empty folder: ReplaceFailingEachChange expects to find
            // exactly one file beside its own.
            fs::remove(file);
        }
    });
}

TEST_F(ExportingPictures, ALockedFolderOrFileIsSaidSo) {
    const fs::path fridge = Home() / "Fridge";
    Run([&] {
        DrawTwoMarks();
        for (const std::errc error : {std::errc::permission_denied, std::errc::read_only_file_system}) {
            const platform::WriteFault fault(1, error, platform::WriteFault::Duration::kFromThenOn);
            ExportAs(kBmp, fridge / "Sun");
            EXPECT_THAT(AlertText(), HasSubstr("can't be put in that folder"));
            Answer("OK");
            EXPECT_FALSE(fs::exists(fridge / "Sun.bmp"));
        }
    });
}

// The export leaves this question to its caller, whose export dialog comes back for another name.
TEST_F(ExportingPictures, AFileThatSomeoneElseWroteMeanwhileIsSaidSoAndAnotherNameOffered) {
    Run([&] {
        WriteFile(Home() / "Fridge" / "Sun.bmp", "someone else's");
        const tFilePath file((Home() / "Fridge" / "Sun.bmp").native());
        struct Case {
            Status status;
            const char* answer;
            bool again;
        };
        // The last row has no error to tell, so the call must return false without asking
        // anything.
        for (const Case& row : {Case{Tintora::kExportTargetChanged, "Save As", true},
                                Case{Tintora::kExportTargetChanged, "Cancel", false}, Case{kNoError, "", false}}) {
            // Starts as the opposite of what is expected, so a call that never sets it can't pass.
            bool again = !row.again;
            // Do comes back while the question is still up; `again` gets its value only once the
            // button is pressed.
            Do([&] { again = Tintora::AskToExportUnderAnotherName(row.status, file); });
            if (*row.answer) {
                EXPECT_THAT(AlertText(), HasSubstr("Someone else has just changed “Sun.bmp”"));
                Answer(row.answer);
            }
            EXPECT_EQ(AlertText(), "");
            EXPECT_EQ(again, row.again) << row.answer;
        }
    });
}

TEST_F(ExportingPictures, ReplacingAPictureLeavesOnlyTheNewOne) {
    const fs::path fridge = Home() / "Fridge";
    Run([&] {
        DrawTwoMarks();
        const fs::path file = fridge / "Sun.bmp";
        WriteFile(file, "old");
        ExportAs(kBmp, fridge / "Sun");
        Answer("Replace");
        EXPECT_EQ(AlertText(), "");
        ExpectTheTwoMarks(ReadWithFfmpeg(file));
        // Counts every entry of the folder, so a temporary file or an old picture set aside would
        // show.
        EXPECT_EQ(std::distance(fs::directory_iterator(fridge), fs::directory_iterator()), 1);
    });
}

TEST_F(ExportingPictures, MailingAPictureAttachesAJpegAndAFailureSaysSo) {
    const fs::path arguments = Home() / "mail-arguments";
    const fs::path bin = Home() / "bin";
    // Takes the place of the mail command and writes its arguments to a file, one to a line.
    WriteFile(bin / "xdg-email", "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + arguments.string() + "'\n");
    fs::permissions(bin / "xdg-email", fs::perms::owner_all);
    ::setenv("PATH", (bin.string() + ":" + std::getenv("PATH")).c_str(), 1);
    Run([&] {
        DrawTwoMarks();
        Menu("Send by E-mail…");
        EXPECT_EQ(AlertText(), "");
        // The script runs as a program of its own, so its file may come later than the menu
        // command's return.
        WaitUntil([&] { return fs::exists(arguments); });
        const std::string sent(AsText(ReadFile(arguments)));
        EXPECT_THAT(sent, HasSubstr("--attach\n"));
        // The path is taken from behind the last "--attach", which with its newline is 9
        // characters long; the 10 also drops the newline at the end. From "--attach\n/a.jpeg\n",
        // 17 characters, it takes 7 from position 9: "/a.jpeg". This needs the attachment to be
        // the last argument.
        const fs::path attached =
            sent.substr(sent.rfind("--attach\n") + 9, sent.size() - sent.rfind("--attach\n") - 10);
        EXPECT_EQ(attached.extension(), ".jpeg");
        ExpectTheTwoMarks(ReadWithFfmpeg(attached));
        {
            // A message that went leaves ordinary exports to say their own failures.
            const platform::WriteFault fault(1, std::errc::no_space_on_device,
                                             platform::WriteFault::Duration::kFromThenOn);
            ExportAs(kJpeg, Home() / "Sun");
            EXPECT_THAT(AlertText(), HasSubstr("no room to export"));
            Answer("OK");
        }

        {
            const platform::WriteFault fault(1, std::errc::no_space_on_device,
                                             platform::WriteFault::Duration::kFromThenOn);
            Menu("Send by E-mail…");
            EXPECT_THAT(AlertText(), HasSubstr("e-mail"));
            Answer("OK");
            // The flag has gone with the alert: an export of its own reports as usual.
            ExportAs(kJpeg, Home() / "Sun");
            EXPECT_THAT(AlertText(), HasSubstr("no room to export"));
            Answer("OK");
        }
        EXPECT_FALSE(fs::exists(attached));
        EXPECT_FALSE(fs::exists(Home() / "Sun.jpg"));

        // What the mail command does where no mail program is set up.
        WriteFile(bin / "xdg-email", "#!/bin/sh\nexit 3\n");
        Menu("Send by E-mail…");
        EXPECT_THAT(AlertText(), HasSubstr("no mail program"));
        Answer("OK");
    });
}

}  // namespace
}  // namespace test
