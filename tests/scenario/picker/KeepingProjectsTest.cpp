/*
 * Drives the whole program through scripted sessions and checks what becomes of slide shows when
 * their files vanish, are damaged, cannot be written or come in by another way. Each test hands
 * one or more lambdas to Run, and whatever a session leaves on disk is there for the next, so a
 * test can reopen its own work or spoil a file between two sessions. Most start from MakeTrip,
 * which leaves a saved Trip.cnp with Apple in slot 1 and Boat in slot 2, read back by Slots() as
 * "AB". Checks pair what the child sees, the alerts and slots, with the bytes in the file.
 */
#include <clocale>
#include <fstream>
#include <functional>
#include <utility>

#include "Gravix/resources/ini/ini.h"
#include "Tintora/Sources/Interface/widgets/strips/RBBitmapScroller.h"
#include "Tintora/Sources/Interface/widgets/strips/RBMOBitmapScroller.h"
#include "Tintora/application/portfolio/OpenRecentMenu.h"
#include "Tintora/application/settings/PreferenceKeys.h"
#include "Tintora/application/settings/Settings.h"
#include "Tintora/document/files/RGVXFile.h"
#include "Tintora/document/objects/PageObjectTypes.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/picker/RPicker.h"

#include "platform/files/Folders.h"
#include "platform/files/Volumes.h"
#include "platform/files/WriteFault.h"
#include "platform/graphics/PrintExtensionPane.h"
#include "platform/graphics/PrintSession.h"
#include "tests/scenario/picker/PickerSteps.h"
#include "tests/support/Folders.h"
#include "tests/support/Programs.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class Projects : public Scenario {
protected:
    // MakeTrip's Trip.cnp is found here, and tests put their torn or foreign project files beside
    // it.
    static fs::path Shows() { return UserFolder() / "My Slide Shows"; }
};

// Makes a file look changed by someone else without touching its contents. A whole hour is far
// more than any rounding of file times could hide, and since the time goes back, looking only for
// a newer file would not notice it.
void ChangeFromOutside(const fs::path& file) {
    fs::last_write_time(file, fs::last_write_time(file) - 1h);
}

TEST_F(Projects, AMissingPictureIsAskedAboutAndTheOtherSlidesStay) {
    Run([] { MakeTrip(); });
    // Removed between the two sessions, so the program first meets the loss when it loads the
    // saved show again.
    fs::remove(PicturesOf() / "Apple.crn");
    Run([] {
        Click("Show");
        EXPECT_THAT(AlertText(), HasSubstr("Apple.crn"));
        Answer("Remove");
        // The dot is the emptied first slot: Boat must not move up to fill it.
        EXPECT_EQ(Slots(), ".B");
    });
}

TEST_F(Projects, ASlideWhosePictureCannotBeReadKeepsItsSlotWithThePlaceholder) {
    Run([] {
        MakeTrip();
        PutIntoSlot(3, "Apple");
        Do([] {
            for (const int slide : {2, 3}) {
                Tintora::RPage& page = *Project().GetPage(slide);
                // Slide 2 gets 2 * 3 - 2 = 4 seconds and slide 3 gets 3 * 3 - 2 = 7, so that a
                // caption shows which slide it belongs to.
                page.SetSlideTiming(static_cast<float>(slide * 3 - 2), Tintora::SlideEntry::TimingMode::kAfterInterval);
                // Stored before Save is clicked, so that the file carries the intervals the next
                // session looks for.
                EXPECT_EQ(Project().StorePageEntry(page), kNoError);
            }
        });
        Click("Save");
    });
    {
        Tintora::RGVXFile boat(tFilePath(PicturesOf() / "Boat.crn"));
        ASSERT_EQ(boat.Open(), kNoError);
        // Only the thumbnail inside Boat.crn is spoiled. The file itself is still there, so the
        // next session must open without the question that a missing picture brings.
        const Bytes damaged(40, 0x33);
        EXPECT_EQ(boat.WriteResource(Tintora::kPageThumbnailId, Tintora::kThumbnailResource, damaged), kNoError);
        // Closed before the next session starts, so that the program finds the finished file.
        EXPECT_EQ(boat.Close(), kNoError);
    }
    Run([] {
        Click("Show");
        ASSERT_EQ(AlertText(), "");
        ASSERT_TRUE(Tintora::FindPicker() && Tintora::FindPicker()->GetSlideStrip());
        Tintora::RBMOBitmapScroller& strip = *Tintora::FindPicker()->GetSlideStrip();
        Do([] { Tintora::FindPicker()->Receive({Tintora::PickerMessage::kToggleStrip}); });
        // Captions count from 0, so item 3 is the fourth slot. The show has three slides, which
        // makes this the caption of a slot with nothing in it, the one to compare the others with.
        const std::string placeholder = strip.GetCaption(3);
        EXPECT_EQ(strip.GetCaption(1), placeholder) << "not the caption of its own 4 seconds";
        EXPECT_NE(strip.GetCaption(2), placeholder) << "the third slide stays in the third slot";
        // The 7 seconds of slide 3, at index 2. Had the unreadable slide been dropped, this
        // caption would have moved to index 1.
        EXPECT_THAT(strip.GetCaption(2), HasSubstr("7"));
        // Slot names count from 1, unlike the captions above, so Slot.3 is the item at index 2.
        Click("Slot.3");
        EXPECT_EQ(Tintora::FindPicker()->GetSlideName(), "Apple");
        Click("Slot.2");
        EXPECT_EQ(Tintora::FindPicker()->GetSlideName(), "Boat");
    });
}

// A locale of its own, made where the program will find it, that writes numbers with a decimal comma.
class GermanLocale {
public:
    GermanLocale() {
        // Compiles the locale into the temporary folder, so the test does not depend on which
        // locales the machine has installed.
        const ProgramResult made =
            RunProgram("localedef", {"-i", "de_DE", "-f", "UTF-8", (mFolder / "de_DE.UTF-8").string()});
        // A constructor cannot use the ASSERT macros, which return from the function. A failure
        // here is recorded and the test goes on to its own check of the locale.
        EXPECT_EQ(made.exitStatus, 0) << made.errors;
        // LOCPATH sends the C library to the folder for its locales, and LC_ALL outranks the other
        // locale variables. Both belong to the whole process, and the program reads them when it
        // starts, so the object must exist before Run is called.
        setenv("LOCPATH", mFolder.Path().c_str(), 1);
        setenv("LC_ALL", "de_DE.UTF-8", 1);
    }
    // A copy's destructor would unset the variables while the first object still relied on them.
    GermanLocale(const GermanLocale&) = delete;
    GermanLocale& operator=(const GermanLocale&) = delete;
    ~GermanLocale() {
        // The body of a destructor runs before members are destroyed, so the variables are gone
        // before the folder they point to.
        unsetenv("LC_ALL");
        unsetenv("LOCPATH");
    }

private:
    // As a member it is made before the constructor's body runs, which needs it for localedef.
    TemporaryFolder mFolder;
};

TEST_F(Projects, AProjectFileIsTheSameUnderAnyLocale) {
    // Used unchanged in all three sessions, so that the locale is what differs when the files are
    // compared.
    const auto resave = [] {
        Do([] {
            Tintora::RPage& page = *Project().GetPage(2);
            page.SetSlideTiming(2.5F, Tintora::SlideEntry::TimingMode::kAfterInterval);
            EXPECT_EQ(Project().StorePageEntry(page), kNoError);
        });
        Click("Save");
    };
    Run([&] {
        MakeTrip();
        resave();
    });
    // The file to compare with has itself been through opening and saving again, the same path the
    // session under the German locale takes.
    Run([&] {
        Click("Show");
        resave();
    });
    const Bytes saved = ReadFile(Shows() / "Trip.cnp");
    // Without a fraction in the file, a decimal comma could not show up and the comparison would
    // prove nothing.
    ASSERT_THAT(AsText(saved), HasSubstr("2.5"));

    // Made only after the file to compare with has been written, and kept until the test ends so
    // that it covers the whole last session.
    const GermanLocale german;
    Run([&] {
        Click("Show");
        // The program lives in the locale, or this would prove nothing.
        EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "de_DE.UTF-8");
        // Read with a decimal comma, "2.5" would end at the point and give 2. The exact comparison
        // is sound because 2.5 has an exact binary form.
        EXPECT_EQ(Project().GetPage(2)->GetSlideEntry().mInterval, 2.5F);
        resave();
    });
    EXPECT_EQ(AsText(ReadFile(Shows() / "Trip.cnp")), AsText(saved));
}

TEST_F(Projects, ADamagedProjectFileIsReportedAndANewProjectTakesItsPlace) {
    Run([] { MakeTrip(); });
    // Plain prose in place of the project, so there is nothing in it for the program to recover.
    WriteFile(Shows() / "Trip.cnp", "Once upon a time");
    Run([] {
        Click("Show");
        EXPECT_THAT(AlertText(), HasSubstr("Trip"));
        Answer("OK");
        EXPECT_EQ(Project().GetPageCount(), 0);
        // The empty project that takes over must not be written to the path of the one that could
        // not be read, or the child's only copy would be lost.
        EXPECT_EQ(AsText(ReadFile(Shows() / "Trip.cnp")), "Once upon a time");
    });
}

TEST_F(Projects, AFailedSaveIsReportedAndLeavesTheOldFileAndTheWork) {
    Run([] {
        MakeTrip();
        const Bytes before = ReadFile(Shows() / "Trip.cnp");
        PutIntoSlot(3, "Apple");
        {
            // The fault lasts only for this block, so it covers the save and is gone before the
            // alert is answered and the file read back.
            const platform::WriteFault fault(1);
            Click("Save");
        }
        EXPECT_NE(AlertText(), "");
        Answer("OK");
        EXPECT_EQ(ReadFile(Shows() / "Trip.cnp"), before);
        // The project must go on counting as changed. Otherwise leaving would not offer to save,
        // and the third slide would be lost.
        EXPECT_TRUE(Project().IsModified());
        EXPECT_EQ(Slots(), "ABA");
    });
}

TEST_F(Projects, AProjectTooLongToSaveIsReportedOnceAndStaysOpen) {
    Run([] {
        MakeTrip();
        const Bytes before = ReadFile(Shows() / "Trip.cnp");
        fs::path folder = PicturesOf();
        // Five nested names of 240 letters, from "kkk…" to "ooo…". Each fits the usual limit of
        // 255 bytes for one name, while together they make a path of more than 1200 characters.
        for (int depth = 0; depth < 5; ++depth) folder /= std::string(240, static_cast<char>('k' + depth));
        fs::create_directories(folder);
        Do([&] {
            // Slides 3 to 60 join the two from MakeTrip. That is 58 pages with over 1200
            // characters of path each, so close to 70,000 characters of paths for one project
            // file.
            for (int number = 3; number <= 60; ++number)
                (void)Project().AddPage(std::make_unique<Tintora::RPage>(tFilePath(folder / "x.crn"), nullptr, number));
        });
        Click("Save");
        EXPECT_THAT(AlertText(), HasSubstr("couldn't be saved"));
        Answer("OK");
        // One OK must be enough: no second alert may follow for the same failed save.
        EXPECT_EQ(AlertText(), "");
        EXPECT_EQ(ReadFile(Shows() / "Trip.cnp"), before);
        EXPECT_TRUE(Project().IsModified());
    });
}

TEST_F(Projects, ASaveUnderAnotherNameThatFailsLeavesTheFileThatWasThere) {
    Run([] {
        MakeTrip();
        // Something has to be there already, both for the question answered with Replace and to
        // show that a failed replacement costs nothing.
        WriteFile(Shows() / "Other.cnp", "someone's notes");
        {
            const platform::WriteFault fault(1);
            Menu("Save As…");
            ChooseFile("Other");
            Answer("Replace");
        }
        EXPECT_THAT(AlertText(), HasSubstr("no room to save “Other.cnp”"));
        Answer("OK");
        EXPECT_EQ(AsText(ReadFile(Shows() / "Other.cnp")), "someone's notes");
        // The project takes the new name only if the save succeeds. Otherwise the next plain save
        // would go to Other.cnp.
        EXPECT_EQ(Project().GetPath().getFileName(), "Trip.cnp");
    });
}

// Cancelling the alert about someone else's change cancels what the child was doing.
TEST_F(Projects, CancellingASaveOverSomeoneElsesChangeKeepsThePickerAndTheWork) {
    Run([] {
        MakeTrip();
        PutIntoSlot(3, "Apple");
        // Changed after the program has saved and before it saves again, which is when it must
        // notice the difference.
        ChangeFromOutside(Shows() / "Trip.cnp");
        // Leaving for the easel sets off two questions in turn, first about saving and then about
        // the other change. Cancelling the second must call off the leaving as well as the save.
        Click("Paint");
        Answer("Save");
        EXPECT_THAT(AlertText(), HasSubstr("Someone else"));
        Answer("Cancel");
        EXPECT_EQ(ScreenName(), "Picker");
        EXPECT_TRUE(Project().IsModified());
    });
}

// Only a show that opened is offered again under Open Recent.
TEST_F(Projects, AShowThatCannotBeOpenedIsNotAmongTheRecentShows) {
    Run([] {
        MakeTrip();
        const fs::path notes = UserFolder() / "Notes.cnp";
        WriteFile(notes, "Once upon a time");
        Click("Open");
        ChooseFile(notes.string());
        EXPECT_THAT(AlertText(), HasSubstr("Notes"));
        Answer("OK");
        EXPECT_THAT(Tintora::GetRecentFiles().CopyPathList(), testing::Not(testing::Contains(notes.string())));
        // Opening a good show the same way puts it first, which proves that the list is being
        // filled and that Notes.cnp was left out on purpose.
        Click("Open");
        ChooseFile((Shows() / "Trip.cnp").string());
        EXPECT_EQ(Tintora::GetRecentFiles().CopyPathList().front(), (Shows() / "Trip.cnp").string());
    });
}

// One that the child chose not to open, cancelling the question about saving the other, does not come first either.
TEST_F(Projects, AShowLeftUnopenedByCancellingDoesNotComeFirstAmongTheRecentShows) {
    Run([] {
        MakeTrip();
        // Saving as Zoo and then going back to Trip leaves two shows on disk with Trip the latest
        // opened, so a wrong move of Zoo to the front would be seen.
        Menu("Save As…");
        ChooseFile("Zoo");
        Tintora::App().RequestDocument(Shows() / "Trip.cnp");
        // The request is not taken as done when the call returns, so the test waits for the
        // project to change before touching its slots.
        WaitUntil([] { return Project().GetPath().getFileName() == "Trip.cnp"; });
        // The unsaved slide is what makes the next request ask, and so gives the child something
        // to cancel.
        PutIntoSlot(3, "Apple");
        Tintora::App().RequestDocument(Shows() / "Zoo.cnp");
        WaitUntil([] { return !AlertText().empty(); });
        EXPECT_THAT(AlertText(), HasSubstr("Do you want to save the slide show"));
        Answer("Cancel");
        EXPECT_EQ(Project().GetPath().getFileName(), "Trip.cnp");
        EXPECT_THAT(Tintora::GetRecentFiles().CopyPathList().front(), testing::EndsWith("Trip.cnp"));
    });
}

TEST_F(Projects, OpeningAShowFromTheTrayByTheOpenKeyAsksToSaveTheOtherOnlyOnce) {
    Run([] {
        MakeTrip();
        Click("New");
        // Gives the new show something to lose, so that Open has to ask before it brings up the
        // dialog.
        PutIntoSlot(1, "Boat");
        Click("Open");
        EXPECT_THAT(AlertText(), HasSubstr("save"));
        Answer("Don't Save");
        ChooseFile((Shows() / "Trip.cnp").string());
        // The question was answered before the dialog, and choosing the file must not bring it
        // back.
        EXPECT_EQ(AlertText(), "");
        EXPECT_EQ(Tintora::App().GetCurrentModuleAs<Tintora::RPicker>()->GetProjectName(), "Trip");
        EXPECT_EQ(Slots(), "AB");
    });
}

// The tray forgets a show whose folder was away when the child logged in; the show is not scanned for again.
TEST_F(Projects, AShowThatLeftTheTrayComesBackWhenItIsOpenedAndSaved) {
    Run([] {
        MakeTrip();
        // Empties the stored list of shows while Trip.cnp stays in its folder, which is the state
        // the next session starts from.
        Tintora::SetUserSetting(platform::Value(platform::Value::Array{}), Tintora::kSavedSlideShowKey);
    });
    Run([] {
        Click("Show");
        const auto* picker = Tintora::App().GetCurrentModuleAs<Tintora::RPicker>();
        // The file is in the shows folder and yet the tray is empty, since the tray goes by the
        // stored list and not by what the folder holds.
        ASSERT_EQ(picker->GetTray()->GetItemCount(), 0);
        Click("Open");
        ChooseFile((Shows() / "Trip.cnp").string());
        ASSERT_EQ(picker->GetProjectName(), "Trip");
        // Opening alone does not bring the show back to the tray. Saving does, as the count of 1
        // below shows.
        EXPECT_EQ(picker->GetTray()->GetItemCount(), 0);
        Click("Save");
        EXPECT_EQ(AlertText(), "");
        EXPECT_EQ(picker->GetTray()->GetItemCount(), 1);
    });
    // A third session proves that the return to the tray was stored and did not just last while
    // the program ran.
    Run([] {
        Click("Show");
        EXPECT_EQ(Tintora::App().GetCurrentModuleAs<Tintora::RPicker>()->GetTray()->GetItemCount(), 1);
        EXPECT_EQ(Slots(), "AB");
    });
}

// Gives the names in the order of the tray, with index 0 for its first item. The picker must be
// the current screen, because the result of the cast is used without a check.
std::vector<std::string> TrayNames() {
    std::vector<std::string> names;
    const Tintora::RBBitmapScroller& tray = *Tintora::App().GetCurrentModuleAs<Tintora::RPicker>()->GetTray();
    for (int i = 0; i < tray.GetItemCount(); ++i) names.push_back(tray.GetEntryAt(i)->GetName());
    return names;
}

// A show whose file was taken away meanwhile has nothing left to delete: it goes from the tray and the lists of shows
// as a deleted one does, and the child is not told that it could not be deleted.
TEST_F(Projects, AShowWhoseFileHasGoneLeavesTheTrayWhenItIsDraggedToTheTrash) {
    Run([] {
        MakeTrip();
        for (const char* name : {"Zoo", "Yak"}) {
            Menu("Save As…");
            ChooseFile(name);
        }
        // Yak was saved last and is open. The first case deletes a show that is not open, so Yak
        // stays; the second deletes the open one, so Zoo must take its place.
        const struct {
            const char* show;
            std::vector<std::string> left;
            const char* open;
        } cases[] = {{"Trip", {"Yak", "Zoo"}, "Yak"}, {"Yak", {"Zoo"}, "Zoo"}};
        for (const auto& [show, left, open] : cases) {
            SCOPED_TRACE(show);
            const fs::path file = Shows() / (std::string(show) + ".cnp");
            fs::remove(file);
            const std::vector<std::string> names = TrayNames();
            // Looked up by name, so the test does not depend on how the tray sorts its shows. A
            // name that is missing gives an index equal to the size, which the next line stops.
            const auto index = std::ranges::find(names, show) - names.begin();
            ASSERT_LT(index, std::ssize(names));
            // Tray names count from 1, so index 0 is dragged as Tray.1. The drop point has to lie
            // on the trash.
            Drag(Middle("Tray." + std::to_string(index + 1)), Point{758, 300});
            Answer("Delete");
            Wait();
            EXPECT_EQ(AlertText(), "");
            EXPECT_THAT(TrayNames(), testing::UnorderedElementsAreArray(left));
            EXPECT_EQ(Tintora::App().GetCurrentModuleAs<Tintora::RPicker>()->GetProjectName(), open);
            EXPECT_THAT(Tintora::GetRecentFiles().CopyPathList(), testing::Not(testing::Contains(file.string())));
            // The stored list counts too: a path left there could bring the deleted show back into
            // the tray in a later session.
            const platform::Value stored = Tintora::CopyUserSetting(Tintora::kSavedSlideShowKey);
            std::vector<std::string> saved;
            for (const platform::Value& path : stored.AsArray()) saved.push_back(path.AsString());
            EXPECT_THAT(saved, testing::Not(testing::Contains(file.string())));
        }
    });
}

TEST_F(Projects, AShowThatThePickerOpensAsItComesGoesToTheRecentShowsOnly) {
    Run([] {
        MakeTrip();
        Click("Paint");
        // Clears the list while the easel is up, so that what the picker shows next can only come
        // from its opening Trip by itself.
        Menu("Clear This List");
        Click("Show");
        EXPECT_THAT(Tintora::GetRecentFiles().CopyPathList(), testing::ElementsAre(testing::EndsWith("Trip.cnp")));
        Click("Paint");
        // Back in the easel the same call must give an empty list: the show was listed for the
        // picker alone.
        EXPECT_THAT(Tintora::GetRecentFiles().CopyPathList(), testing::IsEmpty());
    });
}

TEST_F(Projects, AnotherPainterInThePickerGetsTheirOwnShowsAndTheFirstFindsTheirsAgain) {
    Run([] {
        MakeTrip();
        PutIntoSlot(3, "Apple");
        Menu("Switch Painter…");
        EXPECT_THAT(AlertText(), HasSubstr("Trip"));
        Answer("Don't Save");
        // Twenty backspaces clear any name of up to twenty characters already in the field before
        // the new one is typed.
        Type(std::string(20, '\b') + "Tom");
        Click("OK");
        ASSERT_EQ(ScreenName(), "Picker");
        EXPECT_EQ(Slots(), "");
        EXPECT_NE(Tintora::App().GetCurrentModuleAs<Tintora::RPicker>()->GetProjectName(), "Trip");

        Menu("Switch Painter…");
        Click("Users.1");
        Click("OK");
        EXPECT_EQ(Tintora::App().GetCurrentModuleAs<Tintora::RPicker>()->GetProjectName(), "Trip");
        // "AB" and not "ABA", because the third slide was given up with Don't Save before the
        // painters changed.
        EXPECT_EQ(Slots(), "AB");
    });
}

TEST_F(Projects, AShowThatFindsNoRoomToBecomeAMovieSaysSoOnce) {
    Run([&] {
        MakeTrip();
        // Holds until the end of the lambda, so both kinds of export below run short of room.
        const platform::FreeSpaceOverride full(2 * 1024 * 1024);
        Menu("Make a Movie Project…");
        ChooseFile((Home() / "Trip movie").string());
        EXPECT_THAT(AlertText(), HasSubstr("no room to make a movie project"));
        Answer("OK");
        EXPECT_EQ(AlertText(), "");

        Menu("Make a Movie for a Player…");
        ChooseFile((Home() / "Trip.m4v").string());
        EXPECT_THAT(AlertText(), HasSubstr("no room to export your slide show"));
        Answer("OK");
        EXPECT_EQ(AlertText(), "");
        // The failed export must not leave a part of a movie under the chosen name.
        EXPECT_FALSE(fs::exists(Home() / "Trip.m4v"));
    });
}

// A child who declines the warning has asked for no movie, and is told of no failure either.
TEST_F(Projects, DecliningTheWarningAboutSlidesThatWaitMakesNoMovieAndNoAlert) {
    Run([&] {
        MakeTrip();
        Click("Slot.2");
        Click("Time");
        // Makes the second slide wait for a click, which is what both export commands warn about.
        Click("OnAClick");
        Click("OK");
        const struct {
            const char* command;
            fs::path file;
        } exports[] = {{"Make a Movie Project…", Home() / "Trip movie"},
                       {"Make a Movie for a Player…", Home() / "Trip.m4v"}};
        for (const auto& movie : exports) {
            Menu(movie.command);
            ChooseFile(movie.file.string());
            EXPECT_THAT(AlertText(), HasSubstr("wait for a click")) << movie.command;
            Answer("Cancel");
            EXPECT_EQ(AlertText(), "") << movie.command;
            EXPECT_FALSE(fs::exists(movie.file)) << movie.command;
        }
        // Declining must leave the slide as it was, still waiting for input after two refused
        // exports.
        EXPECT_EQ(Project().GetPage(2)->GetSlideEntry().mTimingMode, Tintora::SlideEntry::TimingMode::kOnInput);
    });
}

TEST_F(Projects, APasteThatCannotReadItsPictureLeavesTheSlideThere) {
    Run([] {
        MakeTrip();
        Click("Slot.1");
        Menu("Cut");
        EXPECT_EQ(Slots(), ".B");
        // Taken away after the cut and before the paste, so the slide is still waiting to be
        // pasted while its picture can no longer be read.
        fs::remove(PicturesOf() / "Apple.crn");
        // The paste is aimed at the slot that holds Boat. If the old slide were removed before the
        // new picture had been read, the failure would leave the slot empty.
        Click("Slot.2");
        Click("Paste");
        EXPECT_THAT(AlertText(), HasSubstr("Apple.crn"));
        Answer("OK");
        EXPECT_EQ(Slots(), ".B");
    });
}

TEST_F(Projects, TheClickAfterTheQuitQuestionIsCancelledIsTheChilds) {
    Run([] {
        MakeTrip();
        // Holding both ways as std::function lets two different lambdas share one array and go
        // through the same checks.
        const std::pair<const char*, std::function<void()>> ways[] = {
            {"Bye", [] { Click("Bye"); }},
            {"the keys", [] { PressKey(platform::Key::kQ, platform::kCommandKey); }},
        };
        for (const auto& [way, ask] : ways) {
            SCOPED_TRACE(way);
            ask();
            EXPECT_THAT(AlertText(), HasSubstr("All done"));
            Answer("Cancel");
            ASSERT_TRUE(IsRunning());
            // The first click after Cancel has to do its own work. If it were swallowed as part of
            // the cancelled quit, the screen would stay the picker.
            Click("Paint");
            EXPECT_EQ(ScreenName(), "Easel");
            // Returns to the picker, so that the second way of quitting starts from the same place
            // as the first.
            Click("Show");
            ASSERT_EQ(ScreenName(), "Picker");
        }
    });
}

TEST_F(Projects, ByeAsksToSaveAChangedShowAndOtherwiseWhetherTheChildIsDone) {
    Run([] {
        MakeTrip();
        PutIntoSlot(3, "Apple");
        Click("Bye");
        EXPECT_THAT(AlertText(), HasSubstr("Trip"));
        Answer("Cancel");
        EXPECT_TRUE(IsRunning());
        // With the change saved, the same button now asks the other question, whether the child is
        // done.
        Click("Save");
        Click("Bye");
        EXPECT_THAT(AlertText(), HasSubstr("All done"));
        Answer("Quit");
        EXPECT_FALSE(IsRunning());
    });
    // The slide kept by Save before quitting must be there in a new session.
    Run([] {
        Click("Show");
        EXPECT_EQ(Slots(), "ABA");
    });
}

TEST_F(Projects, TheSlideShowIsExportedFromThePicker) {
    Run([&] {
        MakeTrip();
        Menu("Export…");
        ChooseFile("Trip to go");
        EXPECT_EQ(AlertText(), "");
        int exported = 0;
        // Searches everything below the home folder for the start of the name, so the test depends
        // neither on where the export goes nor on its extension.
        for (const auto& entry : fs::recursive_directory_iterator(Home()))
            if (entry.path().filename().string().starts_with("Trip to go")) ++exported;
        EXPECT_GT(exported, 0);
    });
}

TEST_F(Projects, ANewShowWhoseFolderIsGoneIsKeptInTheProgramsOwnTemporaryFolder) {
    Run([] {
        MakeTrip();
        // The folder disappears while the program is running, so New cannot place its project in
        // the usual spot.
        fs::remove_all(Shows());
        Click("New");
        const tFilePath folder(platform::TemporaryItemsFolder());
        ASSERT_TRUE(folder.isValid());
        EXPECT_EQ(Project().GetPath().parent().getPath(), folder.getPath());
    });
}

TEST_F(Projects, ThePickerOpenedWithoutAShowReadsTheSettingsFilesAgain) {
    Run([] {
        const fs::path file = UserFolder() / "settings.ini";
        // The stream is a temporary, closed and flushed at the end of the statement, so the text
        // is on disk before the next read.
        const auto write = [&](const char* text) { std::ofstream(file) << "[Show]\nSpeed=" << text << "\n"; };
        const tFilePath path(file);
        const auto read = [&] {
            std::string value;
            static_cast<void>(iniGetString(&path, "Show", "Speed", value));
            return value;
        };
        // Only a picture is made and no show, so the picker comes up with nothing open, the case
        // in which it reads the files again.
        PaintAndKeep("Apple", 40);
        write("slow");
        EXPECT_EQ(read(), "slow");
        write("fast");
        // The disk already says "fast". Unless the old value still came from the cache here, the
        // check after Show would prove nothing.
        ASSERT_EQ(read(), "slow");  // as cached
        Click("Show");
        ASSERT_EQ(ScreenName(), "Picker");
        EXPECT_EQ(read(), "fast");

        // Back from playing the open show, what is cached stays.
        PutIntoSlot(1, "Apple");
        // Three values tell the cases apart: "steady" is on disk and "fast" in the cache, so
        // reading "fast" after the show has played means the file was not read again.
        write("steady");
        Click("Play");
        ASSERT_EQ(ScreenName(), "SlideShow");
        PressKey(platform::Key::kEscape);
        ASSERT_EQ(ScreenName(), "Picker");
        EXPECT_EQ(read(), "fast");
    });
}

TEST_F(Projects, TheSlidesArePrintedFromThePicker) {
    const TemporaryFolder folder;
    const fs::path pdf = folder / "slides.pdf";
    Run([&] {
        MakeTrip();
        // Answers in place of the print dialog: it sends the output to a file, sets up the pane
        // and returns true so that printing goes ahead.
        platform::PrintSession::SetDialogAnswer([&](platform::PrintSession& session) {
            session.SendToPdfFile(pdf);
            session.Pane()->Send(platform::PrintPaneCommand::kSetUp);
            return true;
        });
        Click("Print");
        // The callback refers to variables of this test, so it must be taken out before they are
        // gone.
        platform::PrintSession::SetDialogAnswer({});
        EXPECT_EQ(AlertText(), "");
        // A PDF file begins with this signature, which shows that a document was really written.
        EXPECT_THAT(AsText(ReadFile(pdf)), testing::StartsWith("%PDF"));
    });
}

// Cut at every length, and with bytes flipped in the slides' lines and keys.
std::vector<Bytes> Damaged(const Bytes& saved) {
    const std::string_view text = AsText(saved);
    std::vector<Bytes> damaged;
    // A file of n bytes gives n - 1 cuts, from one byte up to all but the last. The empty file and
    // the whole one are left out.
    for (std::size_t length = 1; length < saved.size(); ++length)
        damaged.emplace_back(saved.begin(), saved.begin() + static_cast<std::ptrdiff_t>(length));
    for (const std::string_view part : {"[Pages]", "Page_highnumber", "Page2=", "Page3=", ",1,1,", "\rPage1"}) {
        std::size_t at = text.find(part);
        EXPECT_NE(at, std::string_view::npos) << part;
        // Hits the second byte of the part and the last but one. In "[Pages]", 7 characters long,
        // these are offsets 1 and 5, the "P" and the "s"; in ",1,1," they are 1 and 3, the two
        // digits.
        for (const std::size_t offset : {std::size_t{1}, part.size() - 2}) {
            Bytes flipped = saved;
            // Flipping two bits always gives a different byte: "P" (0x50) becomes "q" (0x71), and
            // "1" (0x31) becomes the control character 0x10.
            flipped.at(at + offset) ^= 0x21;
            damaged.push_back(flipped);
        }
    }
    return damaged;
}

// As the program wrote a project before: the settings first, then the slides, the newest first.
Bytes InTheOldLayout(const Bytes& saved) {
    // Expects a file in the present layout, with [Pages] before [SlideShow] and at least two lines
    // in the slides' section, since the first two are taken by index below.
    const std::string_view text = AsText(saved);
    const std::size_t pages = text.find("[Pages]");
    const std::size_t settings = text.find("[SlideShow]");
    std::vector<std::string_view> lines;
    for (std::size_t start = pages; start < settings;) {
        const std::size_t end = text.find('\r', start);
        // Each line keeps its '\r', so the pieces can be joined as they are. An empty line, where
        // end equals start, is dropped.
        if (end > start) lines.push_back(text.substr(start, end - start + 1));
        start = end + 1;
    }
    std::string old(text.substr(settings));
    old += '\r';
    old.append(lines[0]).append(lines[1]);
    // Runs backwards and stops before the first two lines, which are already in place. With Page1,
    // Page2 and Page3 after them, the order becomes Page3, Page2, Page1.
    for (auto line = lines.rbegin(); line + 2 != lines.rend(); ++line) old.append(*line);
    return Bytes(old.begin(), old.end());
}

TEST_F(Projects, AProjectThatDoesNotReadWholeIsCalledDamagedAndIsNotSavedOver) {
    Run([] {
        MakeTrip();
        PutIntoSlot(3, "Apple");
        Click("Save");
        const Bytes saved = ReadFile(Shows() / "Trip.cnp");
        const std::string_view text = AsText(saved);
        // The slides must be written in rising order, which is what InTheOldLayout relies on when
        // it turns them round.
        EXPECT_LT(text.find("\rPage1="), text.find("\rPage2="));
        EXPECT_LT(text.find("\rPage2="), text.find("\rPage3="));
        // Every copy goes to the same Torn.cnp, and after each refusal Trip is still the open
        // show, so each round starts from the same state.
        for (const Bytes& damaged : Damaged(saved)) {
            SCOPED_TRACE(AsText(damaged));
            WriteFile(Shows() / "Torn.cnp", damaged);
            Tintora::App().RequestDocument(Shows() / "Torn.cnp");
            WaitUntil([] { return !AlertText().empty(); });
            EXPECT_THAT(AlertText(), HasSubstr("“Torn.cnp” can't be opened"));
            Answer("OK");
            EXPECT_EQ(Project().GetPath().getFileName(), "Trip.cnp");
            // The refused file must keep its exact bytes, so that whatever can still be rescued
            // from it is not lost.
            EXPECT_EQ(ReadFile(Shows() / "Torn.cnp"), damaged);
        }
        EXPECT_EQ(Slots(), "ABA");
        EXPECT_THAT(Tintora::GetRecentFiles().CopyPathList(), testing::Not(testing::Contains(HasSubstr("Torn"))));

        // One saved before the slides came first still opens whole.
        WriteFile(Shows() / "Old.cnp", InTheOldLayout(saved));
        // InTheOldLayout has moved the same slides into the older order, so the show must open
        // without an alert and give the same "ABA".
        Tintora::App().RequestDocument(Shows() / "Old.cnp");
        WaitUntil([] { return Project().GetPath().getFileName() == "Old.cnp"; });
        EXPECT_EQ(AlertText(), "");
        EXPECT_EQ(Slots(), "ABA");
    });
}

// Cut at the end of a line, as a full disk or a copy cut short leaves it, whichever way the child opens it; the show
// that stays open is the one saved.
TEST_F(Projects, AProjectCutAtTheEndOfALineIsCalledDamagedFromEveryWayInAndIsNotSavedOver) {
    const fs::path torn = Shows() / "Torn.cnp";
    const std::pair<const char*, std::function<void()>> kWaysIn[] = {
        {"the desktop", [&] { Tintora::App().RequestDocument(torn); }},
        {"Open",
         [] {
             Click("Open");
             ChooseFile("Torn.cnp");
         }},
        {"Open Recent", [] { Menu("Torn.cnp"); }},
    };
    Run([&] {
        MakeTrip();
        PutIntoSlot(3, "Apple");
        Click("Save");
        const Bytes saved = ReadFile(Shows() / "Trip.cnp");
        // Torn.cnp starts out whole, because only a show that has opened gets into Open Recent,
        // which is the third way in.
        WriteFile(torn, saved);
        // The order matters: Torn is opened first to be listed, then Trip, so that Trip is the
        // open show when the damage begins.
        for (const fs::path& show : {torn, Shows() / "Trip.cnp"}) {
            Tintora::App().RequestDocument(show);
            WaitUntil([&] { return Project().GetPath().getFileName() == show.filename(); });
        }
        for (const auto& [way, open] : kWaysIn) {
            for (std::size_t length = 1; length < saved.size(); ++length) {
                // Keeps only the cuts just behind a line end. For "ab\rcd\r" that is length 3
                // alone, as length 6 would be the whole file.
                if (saved[length - 1] != '\r') continue;
                const Bytes damaged(saved.begin(), saved.begin() + static_cast<std::ptrdiff_t>(length));
                SCOPED_TRACE(std::string(way) + ": " + std::string(AsText(damaged)));
                WriteFile(torn, damaged);
                open();
                WaitUntil([] { return !AlertText().empty(); });
                EXPECT_THAT(AlertText(), HasSubstr("“Torn.cnp” can't be opened"));
                Answer("OK");
                // Saving straight after the refusal shows where the program now writes. It must go
                // to Trip, and the comparison of Torn's bytes below would catch a save to the
                // wrong path.
                PressKey(platform::Key::kS, platform::kCommandKey);
                EXPECT_EQ(AlertText(), "");
                EXPECT_EQ(Project().GetPath().getFileName(), "Trip.cnp");
                EXPECT_EQ(ReadFile(torn), damaged);
            }
        }
        EXPECT_EQ(Slots(), "ABA");
    });
}

// From the desktop or the picker's Open, it opens where pictures open, once the show has been saved or let go; a
// damaged one is said to be a damaged picture.
TEST_F(Projects, APictureHandedToThePickerOpensInTheEasel) {
    Run([] {
        MakeTrip();
        const Bytes boat = ReadFile(PicturesOf() / "Boat.crn");
        // The first half of a real picture, so it starts like a good file and breaks off.
        WriteFile(PicturesOf() / "Torn.crn", Bytes(boat.begin(), boat.begin() + std::ssize(boat) / 2));
        const std::pair<const char*, const char*> kPictures[] = {{"Boat.crn", ""},
                                                                 {"Torn.crn", "“Torn.crn” can't be opened"}};
        for (const auto& [picture, alert] : kPictures) {
            SCOPED_TRACE(picture);
            // The round before ended in the easel, so the test returns to the picker first.
            if (ScreenName() != "Picker") Click("Show");
            WaitUntil([] { return ScreenName() == "Picker"; });
            // Changes the show afresh in each round, since Don't Save dropped the slide of the
            // round before. Without a change there would be no question to cancel.
            PutIntoSlot(3, "Apple");
            Tintora::App().RequestDocument(PicturesOf() / picture);
            WaitUntil([] { return !AlertText().empty(); });
            EXPECT_THAT(AlertText(), HasSubstr("Do you want to save the slide show"));
            Answer("Cancel");
            EXPECT_EQ(ScreenName(), "Picker");
            EXPECT_EQ(Slots(), "ABA");
            // The picker's Open asks before its dialog, and not again.
            Click("Open");
            Answer("Don't Save");
            ChooseFile((PicturesOf() / picture).string());
            WaitUntil([] { return ScreenName() == "Easel"; });
            // A picture with an expected alert is done when the alert is up, the other when the
            // easel has a page. Waiting for the wrong one of the two could go on without end.
            WaitUntil(
                [&] { return *alert != '\0' ? !AlertText().empty() : Tintora::App().GetCurrentPage() != nullptr; });
            EXPECT_THAT(AlertText(), HasSubstr(alert));
            if (*alert != '\0') {
                Answer("OK");
            } else {
                EXPECT_EQ(Tintora::App().GetCurrentPage()->GetPath().getFileName(), picture);
            }
        }
    });
}

TEST_F(Projects, AProjectHandedToTheEaselOpensInThePicker) {
    Run([] {
        MakeTrip();
        // The copy lies outside the shows folder, under a name that tells it apart from the Trip
        // that was open before.
        fs::copy_file(Shows() / "Trip.cnp", UserFolder() / "Away.cnp");
        Click("Paint");
        // Leaves the picture with unsaved work, so that the request has to ask before it leaves
        // the easel.
        DrawMark();
        // The same request is made twice: after Cancel it must ask again, and only Don't Save lets
        // it go on to the picker.
        for (const char* answer : {"Cancel", "Don't Save"}) {
            Tintora::App().RequestDocument(UserFolder() / "Away.cnp");
            WaitUntil([] { return !AlertText().empty(); });
            EXPECT_THAT(AlertText(), HasSubstr("Do you want to save"));
            Answer(answer);
        }
        WaitUntil([] { return ScreenName() == "Picker"; });
        WaitUntil([] { return Project().GetPath().getFileName() == "Away.cnp"; });
        EXPECT_EQ(Slots(), "AB");
        EXPECT_EQ(AlertText(), "");
    });
}

// A file to print that one screen hands to the other is printed there, once it has opened, and not the screen that
// handed it on.
TEST_F(Projects, AFileToPrintThatAScreenHandsOnIsPrintedByTheScreenThatTakesIt) {
    Run([] {
        MakeTrip();
        const struct {
            fs::path file;
            const char* to;
            const char* away;  // The button that leaves it.
        } kCases[] = {{PicturesOf() / "Boat.crn", "Easel", "Show"}, {Shows() / "Trip.cnp", "Picker", "Paint"}};
        for (const auto& [file, to, away] : kCases) {
            SCOPED_TRACE(file.string());
            // Leaves the screen that would take the file, so that the request always reaches the
            // other one and has to be handed on.
            if (ScreenName() == to) Click(away);
            WaitUntil([&] { return ScreenName() != to; });
            std::vector<std::string> printedOn;
            // Notes which screen is up when printing is asked for, then returns false so that
            // nothing is printed.
            platform::PrintSession::SetDialogAnswer([&](platform::PrintSession&) {
                printedOn.push_back(ScreenName());
                return false;
            });
            Tintora::App().RequestDocument(file, true);
            // An alert ends the wait as well, so a file that fails to open shows up in the check
            // below and does not hold up the test.
            WaitUntil([&] { return !printedOn.empty() || !AlertText().empty(); });
            // The callback writes to printedOn, which lives for one round only, so it is taken out
            // before the round ends.
            platform::PrintSession::SetDialogAnswer({});
            EXPECT_EQ(AlertText(), "");
            // Exactly one entry is allowed, so this also fails if both screens print or if one
            // prints twice.
            EXPECT_THAT(printedOn, testing::ElementsAre(to));
        }
    });
}

}  // namespace
}  // namespace test
