/*
 * Drives the easel through clicks, menus and dialogs and checks that a child's picture survives
 * leaving, quitting, opening and failed saves. A scenario is one or more Run calls; a later one
 * works on what an earlier one left on disk, which is how keeping work across a quit is proved.
 * The order of steps is strict: leaving a page with unsaved paint raises a question, and Answer,
 * ChooseFile or CancelFileDialog has to settle it before the next step can act. Results are read
 * from the canvas, the page's modified state and the bytes of the saved files.
 */
#include <QMenuBar>

#include "Tintora/Sources/Interface/dialogs/RDlgBase.h"
#include "Tintora/Sources/Interface/dialogs/RDlgEnterName.h"
#include "Tintora/document/dialogs/OpenDialogStuff.h"
#include "Tintora/document/projects/RDocument.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/files/WriteFault.h"
#include "platform/windows/WindowWidget.h"
#include "tests/scenario/easel/EaselSteps.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using namespace Tintora;
using testing::HasSubstr;

// Fits only a page with nothing to save. With unsaved paint the save question comes between the
// menu and the file dialog, and the caller has to answer it there.
void Open(const std::string& name) {
    Menu("Open…");
    ChooseFile(name);
}

// Shifts the time of the file and leaves its bytes alone, so a test can still compare the contents
// with what was saved earlier.
void ChangeFromOutside(const fs::path& file) {
    fs::last_write_time(file, fs::last_write_time(file) - 1h);
}

void EnterName(const std::string& name) {
    // The dialog opens with a proposed name such as "Picture 1", so thirty backspaces clear it
    // first. With an empty name, OK is clicked on an empty field.
    Type(std::string(30, '\b') + name);
    Click("OK");
}

TEST_F(Scenario, APictureSurvivesQuittingAndTwentyRoundsOfSaving) {
    Run([] {
        Click(BoundsOf("Colors").TopLeft() + Point{40, 14});
        Drag({OnCanvas(0, 0), OnCanvas(300, 170), OnCanvas(330, 20), OnCanvas(599, 451)});
        const auto painted = Picture();
        Click("Save");
        ChooseFile("Sun");
        for (int round = 0; round < 20; ++round) {
            Click("New");
            // An empty page in each round proves that the picture compared after the loop came
            // from the file and was not left over on the canvas.
            ASSERT_EQ(PaintedPixels(), 0);
            Menu("Sun.crn");
            // Nothing was drawn since the file was opened, so the page is marked as changed to
            // give Save something to write. A small loss in one round would add up over twenty.
            Page().SetModified(true);
            Click("Save");
        }
        EXPECT_TRUE(Picture() == painted);
        // The two runs share no variables, so the count travels to the second one in a file beside
        // the picture.
        WriteFile(PicturesOf() / "count", std::to_string(PaintedPixels()));
        Click("Bye");
        // The page has just been saved, so Bye asks about quitting alone; with unsaved paint the
        // same button asks whether to save.
        Answer("Quit");
        EXPECT_FALSE(IsRunning());
    });
    Run([] {
        Menu("Sun.crn");
        EXPECT_EQ(std::to_string(PaintedPixels()), AsText(ReadFile(PicturesOf() / "count")));
        EXPECT_FALSE(Page().IsModified());
    });
}

TEST_F(Scenario, EveryWayOfLeavingAsksAndCancellingKeepsTheWork) {
    Run([] {
        // Gives the menu an "Other.crn" to choose below. The New after it starts a page without a
        // file, so answering Save there leads to the file dialog.
        SaveAs("Other");
        Click("New");
        DrawMark();
        const std::function<void()> kWays[] = {
            [] { Click("New"); },          [] { Click("Bye"); },
            [] { Click("Show"); },         [] { Menu("New"); },
            [] { Menu("Open…"); },         [] { Menu("Other.crn"); },
            [] { Menu("Pick an Idea…"); }, [] { Menu("Switch Painter…"); },
            [] { Menu("Quit"); },
        };
        for (const auto& leave : kWays) {
            // The pointer difference is the index in kWays, from 0 for the New button to 8 for
            // Quit in the menu, and names the way that failed.
            SCOPED_TRACE(&leave - kWays);
            leave();
            Answer("Cancel");
            // The same way is taken twice because there are two places to back out: at the
            // question itself, and in the file dialog after Save was chosen.
            leave();
            Answer("Save");
            CancelFileDialog();
            ASSERT_TRUE(IsRunning());
            ASSERT_EQ(AlertText(), "");
            ASSERT_TRUE(HasMark() && Page().IsModified());
        }
        // After eighteen abandoned departures the canvas must still take paint.
        DrawMark(100);
        EXPECT_TRUE(HasMark(100));
    });
}

TEST_F(Scenario, TheAnswerDecidesWhetherThePictureIsKept) {
    Run([] {
        DrawMark();
        Click("New");
        Answer("Don't Save");
        EXPECT_FALSE(HasMark());
        // Don't Save must leave nothing in the folder, neither a picture nor a leftover of writing
        // one.
        EXPECT_TRUE(fs::is_empty(PicturesOf()));

        DrawMark();
        Click("New");
        Answer("Save");
        ChooseFile("First");
        // Once the file is written, the New that raised the question goes ahead by itself.
        EXPECT_FALSE(HasMark());

        DrawMark(100);
        Menu("Quit");
        Answer("Save");
        ChooseFile("Second");
        EXPECT_FALSE(IsRunning());
    });
    Run([] {
        Open("First.crn");
        // First holds the default mark and Second the one at 100, so a mix-up of the two pages
        // would show here.
        EXPECT_TRUE(HasMark() && !HasMark(100));
        DrawMark(150);
        Menu("Open…");
        Answer("Don't Save");
        ChooseFile("Second.crn");
        EXPECT_TRUE(HasMark(100) && !HasMark(150));
        DrawMark(150);
        Click("Bye");
        Answer("Don't Save");
        EXPECT_FALSE(IsRunning());
    });
}

// Undo is chosen while the mouse button is still down. The stroke has to be closed as one step
// first, so that Undo removes it whole and Redo brings back what was drawn before the shortcut.
TEST_F(Scenario, AShortcutInTheMiddleOfAStrokeEndsIt) {
    Run([] {
        PressMouse(OnCanvas(40, 50));
        MoveMouse(OnCanvas(80, 50));
        Menu("Undo Painting");
        // Paint from here on would lie on a page that has nothing to save.
        MoveMouse(OnCanvas(80, 200));
        ReleaseMouse();
        EXPECT_EQ(PaintedPixels(), 0);
        Menu("Redo Painting");
        EXPECT_TRUE(HasMark());
        EXPECT_TRUE(Page().IsModified());
    });
}

TEST_F(Scenario, DontSaveBeforeACancelledOpenIsForgotten) {
    Run([] {
        SaveAs("Other");
        Click("New");
        DrawMark();
        Menu("Open…");
        Answer("Don't Save");
        CancelFileDialog();
        // Don't Save was meant for the departure that was then cancelled. If it were remembered,
        // this choice would replace the page without asking, and there would be no question to
        // cancel.
        Menu("Other.crn");
        Answer("Cancel");
        EXPECT_TRUE(HasMark());
    });
}

// As the bar over the window shows it: the title is greyed while none of its items can be chosen.
bool FileMenuLooksUsable() {
    const auto* const bar = platform::WindowWidget::FullScreen()->findChild<QMenuBar*>();
    if (!bar) return false;
    // Qt marks the shortcut letter of a title with an ampersand, so "&File" is compared as "File".
    // A missing title counts as unusable, like a missing bar.
    for (const QAction* title : bar->actions())
        if (title->text().remove('&') == "File") return title->isEnabled();
    return false;
}

TEST_F(Scenario, TheMenusComeBackOnceTheSaveQuestionIsAnswered) {
    Run([] { Menu("Hide the Menu Bar"); });
    Run([] {
        // The element type is std::string so that the comparison below looks at the text and not
        // at pointers.
        for (const std::string answer : {"Don't Save", "Cancel"}) {
            DrawMark();
            Menu("Open…");
            Answer(answer);
            // Don't Save goes on to the file dialog, which must be closed as well; Cancel ends at
            // the question.
            if (answer == "Don't Save") CancelFileDialog();
            Wait();
            EXPECT_TRUE(FileMenuLooksUsable()) << answer;
        }
    });
}

TEST_F(Scenario, ASaveThatFailsSaysWhyAndKeepsBothTheFileAndThePage) {
    Run([] {
        DrawMark();
        SaveAs("Sun");
        const Bytes saved = ReadFile(PicturesOf() / "Sun.crn");
        DrawMark(100);

        for (const auto& [error, words] :
             {std::pair{std::errc::no_space_on_device, "no room"}, {std::errc::permission_denied, "locked"}}) {
            // Writes fail with this error while the object lives. It goes at the end of each pass,
            // so the save after the loop succeeds.
            const platform::WriteFault fault(1, error, platform::WriteFault::Duration::kFromThenOn);
            Click("New");
            Answer("Save");
            EXPECT_THAT(AlertText(), HasSubstr(words));
            Answer("OK");
            // A locked file is told, and then the Save dialog asks for another name.
            if (error == std::errc::permission_denied) CancelFileDialog();
            // Equal bytes show that the failed write neither shortened nor replaced the earlier
            // file.
            EXPECT_EQ(ReadFile(PicturesOf() / "Sun.crn"), saved);
            EXPECT_TRUE(HasMark() && HasMark(100) && Page().IsModified());
        }
        Click("Save");
        EXPECT_FALSE(Page().IsModified());
    });
}

TEST_F(Scenario, AFileChangedOutsideCountsAsSavedOnlyOnceItIsWrittenElsewhere) {
    Run([] {
        SaveAs("Sun");
        const Bytes saved = ReadFile(PicturesOf() / "Sun.crn");
        ChangeFromOutside(PicturesOf() / "Sun.crn");
        DrawMark();
        const auto quitAndSave = [] {
            Menu("Quit");
            Answer("Save");
            EXPECT_THAT(AlertText(), HasSubstr("Someone else"));
        };

        // Three attempts: the first is cancelled at the alert, the second in the file dialog, and
        // the third gets a new name and quits. The alert must come each time, so backing out may
        // not count as consent to overwrite.
        quitAndSave();
        Answer("Cancel");
        quitAndSave();
        Answer("Save As");
        CancelFileDialog();
        ASSERT_TRUE(IsRunning() && Page().IsModified());

        quitAndSave();
        Answer("Save As");
        ChooseFile("Mine");
        EXPECT_FALSE(IsRunning());
        EXPECT_EQ(ReadFile(PicturesOf() / "Sun.crn"), saved);
    });
    Run([] {
        Open("Mine.crn");
        EXPECT_TRUE(HasMark());
    });
}

TEST_F(Scenario, ADamagedPictureIsReportedAndPaintingGoesOn) {
    Run([] {
        DrawMark();
        SaveAs("Sun");
        Bytes half = ReadFile(PicturesOf() / "Sun.crn");
        // Half a file still has a genuine beginning, unlike the scribble below, so two kinds of
        // damage are covered.
        half.resize(half.size() / 2);
        WriteFile(PicturesOf() / "Torn.crn", half);
        App().RequestDocument(PicturesOf() / "Torn.crn");
        // The request does not show its result at once, so the test waits for the alert before
        // reading it.
        WaitUntil([] { return !AlertText().empty(); });
        EXPECT_THAT(AlertText(), HasSubstr("Torn"));
        Answer("OK");
        EXPECT_TRUE(HasMark());

        // The open picture's own file: the page is gone by the time that shows.
        WriteFile(PicturesOf() / "Sun.crn", "scribble");
        Menu("Sun.crn");
        Answer("OK");
        DrawMark(100);
        // The old mark is gone with its page, but the page in its place takes paint and counts it
        // as unsaved.
        EXPECT_TRUE(!HasMark() && HasMark(100) && Page().IsModified());
    });
}

TEST_F(Scenario, EveryIdeaOpensAndIsNeverSavedOver) {
    Run([] {
        fs::path idea;
        for (const auto& file : fs::directory_iterator(GetIdeaFolder().native())) {
            idea = file.path();
            Menu("Pick an Idea…");
            ChooseFile(idea.filename());
            EXPECT_GT(PaintedPixels(), 5000) << idea;
        }
        // The loop leaves idea at the last file visited, and the rest of the test works with that
        // one.
        const Bytes shipped = ReadFile(idea);
        DrawMark(100);
        const auto finished = Picture();
        Click("Save");
        EXPECT_EQ(platform::FileDialog::Front()->GetFolder(), PicturesOf());
        ChooseFile("Mine");
        EXPECT_EQ(ReadFile(idea), shipped);

        // The page now belongs to "Mine", so this Save needs no dialog, and New afterwards asks
        // nothing.
        Click("Save");
        Click("New");
        Menu("Mine.crn");
        EXPECT_TRUE(Picture() == finished);
    });
}

TEST_F(Scenario, AChildsOwnTemplateStaysAsItWasSaved) {
    Run([] {
        DrawMark();
        Menu("Save as a Template…");
        // The folder is read from the dialog while it is open, before ChooseFile closes it.
        const fs::path file = platform::FileDialog::Front()->GetFolder() / "Frame.cnt";
        ChooseFile("Frame");
        const Bytes saved = ReadFile(file);
        // Without this, two empty reads would compare equal at the end.
        ASSERT_FALSE(saved.empty());

        DrawMark(100);
        Click("Save");
        ChooseFile("Framed");
        EXPECT_EQ(ReadFile(file), saved);
        EXPECT_EQ(Page().GetPath().getFileName(), "Framed.crn");
    });
}

TEST_F(Scenario, SmallKidsNameTheirPictureInPlaceOfAnyQuestion) {
    Run([] {
        SaveAs("Taken");
        const Bytes taken = ReadFile(PicturesOf() / "Taken.crn");
        Click("New");
        // The menu item is a switch: choosing it again near the end brings the buttons back.
        Menu("Small Kids Mode");
        for (const char* button : {"Save", "Print", "Show", "Bye"}) EXPECT_FALSE(CanClick(button)) << button;

        DrawMark();
        Click("New");
        EXPECT_EQ(static_cast<RDlgEnterName*>(RDlgBase::GetFront())->GetText(), "Picture 1");
        Click("Cancel");
        EXPECT_TRUE(HasMark());

        // The name is checked where the picture goes, not where an open slide show lies.
        App().SetCurrentProject(std::make_unique<RDocument>(tFilePath(UserFolder() / "Show.cnp"), true));

        Click("New");
        // A name in use, no name, and a path that leads out of the folder.
        for (const char* refused : {"Taken", "", "../Out"}) {
            EnterName(refused);
            // A refusal may come with or without an alert. What counts is that the name dialog is
            // still in front afterwards.
            if (!AlertText().empty()) Answer("OK");
            ASSERT_NE(RDlgBase::GetFront(), nullptr) << refused;
        }
        {
            // The block limits the fault to the first "Cat"; the same name must work once it has
            // ended.
            const platform::WriteFault fault(1);
            EnterName("Cat");
            EXPECT_THAT(AlertText(), HasSubstr("no room"));
            Answer("OK");
            EXPECT_TRUE(HasMark());
        }
        Click("New");
        EnterName("Cat");
        EXPECT_FALSE(HasMark());
        EXPECT_EQ(ReadFile(PicturesOf() / "Taken.crn"), taken);

        Menu("Small Kids Mode");
        EXPECT_TRUE(CanClick("Save"));
        Menu("Cat.crn");
        EXPECT_TRUE(HasMark());
    });
}

}  // namespace
}  // namespace test
