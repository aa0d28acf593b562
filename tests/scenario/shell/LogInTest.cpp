/*
 * Walks through starting the program: splash, log-in, switching and removing painters, starts
 * without log-ins, and starts with damaged or missing files. Each Run is one start, by default
 * with the painter Mia already at the easel, while kFromTheStart begins at the splash. What one
 * Run saves sets the stage for the next, so their order matters, and checks after a Run read the
 * files it left behind.
 */
#include <sys/inotify.h>
#include <unistd.h>

#include "Tintora/application/RApplication.h"
#include "Tintora/application/locator/ContentArchives.h"
#include "Tintora/application/portfolio/OpenRecentMenu.h"
#include "Tintora/application/portfolio/RPortfolio.h"
#include "Tintora/application/portfolio/Users.h"
#include "Tintora/document/pages/RPage.h"
#include "platform/files/Folders.h"
#include "platform/files/WorkFiles.h"
#include "tests/support/Programs.h"
#include "tests/support/scenario/Scenario.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Tintora::App;
namespace fs = std::filesystem;

const Launch kFromTheStart{.user = ""};

std::string Painter() {
    return App().GetPortfolio().GetUserName();
}

// Twenty backspaces empty a field that may still hold the last painter's name before the new one
// is typed.
void EnterName(const std::string& name) {
    Type(std::string(20, '\b') + name);
    Click("OK");
}

// The stroke runs from x 50 to 90 and so covers (70, 50), the pixel that tests look at to tell
// this picture from a blank page.
void SaveAPicture(const std::string& name) {
    Drag(OnCanvas(50, 50), OnCanvas(90, 50));
    Menu("Save");
    ChooseFile(name);
}

TEST_F(Scenario, AFirstStartLeadsThroughTheSplashAndANameToTheEasel) {
    Run(kFromTheStart, [] {
        EXPECT_EQ(ScreenName(), "Splash");
        EXPECT_FALSE(CanClick("OK"));
        WaitUntil([] { return CanClick("OK"); });
        EnterName("Mia");
        EXPECT_EQ(ScreenName(), "Easel");
        EXPECT_EQ(AlertText(), "");
    });
    EXPECT_TRUE(is_directory(PicturesOf("Mia")));
    Run(kFromTheStart, [] {
        Click(OnCanvas(0, 0));
        // Nothing is typed this time: the name from the first start must still be in the field.
        Click("OK");
        EXPECT_EQ(Painter(), "Mia");
        Menu("Quit");
        EXPECT_FALSE(IsRunning());
    });
}

TEST_F(Scenario, UnfitNamesAreRefusedAndAChildMayLeaveWithoutOne) {
    SetPreference("Skip Startup Movie", 1);
    Run(kFromTheStart, [] {
        // The dots mean folders in a path, and Loginless is also the name of a preference.
        for (const char* name : {"", ".", "..", "Loginless"}) {
            EnterName(name);
            EXPECT_THAT(AlertText(), HasSubstr("name")) << name;
            Answer("OK");
        }
        Click("Bye");
        EXPECT_FALSE(IsRunning());
    });
    EXPECT_FALSE(exists(UserFolder().parent_path()));
}

TEST_F(Scenario, TwoChildrenKeepTheirOwnSettingsRecentFilesAndFolders) {
    Run([] {
        SaveAPicture("Sun");
        Menu("Tool Sounds");
        // Taken before Chalk is clicked, so the comparison after the switch shows that leaving
        // saved Mia's change.
        const platform::Value untouched = ReadPreferences()["Mia"]["PencilPanel"];
        Click("Chalk");
        Menu("Switch Painter…");
        EnterName("Tom");
        EXPECT_NE(ReadPreferences()["Mia"]["PencilPanel"], untouched);
        EXPECT_TRUE(App().AreToolSoundsOn());
        EXPECT_THAT(Tintora::GetRecentFiles().CopyPathList(), IsEmpty());
        EXPECT_EQ(PixelAt(OnCanvas(70, 50)), 0xFFFFFFU);
        SaveAPicture("Moon");

        Menu("Switch Painter…");
        Click("Users.1");
        Click("OK");
        EXPECT_FALSE(App().AreToolSoundsOn());
        EXPECT_THAT(Tintora::GetRecentFiles().CopyPathList(), ElementsAre(PicturesOf("Mia") / "Sun.crn"));
    });
    EXPECT_TRUE(exists(PicturesOf("Tom") / "Moon.crn"));
    EXPECT_NE(ReadPreferences()["Tom"]["PencilPanel"], ReadPreferences()["Mia"]["PencilPanel"]);
}

TEST_F(Scenario, RemovingAUserAsksFirstAndLeavesTheirPictures) {
    Run([] { SaveAPicture("Sun"); });
    Run({.user = "Tom"}, [] {
        SaveAPicture("Moon");
        Menu("Switch Painter…");
        Click("Users.1");
        Click("Remove");
        Answer("Cancel");
        EXPECT_THAT(Tintora::ListUsers(), ElementsAre("Mia", "Tom"));
        Click("Remove");
        Answer("Delete");
        // Cancel leaves the log-in with Tom still the painter and his stroke still on the page.
        Click("Cancel");
        EXPECT_EQ(Painter(), "Tom");
        EXPECT_NE(PixelAt(OnCanvas(70, 50)), 0xFFFFFFU);
    });
    EXPECT_FALSE(ReadPreferences().Contains("Mia"));
    EXPECT_TRUE(exists(PicturesOf("Mia") / "Sun.crn"));
}

TEST_F(Scenario, ALogInBeginsByRemovingWhatSavesCutShortLeftInTheChildsFolders) {
    const fs::path shows = UserFolder() / "My Slide Shows";
    const std::vector<fs::path> leftovers = {PicturesOf() / ".CrayoniaTempFile2", shows / ".saving-Ab12Cd",
                                             shows / ".projectXy34Zw",
                                             platform::TemporaryItemsFolder() / ".CrayoniaTempFile1"};
    // Near misses that must stay: the first is locked, the others do not have the form of a
    // leftover's name.
    const std::vector<fs::path> kept = {PicturesOf() / ".CrayoniaTempFile3", PicturesOf() / ".CrayoniaTempFile.crn",
                                        PicturesOf() / "Sun.crn", shows / ".saving-notes.txt"};
    for (const auto& files : {leftovers, kept})
        for (const fs::path& file : files) WriteFile(file, "cut short, or not a work file");
    // Another copy of the program is still writing this one.
    platform::WorkFileLock writing;
    // Take returns something true on failure, so false here means the lock is held; it must last
    // until the Run is over.
    ASSERT_FALSE(writing.Take(kept.front()));
    Run([&] {
        for (const fs::path& file : leftovers) EXPECT_FALSE(exists(file)) << file;
        for (const fs::path& file : kept) EXPECT_TRUE(exists(file)) << file;
    });
}

TEST_F(Scenario, WithoutLogInsANamedPictureOpensAtOnce) {
    Run([] { SaveAPicture("Sun"); });
    SetPreference("Loginless", 1);
    SetPreference("Skip Startup Movie", 1);
    Run({.user = "", .arguments = {PicturesOf() / "Sun.crn"}}, [] {
        Wait();
        ASSERT_EQ(ScreenName(), "Easel");
        EXPECT_EQ(App().GetCurrentPage()->GetPath().getFileName(), "Sun.crn");
        EXPECT_NE(PixelAt(OnCanvas(70, 50)), 0xFFFFFFU);
    });
}

TEST_F(Scenario, WithoutLogInsAFirstStartWritesThePreferencesOnceOnTheWayToTheEasel) {
    SetPreference("Loginless", 1);
    SetPreference("Skip Startup Movie", 1);
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // The folder is watched, not the file, since a file replaced by renaming would take the watch
    // away with it. Both a rename and a direct write count. Watching begins after the two
    // SetPreference calls, so that they cannot be counted too.
    ASSERT_GE(inotify_add_watch(watch, PreferencesFile().parent_path().c_str(), IN_MOVED_TO | IN_CLOSE_WRITE), 0);
    const auto writes = [&] {
        int count = 0;
        alignas(inotify_event) char buffer[4096];
        // The descriptor does not block, so read fails once the queue is empty, and that ends the
        // loop.
        for (ssize_t length; (length = read(watch, buffer, sizeof buffer)) > 0;) {
            for (const char* at = buffer; at < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0 && PreferencesFile().filename() == event->name) ++count;
                // Events vary in length: the padded name, len bytes long, follows the fixed part.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return count;
    };
    Run({.user = ""}, [&] {
        Wait();
        ASSERT_EQ(ScreenName(), "Easel");
        EXPECT_EQ(writes(), 1);
    });
    close(watch);
}

TEST_F(Scenario, ASecondStartHandsItsPictureToTheRunningCopy) {
    Run([] {
        SaveAPicture("Sun");
        // Puts Sun away first, so that only the second start can make it the current picture
        // again.
        Menu("New");
        EXPECT_EQ(RunProgram(BuildFolder() / "bin/Crayonia", {PicturesOf() / "Sun.crn"}).exitStatus, 0);
        WaitUntil([] { return App().GetCurrentPage()->GetPath().getFileName() == "Sun.crn"; });
    });
}

TEST_F(Scenario, DamagedPreferencesAreSetAside) {
    WriteFile(PreferencesFile(), "<plist><dict><key>Mi");
    Run([] { EXPECT_EQ(ScreenName(), "Easel"); });
    // The broken file is kept under a new name, and a fresh one with Mia takes its place.
    EXPECT_TRUE(exists(PreferencesFile() += ".damaged"));
    EXPECT_TRUE(ReadPreferences().Contains("Mia"));
}

TEST_F(Scenario, AMissingArchiveEndsTheProgramAfterAnAlert) {
    // Here the program is expected to end with status 1.
    Run({.exitStatus = 1}, [] {
        Do([] { (void)Tintora::OpenContentArchive("NeverInstalled"); });
        EXPECT_THAT(AlertText(), testing::Not(HasSubstr("disc")));
        Answer("Quit");
    });
}

}  // namespace
}  // namespace test
