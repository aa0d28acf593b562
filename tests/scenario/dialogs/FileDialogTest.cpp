/*
 * Works the program's open, save, import and export dialogs as a person would, and checks the
 * names, folders, refusals, previews and memory that result. A step given to Do may open a dialog
 * that runs until it is closed; the test goes on meanwhile, works the dialog through Dialog,
 * ChooseFile or CancelFileDialog, and answers alerts with Answer. The variable that such a step
 * assigns therefore gets its value once the dialog has closed. Folders, formats and ticked choices
 * outlast a dialog, so the order of the steps within a test matters.
 */
#include <malloc.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>

#include "Tintora/application/RApplication.h"
#include "Tintora/application/paths/Paths.h"
#include "Tintora/document/dialogs/ExportFormats.h"
#include "Tintora/document/dialogs/FilePreviews.h"
#include "Tintora/document/dialogs/OpenDialog.h"
#include "Tintora/document/dialogs/OpenDialogPreview.h"
#include "Tintora/document/dialogs/ROpen.h"
#include "Tintora/document/dialogs/RSaveAs.h"
#include "Tintora/easel/RCanvas.h"
#include "Tintora/easel/REasel.h"
#include "platform/files/Folders.h"
#include "platform/graphics/PictureCodecs.h"
#include "tests/support/HeapGrowth.h"
#include "tests/support/Programs.h"
#include "tests/support/Sounds.h"
#include "tests/support/scenario/Scenario.h"

namespace fs = std::filesystem;
using namespace Tintora;
using testing::ElementsAre;
using testing::HasSubstr;

namespace test {
namespace {

constexpr Pixel kRed = 0xFFFF0000;
constexpr Pixel kWhite = 0xFFFFFFFF;
constexpr Size kPreviewSize = platform::FileDialog::kPictureSize;

// Throws when no dialog is open, so that a test stops there instead of following a null pointer;
// the message carries the text of an alert that may have come up in its place.
platform::FileDialog& Dialog() {
    if (!platform::FileDialog::Front()) throw std::runtime_error("No file dialog is open. " + AlertText());
    return *platform::FileDialog::Front();
}

void WriteRedSquare(const fs::path& file) {
    WriteFile(file, platform::EncodePicture({platform::Image({100, 100}, kRed).View()}, platform::PictureFormat::kPng));
}

using FileDialogs = Scenario;

// The ideas are looked for by name inside the installation: a test's own are linked there while it lives.
class TestIdeas {
public:
    // The link takes the last part of the home folder's name, so it differs between tests whose
    // home folders are named differently. The folder is made first, since the link points to it.
    explicit TestIdeas(const fs::path& home)
        : mFolder(home / "Ideas"), mLink(platform::ResourcesFolder() / home.filename()) {
        fs::create_directory(mFolder);
        fs::create_directory_symlink(mFolder, mLink);
    }
    // A copy would remove the link when it is destroyed, while the other object still relies on
    // it.
    TestIdeas(const TestIdeas&) = delete;
    TestIdeas& operator=(const TestIdeas&) = delete;
    // Removing a symbolic link leaves the folder it points to, and the ideas in it, untouched.
    ~TestIdeas() { fs::remove(mLink); }

    const fs::path& Folder() const { return mFolder; }
    // Where the program is told the ideas are, through the home folder.
    tFilePath Location(const fs::path& home) const { return tFilePath(home / mLink.filename()); }

private:
    fs::path mFolder;
    // Lies in the installation and not in the home folder, which is why it has to be removed by
    // hand.
    fs::path mLink;
};

TEST_F(FileDialogs, SavingGivesEveryNameItsExtensionAndRemembersTheFolder) {
    Run([&] {
        const fs::path folder = Home() / "Fridge";
        // A typed name is one name, even where its slashes would lead through folders.
        fs::create_directories(folder / "a" / "b");
        std::optional<tFilePath> chosen;
        const auto ask = [&] { chosen = RSaveAs::SaveAs(DialogKind::kSavePage, "Sun.cnt"); };
        Do(ask);
        EXPECT_EQ(Dialog().GetFolder(), PicturesOf());
        // The extension of the proposed name is exchanged for the dialog's own, unlike that of a
        // typed name: Sun.cnt becomes Sun.crn here, while a.txt becomes a.txt.crn below.
        EXPECT_EQ(Dialog().GetName(), "Sun.crn");
        EXPECT_TRUE(NavigationBase::IsDialogRunning());
        // Choosing a folder goes into it and leaves the dialog open, so the first name is saved in
        // Fridge.
        ChooseFile(folder);

        // The dialog's own extension counts in capitals too, so Moon.CRN stays as typed. Any slash
        // becomes an underscore, although the folders a and b exist.
        const std::pair<const char*, const char*> kNames[] = {
            {"Moon", "Moon.crn"}, {"Moon.CRN", "Moon.CRN"}, {"a.txt", "a.txt.crn"}, {"a/b/c", "a_b_c.crn"}};
        for (const auto& [typed, expected] : kNames) {
            ChooseFile(typed);
            EXPECT_EQ(chosen, tFilePath(folder / expected));
            // Opened again without going to Fridge, so that the next expected path also proves
            // that the folder was remembered. The dialog opened in the last round is the one
            // cancelled below.
            Do(ask);
        }
        CancelFileDialog();
        // The cancelled dialog put an empty value over the name chosen before it.
        EXPECT_FALSE(chosen);
        EXPECT_FALSE(NavigationBase::IsDialogRunning());
        EXPECT_FALSE(App().IsModalTaskRunning());
    });
}

// A name of nothing but spaces names no file: the save dialogs offer no Save for it, as for an empty name. Spaces
// around a name, or before its extension, are no part of it.
TEST_F(FileDialogs, SpacesAroundANameAreNoPartOfItAndSpacesAloneAreNoName) {
    Run([&] {
        // Trimming comes before the extension is added, and once more between name and extension:
        // "  Big Sun .crn" loses both its outer spaces and the one before the dot, but keeps the
        // one between its words.
        const struct {
            const char* typed;
            const char* saved;  // Null when the dialog takes no such name.
        } kCases[] = {{" ", nullptr},
                      {"   .crn", nullptr},
                      {"Sun  ", "Sun.crn"},
                      {"  Big Sun .crn", "Big Sun.crn"},
                      {" a/b ", "a_b.crn"}};
        for (const auto& [typed, saved] : kCases) {
            SCOPED_TRACE(testing::PrintToString(typed));
            Menu("Save As…");
            bool took = false;
            // Choose answers false for a name it refuses and leaves the dialog open; it then has
            // to be cancelled before the next round can open its own.
            Do([&] { took = Dialog().Choose(typed); });
            EXPECT_EQ(took, saved != nullptr);
            if (took)
                EXPECT_TRUE(fs::exists(PicturesOf() / saved));
            else
                CancelFileDialog();
        }
        // As a child types a space over the part of the name that the dialog chose, before its extension.
        for (const char* menuItem : {"Save As…", "Export…", "Save as a Template…"}) {
            Menu(menuItem);
            std::string typed;
            bool took = true;
            Do([&] {
                // Inserting into the toolkit's name field replaces the selected text, as typing
                // does. Where the dialog has selected the part before the extension, a space and
                // the extension are left, which is no name.
                QApplication::activeModalWidget()->findChild<QLineEdit*>("fileNameEdit")->insert(" ");
                typed = Dialog().GetName();
                took = Dialog().Choose();
            });
            EXPECT_FALSE(took) << menuItem << " takes " << testing::PrintToString(typed);
            if (!took) CancelFileDialog();
        }
        // Searches the whole home folder, so that a file saved under such a name is found wherever
        // it went.
        for (const fs::directory_entry& item : fs::recursive_directory_iterator(Home()))
            EXPECT_FALSE(item.path().filename().native().starts_with(' ')) << item.path();
    });
}

TEST_F(FileDialogs, ThePlainOpenDialogRemembersTheFolderOfAChosenFileOnly) {
    Run([&] {
        const fs::path fridge = Home() / "Fridge";
        fs::create_directory(fridge);
        WriteFile(fridge / "Sun.crn", "sun");
        WriteFile(PicturesOf() / "Moon.crn", "moon");
        // Reads the folder that is remembered for a kind of dialog from its record, without
        // opening a dialog.
        const auto folderOf = [](DialogKind kind) {
            tFilePath folder;
            EXPECT_EQ(OpenDialogStuff::ForKind(kind)->GetFolder(folder), kNoError);
            return folder;
        };
        const tFilePath pictures = folderOf(DialogKind::kOpenPage);

        ROpen open;
        Do([&] { open.Open(DialogKind::kOpenPage); });
        // Goes into the folder and then cancels: a visit without a choice must leave the
        // remembered folder as it was.
        ChooseFile(fridge);
        CancelFileDialog();
        EXPECT_FALSE(open.GetResult());
        EXPECT_EQ(folderOf(DialogKind::kOpenPage), pictures);

        // The same folder once more, this time with a file chosen in it, which is what makes it
        // the remembered one.
        Do([&] { open.Open(DialogKind::kOpenPage); });
        ChooseFile(fridge / "Sun.crn");
        EXPECT_EQ(open.GetResult(), tFilePath(fridge / "Sun.crn"));
        EXPECT_EQ(folderOf(DialogKind::kOpenPage), tFilePath(fridge));

        // A kind without a record of its own keeps the choice and remembers nothing.
        ROpen unknown;
        Do([&] { unknown.Open(static_cast<DialogKind>(30)); });
        ChooseFile(PicturesOf());
        ChooseFile("Moon.crn");
        EXPECT_EQ(unknown.GetResult(), tFilePath(PicturesOf() / "Moon.crn"));
        // Still Fridge, though the last file came from the pictures folder: a kind without a
        // record must not write into that of another kind.
        EXPECT_EQ(folderOf(DialogKind::kOpenPage), tFilePath(fridge));
    });
}

TEST_F(FileDialogs, ANameThatIsTakenOnceItHasItsExtensionIsNotReplacedUnasked) {
    Run([] {
        const fs::path taken = PicturesOf() / "Sun.crn";
        WriteFile(taken, "precious");
        WriteFile(PicturesOf() / "Locked.crn", "precious");
        // Without the right to write, the picture counts as locked.
        fs::permissions(PicturesOf() / "Locked.crn", fs::perms::owner_read);
        std::optional<tFilePath> chosen;
        Do([&] { chosen = RSaveAs::SaveAs(DialogKind::kSavePage, "Picture"); });
        // Selecting in the list is the first way to the locked name; typing it in several forms
        // follows further down.
        Do([] { Dialog().Select("Locked.crn"); });
        EXPECT_FALSE(Dialog().Choose());
        // The child is told why Save does nothing, until another name is typed.
        EXPECT_THAT(Dialog().GetRefusal(), HasSubstr("“Locked.crn” is locked"));
        Do([] { Dialog().SetName("Moon"); });
        EXPECT_EQ(Dialog().GetRefusal(), "");
        // So is the locked picture's name as the child types it, which names it once it has its extension.
        for (const char* typed : {"Locked", " Locked ", "Locked .crn", "Locked.crn"}) {
            SCOPED_TRACE(testing::PrintToString(typed));
            // Each of these forms comes to Locked.crn once spaces are trimmed and the extension is
            // added, so the check has to look at the finished name and not at the typed one.
            Do([&] { Dialog().Choose(typed); });
            // A question here would offer to replace a file that cannot be replaced. It is
            // answered all the same, because an open alert would stand in the way of the next
            // round.
            if (const std::string asked = AlertText(); !asked.empty()) {
                ADD_FAILURE() << "asked: " << asked;
                Answer("Cancel");
            }
            EXPECT_THAT(Dialog().GetRefusal(), HasSubstr("“Locked.crn” is locked"));
            // Choosing again without a new name shows that the refusal stands until the name
            // changes.
            EXPECT_FALSE(Dialog().Choose()) << "Save stays off";
        }
        // A name that would hide the picture is refused in the same way.
        for (const char* hidden : {".Moon", "../Moon"}) {
            // "../Moon" is taken as one name and not as a way to the folder above, so it is
            // refused for its leading dot.
            Do([&] { Dialog().Choose(hidden); });
            EXPECT_THAT(Dialog().GetRefusal(), HasSubstr("can't begin with “.”")) << hidden;
        }
        EXPECT_FALSE(chosen);

        // The question is about Sun.crn, the finished name, because no file is called plain Sun.
        // Cancelling it leads back to the dialog with the name as typed, where the same name can
        // be chosen again and replaced.
        ChooseFile("Sun");
        EXPECT_THAT(AlertText(), HasSubstr("Sun.crn"));
        Answer("Cancel");
        EXPECT_EQ(Dialog().GetName(), "Sun");
        ChooseFile("Sun");
        Answer("Replace");
        EXPECT_EQ(chosen, tFilePath(taken));
    });
}

// The name that a dialog proposes is checked as a chosen file is, whether the dialog is new or used again: otherwise
// the child is asked to replace the locked picture and told again that it is locked, round and round.
TEST_F(FileDialogs, ASaveDialogThatProposesALockedPictureRefusesItNewOrUsedAgain) {
    Run([] {
        const fs::path locked = PicturesOf() / "Mine.crn";
        Drag({OnCanvas(50, 50), OnCanvas(550, 400)});
        Menu("Save");
        ChooseFile("Mine");
        ASSERT_TRUE(fs::exists(locked));
        fs::permissions(locked, fs::perms::owner_read);
        const platform::Bytes bytes = ReadFile(locked);
        // A second stroke changes the page, so that Save has something new to write and meets the
        // lock.
        Drag({OnCanvas(100, 300), OnCanvas(500, 100)});

        for (const bool keptOne : {false, true}) {
            SCOPED_TRACE(keptOne ? "used again" : "new");
            // The first round begins without any kept dialog and so has one made; the second finds
            // the one that the first has cancelled.
            if (!keptOne) Do([] { platform::FileDialog::DestroyKeptDialogs(); });
            Menu("Save");
            EXPECT_THAT(AlertText(), HasSubstr("locked"));
            Answer("OK");
            EXPECT_EQ(Dialog().GetName(), "Mine.crn");
            EXPECT_THAT(Dialog().GetRefusal(), HasSubstr("“Mine.crn” is locked"));
            ASSERT_FALSE(Dialog().Choose());
            // The refusal stands in the dialog itself; an alert here would start the round of
            // question and refusal again.
            EXPECT_EQ(AlertText(), "");
            // The second round leaves its dialog open for the free name below.
            if (!keptOne) CancelFileDialog();
        }
        // Another name is taken.
        ChooseFile("Free");
        EXPECT_TRUE(fs::exists(PicturesOf() / "Free.crn"));
        // The locked file still holds the bytes of the first save, whatever was tried in between.
        EXPECT_EQ(ReadFile(locked), bytes);
    });
}

TEST_F(FileDialogs, ImportingListsPicturesByKindAndRemembersTheChoices) {
    Run([] {
        std::optional<OpenDialogResult> result;
        const auto ask = [&] { result = RunOpenDialog(OpenCommand::kImportBackground, DialogKind::kImportBackground); };
        const fs::path folder = PicturesOf() / "Photos";
        WriteRedSquare(folder / "Red.png");
        // A picture is listed by its name, as long as some reader takes its kind.
        for (const char* name : {"Cat.jpg", "Tune.wav", "Notes.txt", "Report.pdf", "More/x"})
            WriteFile(folder / name, "nothing");

        Do(ask);
        Dialog().GoTo(folder);
        // Folders come first. Cat.jpg is listed although its content is no picture, and Report.pdf
        // counts as a picture, while the sound and the text file are left out.
        EXPECT_THAT(Dialog().ListedNames(), ElementsAre("More", "Cat.jpg", "Red.png", "Report.pdf"));
        // The position in the pop-up menu of types, where separators have positions of their own.
        constexpr int kPdfItem = 5;
        Do([] { Dialog().ChooseType(kPdfItem); });
        // A type narrows down the files; folders stay, so that one can still move about.
        EXPECT_THAT(Dialog().ListedNames(), ElementsAre("More", "Report.pdf"));
        constexpr int kPngItem = 7;
        Do([] { Dialog().ChooseType(kPngItem); });
        EXPECT_THAT(Dialog().ListedNames(), ElementsAre("More", "Red.png"));
        constexpr int kSeparatorItem = 1;
        Do([] { Dialog().ChooseType(kSeparatorItem); });
        EXPECT_THAT(Dialog().ListedNames(), ElementsAre("More", "Cat.jpg", "Red.png", "Report.pdf")) << "like All";
        Do([] { Dialog().ChooseType(kPngItem); });
        Do([] {
            Dialog().Select("Red.png");
            // Placements are worked by the number of their layout, which serves as the item's
            // number in the dialog.
            Dialog().Operate(static_cast<int>(PictureLayout::kFit));
            Dialog().Operate(OpenDialogPreview::kAddToLibraryItem);
        });
        // An empty name takes what is selected in the list, here Red.png.
        ChooseFile({});
        ASSERT_TRUE(result);
        EXPECT_EQ(result->path.native(), folder / "Red.png");
        EXPECT_EQ(result->fileType, "PNGf"_cc);
        EXPECT_EQ(result->placement, PictureLayout::kFit);
        EXPECT_TRUE(result->addToLibrary);

        Do(ask);
        EXPECT_EQ(Dialog().GetFolder(), folder);
        EXPECT_TRUE(Dialog().GetValue(static_cast<int>(PictureLayout::kFit)));
        // Placements exclude one another: choosing to fit has switched the centred one off, and
        // the next dialog remembers it so.
        EXPECT_FALSE(Dialog().GetValue(static_cast<int>(PictureLayout::kCenter)));
        // A name without a file is not taken and the dialog stays open. A file that is there but
        // is no picture gets further, to an alert, and ends the dialog without a result.
        EXPECT_FALSE(Dialog().Choose("Missing.png"));
        ChooseFile("Notes.txt");
        EXPECT_THAT(AlertText(), HasSubstr("Notes.txt"));
        Answer("OK");
        EXPECT_FALSE(result);
    });
}

TEST_F(FileDialogs, NamesAreListedAsPeopleReadThemWithNumbersByTheirValue) {
    Run([] {
        const fs::path folder = PicturesOf() / "Cats";
        for (const char* name : {"Cat 10.png", "cat 3.png", "Cat 100.png", "Cat 2.png", "Cat 1.png", "Cat 02.png",
                                 "Kittens 10/x", "Kittens 9/x"})
            WriteFile(folder / name, "nothing");
        Do([] { (void)RunOpenDialog(OpenCommand::kImportBackground, DialogKind::kImportBackground); });
        Dialog().GoTo(folder);
        // Numbers count by value, so 9 comes before 10 and 3 before 10. Cat 02 and Cat 2 have the
        // same value, and the one with the leading zero goes first. Capitals make no difference,
        // or "cat 3" would not stand among the others.
        EXPECT_THAT(Dialog().ListedNames(), ElementsAre("Kittens 9", "Kittens 10", "Cat 1.png", "Cat 02.png",
                                                        "Cat 2.png", "cat 3.png", "Cat 10.png", "Cat 100.png"));
        CancelFileDialog();
    });
}

TEST_F(FileDialogs, ASongIsChosenLikeAFileOnceItHoldsItsSound) {
    Run([] {
        std::optional<OpenDialogResult> result;
        const auto ask = [&] { result = RunOpenDialog(OpenCommand::kImportSong, DialogKind::kImportSong); };
        const fs::path song = PicturesOf() / "March.band";
        // A song is a folder on disk. As long as it holds no sound it is refused with an alert and
        // gives no result.
        fs::create_directory(song);
        Do(ask);
        ChooseFile(song);
        Answer("OK");
        EXPECT_FALSE(result);

        WriteFile(song / "Output/Output.aif", "sound");
        Do(ask);
        // Now the folder is chosen as a whole; an ordinary folder would be entered instead.
        ChooseFile(song);
        EXPECT_EQ(result.value().fileType, "band"_cc);
    });
}

TEST_F(FileDialogs, PreviewsShowThePageOrWhereAPictureWouldLie) {
    Run([] {
        Drag({OnCanvas(50, 50), OnCanvas(550, 400), OnCanvas(550, 50)});
        Menu("Save");
        ChooseFile("Sun");
        const tFilePath sun(PicturesOf() / "Sun.crn");
        const platform::Image page = BuildFilePreview(sun, kPreviewSize, PictureLayout::kCenter, {});
        ASSERT_EQ(page.GetSize().width, kPreviewSize.width);
        const Point middle = page.Bounds().Center();
        // The first line of the drag runs from (50, 50) to (550, 400) and so through (300, 225),
        // painting the middle of the page, while a point near the left edge stays bare.
        EXPECT_NE(RgbOf(page.View().At(middle.x, middle.y)), RgbOf(page.View().At(5, middle.y)));

        // The first page of the show is at a path that does not exist, so the preview has to pass
        // on to the second, which is the page saved above; the two previews must then be equal.
        WriteFile(PicturesOf() / "Show.cnp",
                  "[Pages]\rPage_highnumber=2\rPage1=/gone/Moon.crn\rPage2=" + sun.getPath() +
                      "\r[SlideShow]\rBackgroundColor=0\rBackgroundSound=0\rLooping=0\rManualAdvance=0\r"
                      "[PickerDisplay]\rTopLeftPage=1\rSelectedPage=1\r");
        EXPECT_EQ(BuildFilePreview(tFilePath(PicturesOf() / "Show.cnp"), kPreviewSize, PictureLayout::kCenter, {}),
                  page);

        WriteRedSquare(PicturesOf() / "Red.png");
        // A small scene is stretched over the page, and so in its preview.
        for (const auto& [layout, asBackground, corner] : {std::tuple(PictureLayout::kCenter, false, kWhite),
                                                           {PictureLayout::kTile, false, kRed},
                                                           {PictureLayout::kCenter, true, kRed}}) {
            const platform::Image preview =
                BuildFilePreview(tFilePath(PicturesOf() / "Red.png"), kPreviewSize, layout, {}, asBackground);
            // The middle is red in all three cases, so the point near the corner tells them apart:
            // white beside a single centred square, red where squares are tiled or where the
            // picture is stretched as a background.
            EXPECT_EQ(RgbOf(preview.View().At(middle.x, middle.y)), RgbOf(kRed));
            EXPECT_EQ(RgbOf(preview.View().At(3, 3)), RgbOf(corner));
        }

        for (const char* name : {"Bad.crn", "Bad.cnp", "Bad.png"}) {
            // Fifty zero bytes are neither a page, a show nor a picture. The preview is then an
            // empty image, and no exception reaches the test.
            WriteFile(PicturesOf() / name, std::string(50, '\0'));
            EXPECT_TRUE(
                BuildFilePreview(tFilePath(PicturesOf() / name), kPreviewSize, PictureLayout::kFit, {}).IsEmpty());
        }
        // The limits belong to the smaller unit: 1024 is still given in bytes and 1025 is the
        // first in KB. 1048577 is one more than 1024 x 1024 and is given in MB with two decimals.
        EXPECT_EQ(FormatFileSize(1024), "1024 bytes");
        EXPECT_EQ(FormatFileSize(1025), "1 KB");
        EXPECT_EQ(FormatFileSize(1048577), "1.00 MB");
        Menu("Open…");
        Do([] { Dialog().Select("Sun.crn"); });
        CancelFileDialog();
    });
}

TEST_F(FileDialogs, TheExportNameFollowsTheFormatWhichIsRemembered) {
    Run([] {
        constexpr DialogKind kKind = DialogKind::kExportPagePicture;
        constexpr int kPdfItem = 3;
        FourCC type = 0;
        std::optional<tFilePath> chosen;
        const auto ask = [&] {
            const tFilePath folder(PicturesOf());
            // The dialog reports its events to this callback, which writes the chosen format into
            // type. As type is captured by reference, it can be read while the dialog is still
            // open.
            const auto callback = [&](const zfxPutFileEvent& event) { ExportFormatCallback(event, kKind, type); };
            chosen = zfxCustomPutFile("Sun.crn", ExportFormatControls(kKind), &folder, callback).GetResult();
        };
        Do(ask);
        // Nothing has been remembered yet, so the name begins with the JPEG extension in place of
        // .crn.
        EXPECT_EQ(Dialog().GetName(), "Sun.jpg");
        EXPECT_EQ(type, "JPGF"_cc);
        // Changing the format rewrites the name at once, and a name typed afterwards gets the new
        // extension too, so Moon becomes Moon.pdf.
        Do([] { Dialog().Operate(kExportFormatItem, kPdfItem); });
        EXPECT_EQ(Dialog().GetName(), "Sun.pdf");
        ChooseFile("Moon");
        EXPECT_EQ(chosen.value().getFileName(), "Moon.pdf");
        EXPECT_EQ(type, "PDFx"_cc);

        Do(ask);
        // The name passed in is Sun.crn again; the PDF extension comes from the format remembered
        // from the last export.
        EXPECT_EQ(Dialog().GetName(), "Sun.pdf");
        CancelFileDialog();
    });
}

TEST_F(FileDialogs, ATemplateJoinsTheIdeasAndNeverCostsTheOnlyCopy) {
    const TestIdeas testIdeas(Home());
    const fs::path& ideas = testIdeas.Folder();

    Run([&] {
        App().GetPaths().SetNavigationPath(Paths::NavigationID::kOpenZazoVerorir, testIdeas.Location(Home()));
        // Everything after this relies on the program looking into the test's own folder, so the
        // test stops here if it does not.
        ASSERT_EQ(GetIdeaFolder().native(), ideas);
        tFilePath path;
        const auto save = [&] { EXPECT_TRUE(SavePageAsTemplate(*FindEasel(), *App().GetCurrentPage(), path)); };
        // An idea of the same name is there already, so that copying the template has to ask
        // before it replaces anything.
        WriteFile(ideas / "Maze.cnt", "old idea");
        Do(save);
        constexpr int kCopyToIdeasItem = 1;
        Do([] { Dialog().Operate(kCopyToIdeasItem); });
        ChooseFile("Maze");
        Answer("Replace");
        // The template itself is saved outside the ideas, and the idea is a copy with the same
        // bytes.
        EXPECT_NE(path.parent().native(), ideas);
        EXPECT_EQ(ReadFile(ideas / "Maze.cnt"), ReadFile(path.native()));

        Do(save);
        EXPECT_TRUE(Dialog().GetValue(kCopyToIdeasItem));
        // Copying is still switched on, but the template is saved straight among the ideas, so the
        // file and its copy would be one. No question may come up, and the file must not end up
        // empty.
        ChooseFile(ideas / "Dots");
        EXPECT_EQ(AlertText(), "");
        EXPECT_FALSE(ReadFile(ideas / "Dots.cnt").empty());
    });
}

// A picture that lies among the ideas is opened as one, whichever way it is opened, and plays its sounds.
TEST_F(FileDialogs, APictureOpenedFromTheIdeasAnotherWayPlaysItsSoundsAsAnIdeaDoes) {
    const TestIdeas testIdeas(Home());
    const fs::path& ideas = testIdeas.Folder();
    const fs::path hum = Home() / "hum.aiff";
    // Makes a tone of three seconds at 300 Hz, long enough to be told from silence.
    ASSERT_EQ(RunProgram("sox", {"-n", "-r", "22050", hum.string(), "synth", "3", "sine", "300"}).exitStatus, 0);

    Run([&] {
        App().GetPaths().SetNavigationPath(Paths::NavigationID::kOpenZazoVerorir, testIdeas.Location(Home()));
        Menu("Add a Sound…");
        ChooseFile(hum.string());
        Menu("Save As…");
        ChooseFile((ideas / "Hum").string());
        ASSERT_TRUE(fs::exists(ideas / "Hum.crn"));
        Click("New");
        // Lets what the earlier steps set off run out. The silence checked next makes sure that
        // the sound heard later comes from opening the picture.
        Listen(40);
        EXPECT_LT(Peak(Listen(4).left), 0.01F);
        // Opens the picture by the menu item that bears its file name, not through the dialog of
        // ideas.
        Menu("Hum.crn");
        EXPECT_GT(Peak(Listen(20).left), 0.05F) << "the idea's sound";
    });
}

// Counts the bytes handed out by the allocator and not yet freed. Freed memory that the allocator
// still holds is left out, so a cache of its own does not look like growth.
std::size_t HeapInUse() {
    return mallinfo2().uordblks;
}

// The style would draw each dialog's parts through the toolkit's picture cache, some 140 KiB of pictures that nothing
// draws again until the next dialog; none of them stay.
TEST_F(FileDialogs, ADialogOpenedAndClosedAgainAndAgainTakesThePicturesOfItsPartsAway) {
    Run([] {
        const auto openAndClose = [](int times) {
            for (int time = 0; time < times; ++time) {
                Menu("Add a Picture…");
                Wait(100ms);
                CancelFileDialog();
            }
        };
        // The first ten dialogs make whatever is made once and kept, so that the count below
        // starts from a steady state.
        openAndClose(10);
        const std::size_t before = HeapInUse();
        constexpr int kTimes = 50;
        openAndClose(kTimes);
        // Subtracted as signed numbers, because the heap may have shrunk and an unsigned
        // difference would wrap round to a huge one.
        const auto grown = static_cast<std::ptrdiff_t>(HeapInUse()) - static_cast<std::ptrdiff_t>(before);
        // The 50 dialogs may add 50 x 40 KiB, 2000 KiB in all; keeping 140 KiB for each would come
        // to 7000 KiB.
        EXPECT_LT(grown / kTimes, 40 * 1024) << grown << " bytes more after " << kTimes << " dialogs";
    });
}

// The toolkit keeps some 5 KiB of every dialog that it makes, and a dialog that a child wanders through keeps each of
// its moves. One dialog is kept of each kind, and made anew once it has held enough.
TEST_F(FileDialogs, DialogsUsedAgainAndAgainKeepAlmostNothingOfEachUse) {
    if (const char* const why = test::WhyTheHeapIsNotCounted()) GTEST_SKIP() << why;
    Run([] {
        const fs::path photos = PicturesOf() / "Photos";
        WriteRedSquare(photos / "Red.png");
        // Gives the average growth in bytes for one use, below zero when the heap has shrunk.
        // Averaging over many uses keeps a single late allocation from deciding the result.
        const auto grownPerUse = [](int uses, const std::function<void()>& use) {
            const std::size_t before = HeapInUse();
            for (int time = 0; time < uses; ++time) use();
            return (static_cast<std::ptrdiff_t>(HeapInUse()) - static_cast<std::ptrdiff_t>(before)) / uses;
        };
        const char* const kinds[] = {"Add a Picture…", "Open…", "Save As…", "Export…", "Add a Sound…"};
        const auto openEachAndCancel = [&] {
            for (const char* kind : kinds) {
                Menu(kind);
                CancelFileDialog();
            }
        };
        // The toolkit's own first uses: what it takes, up to some hundred dialogs, does not grow afterwards.
        for (int round = 0; round < 20; ++round) openEachAndCancel();
        // Five kinds at 512 bytes each allow 2560 bytes for a round.
        EXPECT_LT(grownPerUse(40, openEachAndCancel), 512 * std::ssize(kinds)) << "bytes for each round of the kinds";

        // One after another, since the export keeps the page it would write until another dialog comes.
        for (const char* kind : {"Add a Picture…", "Open…", "Save As…", "Add a Sound…"}) {
            const auto wander = [&] {
                Menu(kind);
                Do([&] { Dialog().Select(photos / "Red.png"); });
                CancelFileDialog();
            };
            // Ten rounds first, uncounted, so that what a kind sets up for its first moves is not
            // taken for growth.
            for (int time = 0; time < 10; ++time) wander();
            EXPECT_LT(grownPerUse(100, wander), 1024) << kind;
        }
    });
}

// The parts of the front dialog, each with what it shows, in the order of their making.
std::vector<std::string> DialogParts() {
    // Dialogs kept for later use may still be among the top-level windows while hidden, so a
    // window counts only when it is visible.
    QFileDialog* dialog = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && qobject_cast<QFileDialog*>(window)) dialog = static_cast<QFileDialog*>(window);
    if (!dialog) throw std::runtime_error("No file dialog is shown. " + AlertText());
    const auto said = [](const QString& text) { return " “" + text.toStdString() + "”"; };
    const QRect frame = dialog->geometry();
    const QWidget* focus = dialog->focusWidget();
    // Three lines stand for the dialog as a whole: its title, its place and size, and the part
    // that has the focus.
    std::vector<std::string> parts{
        said(dialog->windowTitle()),
        testing::PrintToString(std::tuple(frame.x(), frame.y(), frame.width(), frame.height())),
        "focus on " + (focus ? focus->objectName().toStdString() + " " + focus->metaObject()->className() : "nothing")};
    for (const QWidget* part : dialog->findChildren<QWidget*>()) {
        // Asks whether the part would show within the dialog, so that parts hidden on purpose do
        // not enter the list.
        if (!part->isVisibleTo(dialog)) continue;
        std::string line = std::string(part->metaObject()->className()) + " " + part->objectName().toStdString();
        if (!part->isEnabled()) line += " disabled";
        if (const auto* button = qobject_cast<const QAbstractButton*>(part))
            line += said(button->text()) + (button->isChecked() ? " checked" : "");
        if (const auto* button = qobject_cast<const QPushButton*>(part); button && button->isDefault())
            line += " default";
        if (const auto* popUp = qobject_cast<const QComboBox*>(part)) line += said(popUp->currentText());
        // The selection belongs to how a dialog begins, since it decides what the first typed
        // letter replaces.
        if (const auto* field = qobject_cast<const QLineEdit*>(part))
            line += said(field->text()) + " selected" + said(field->selectedText());
        if (const auto* label = qobject_cast<const QLabel*>(part))
            line += said(label->text()) + (label->pixmap().isNull() ? "" : " with a picture");
        // Tells the folder shown, the current item, the first of the selected rows with their
        // number, and how far the list is scrolled. The first row is asked for only when there is
        // one, since an empty list has none to give.
        if (const auto* list = qobject_cast<const QAbstractItemView*>(part))
            line += said(list->rootIndex().data().toString()) + " current" +
                    said(list->currentIndex().data().toString()) + " chosen" +
                    said(list->selectionModel()->selectedRows().isEmpty()
                             ? QString()
                             : list->selectionModel()->selectedRows().first().data().toString()) +
                    " of " + std::to_string(list->selectionModel()->selectedRows().size()) + ", scrolled " +
                    std::to_string(list->verticalScrollBar()->value());
        // The widths on both sides of a divider are recorded too, as a person can drag it.
        if (const auto* splitter = qobject_cast<const QSplitter*>(part)) {
            const QList<int> sizes = splitter->sizes();
            line += " " + testing::PrintToString(std::vector<int>(sizes.begin(), sizes.end()));
        }
        parts.push_back(line);
    }
    return parts;
}

// Whatever the child did in a dialog before cancelling it, the next dialog of its kind begins as a new one does.
TEST_F(FileDialogs, ADialogOpenedAgainShowsNothingOfWhatWasDoneInItBefore) {
    Run([] {
        Drag({OnCanvas(50, 50), OnCanvas(550, 400)});
        Menu("Save");
        ChooseFile("Sun");
        const fs::path photos = PicturesOf() / "Photos";
        WriteRedSquare(photos / "Red.png");
        // Enough to scroll through.
        for (int number = 1; number <= 40; ++number) WriteFile(PicturesOf() / ("Note " + std::to_string(number)), "");
        // Locked, so that selecting it in the save dialog leaves a refusal behind, which the next
        // dialog must not show.
        WriteFile(PicturesOf() / "Locked.crn", "precious");
        fs::permissions(PicturesOf() / "Locked.crn", fs::perms::owner_read);
        const auto placement = [](PictureLayout layout) { return std::pair(static_cast<int>(layout), 0); };
        constexpr int kLastPictureType = 7;
        // Describes what is done in a dialog before it is cancelled. Defaults mean that a step is
        // left out: -1 chooses no type and an empty path goes nowhere. Without a selected file, a
        // name is typed instead.
        struct Case {
            const char* menuItem;
            std::vector<std::pair<int, int>> operated;  // Item and choice.
            int typeChosen = -1;
            fs::path goneTo;  // Or where it opens.
            fs::path selected;
            const char* otherFirst = nullptr;  // Another dialog, which may be the same one, used in between.
        };
        const Case kCases[] = {
            {"Add a Picture…",
             {{OpenDialogPreview::kAddToLibraryItem, 0}, placement(PictureLayout::kTile)},
             kLastPictureType,
             photos,
             photos / "Red.png"},
            {"Open…", {}, -1, PicturesOf(), PicturesOf() / "Sun.crn"},
            {"Open…", {}, -1, photos, {}, "Pick an Idea…"},
            {"Save As…", {}, -1, {}, PicturesOf() / "Locked.crn"},
            {"Add a Sound…", {{OpenDialogPreview::kAddToLibraryItem, 0}}, -1, photos, photos / "Red.png"},
            {"Export…", {{kExportFormatItem, 3}}, -1, photos, photos / "Red.png"},
        };
        for (const Case& test : kCases) {
            SCOPED_TRACE(test.menuItem);
            Menu(test.menuItem);
            // Recorded from a dialog that nobody has touched, before the one that is worked and
            // cancelled.
            const std::vector<std::string> asNew = DialogParts();
            CancelFileDialog();
            // When another dialog comes in between, that one is worked instead, to show that it
            // leaves no trace in this kind either.
            Menu(test.otherFirst ? test.otherFirst : test.menuItem);
            Do([&] {
                platform::FileDialog& dialog = Dialog();
                for (const auto& [item, choice] : test.operated) dialog.Operate(item, choice);
                if (test.typeChosen >= 0) dialog.ChooseType(test.typeChosen);
                if (!test.goneTo.empty()) dialog.GoTo(test.goneTo);
                if (!test.selected.empty()) dialog.Select(test.selected);
                if (test.selected.empty()) dialog.SetName("Typed");
            });
            // Goes on to what the dialog's own calls do not reach: it scrolls the list to its end,
            // gives it the focus, and moves and widens the window. The adjustment shifts the
            // corner by 20 left and 10 up and adds 50 to both width and height.
            Do([] {
                QWidget* shown = QApplication::activeModalWidget();
                auto* list = shown->findChild<QAbstractItemView*>("listView");
                list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
                list->setFocus();
                shown->setGeometry(shown->geometry().adjusted(-20, -10, 30, 40));
            });
            CancelFileDialog();
            Menu(test.menuItem);
            // Compares line by line with the first record, so that a failure names the part that
            // differs.
            EXPECT_THAT(DialogParts(), testing::ElementsAreArray(asNew));
            CancelFileDialog();
        }
    });
}

}  // namespace
}  // namespace test
