/*
 * Runs the application framework from start to exit, and then its documents, mouse input, windows
 * and stored settings. The tests of Main build a bare application and call the real entry point
 * with made-up arguments. The Framework tests use a ready application and window, inject events,
 * let them settle and read what the window logged. Time comes from a test clock where a test
 * depends on it.
 */
#include "Gravix/Sources/OS/files/tFilePath.h"
#include "Gravix/Sources/OS/sysServices.h"
#include "Gravix/Sources/OS/zfxXcept.h"
#include "Gravix/Sources/ZFX/zfxStartupHook.h"
#include "platform/files/Folders.h"
#include "platform/windows/Window.h"
#include "tests/Gravix/Sources/ZFX/framework/Rig.h"

namespace test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

int RunMain(std::vector<std::string> arguments) {
    // The first entry stands for the program's name, which Main receives before the arguments.
    std::vector<char*> pointers{nullptr};
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    return ::Main(static_cast<int>(pointers.size()), pointers.data());
}

TEST(Main, RunsHooksAroundInitThenIdlesUntilItMayQuit) {
    // The static hooks below stay registered, so they are kept out of the process that runs the
    // other tests.
    if (!InFreshProcess()) return;
    static Log log;
    // The number sets the order: -1000 runs before the system services have a version, 0 runs
    // before onInit and 1 after it. Among equal numbers the hook registered last runs first, so
    // second comes before first.
    static zfxStartupHook late([] { return log.push_back("late"), 0; }, 1);
    static zfxStartupHook first([] { return log.push_back("registered first"), 0; }, 0);
    static zfxStartupHook second([] { return log.push_back(sysGetVersion() ? "registered second" : "too early"), 0; },
                                 0);
    static zfxStartupHook early([] { return log.push_back(sysGetVersion() ? "too late" : "early"), 0; }, -1000);

    BareApplication application;
    application.mayQuit = false;
    application.onInit = [&](std::span<const std::string> paths) {
        log.insert(log.end(), paths.begin(), paths.end());
        sysAtExit([] { log.push_back("exit"); });
        sysAddIdleTask(
            [&](sysIdleTask*) {
                log.push_back("asked");
                // The first request is refused because mayQuit is still false. The task runs again
                // 60 seconds later by the test clock, and that request ends the loop, which is why
                // "asked" appears twice.
                zfxApplication::requestQuit();
                application.mayQuit = true;
            },
            60'000);
        return kNoError;
    };
    UseTestClock();
    EXPECT_EQ(RunMain({"Sun.crn"}), 0);
    // The relative argument reaches onInit as an absolute path.
    EXPECT_THAT(log,
                ElementsAre("early", "registered second", "registered first",
                            (std::filesystem::current_path() / "Sun.crn").string(), "late", "asked", "asked", "exit"));
}

TEST(Main, ExitStatusTellsOfFailure) {
    // An error status and exceptions of three types, not all from the framework, have to end in
    // the same exit status.
    const std::function<Status()> inits[] = {[] { return 10404; }, []() -> Status { throw zfxXcept(4); },
                                             []() -> Status { throw "text"; }, []() -> Status { throw 7; }};
    for (const auto& init : inits) {
        BareApplication application;
        application.onInit = [&](auto) { return init(); };
        EXPECT_EQ(RunMain({}), 1);
        // The version is given with success although this application's init fails. An unknown
        // option has a status of its own, apart from a failed start.
        EXPECT_EQ(RunMain({"--version"}), 0);
        EXPECT_EQ(RunMain({"--colour"}), 2);
    }
}

TEST_F(Framework, ABadDocumentPathLeavesNoDocuments) {
    EXPECT_EQ(mApplication.openDocuments({.documents = {"/a.crn", "/b.crn"}}), kNoError);
    EXPECT_THAT(zfxApplication::getDocumentPaths(), ElementsAre("/a.crn", "/b.crn"));

    // The first path is good, but the second has a name too long for a file. The call drops both,
    // and also the two documents opened before.
    EXPECT_EQ(mApplication.openDocuments({.documents = {"/a.crn", '/' + std::string(3000, 'x')}}), -2110);
    EXPECT_THAT(zfxApplication::getDocumentPaths(), IsEmpty());
    EXPECT_EQ(zfxApplication::getDocumentAction(), zfxApplication::DocumentAction::kNone);
}

TEST_F(Framework, ASecondClickIsDoubleOnlyWhenCloseAndSoon) {
    const struct {
        Point second;
        int ticksLater;
        const char* expected;
    } cases[] = {{{102, 98}, 30, "double 102,98"}, {{103, 100}, 0, "down 103,100"}, {{100, 100}, 32, "down 100,100"}};
    for (const auto& [second, ticksLater, expected] : cases) {
        Click({100, 100});
        // A key pressed between the clicks does not keep them from being a double click.
        Press(Key::kA);
        // Empties the log, so that its first entry below belongs to the second click.
        Main().TakeLog();
        AdvanceTestClock(std::chrono::floor<Duration>(Ticks(ticksLater)));
        Click(second);
        EXPECT_EQ(Main().TakeLog().front(), expected);
    }
}

TEST_F(Framework, EveryPointOfAQueuedStrokeArrivesInOrder) {
    InjectMouseDown({50, 60}, 0, MouseButton::kSecondary);
    // The main button goes down while the secondary one is held. It neither starts a second stroke
    // nor adds a point, and the stroke ends with the secondary button.
    InjectMouseDown({50, 60});
    InjectMouseMove({70, 90});
    InjectMouseUp({90, 60}, 0, MouseButton::kSecondary);
    InjectWheel({90, 60}, -2);
    // The events have only been queued until here, so the points could be merged or lost if moves
    // were handled carelessly.
    Settle();
    EXPECT_THAT(Main().path, ElementsAre(Point{50, 60}, Point{70, 90}, Point{90, 60}));
    EXPECT_THAT(Main().log, ElementsAre("control 50,60", "up 90,60", "wheel -2 90,60"));
}

TEST_F(Framework, InTheBackgroundNothingIdlesAndTheWindowIsSuspended) {
    int runs = 0;
    sysAddIdleTask([&](sysIdleTask*) { ++runs; }, kIdleEveryPass);
    zfxApplication::setInFront(false);
    sysIdle();
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(Main().isSuspendHidden() && !Main().isVisible() && !Main().isActive());

    zfxApplication::setInFront(true);
    sysIdle();
    // One pass gives one run; the pass missed in the background is not made up for.
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(Main().isVisible() && Main().isActive() && !zfxMenu::isMenuBarVisible());
}

TEST_F(Framework, TheDisplayWindowFollowsTheScreen) {
    InjectScreenSize({1024, 768});
    Settle();
    EXPECT_EQ(Main().getWindowRef()->Pixels().GetSize(), (Size{1024, 768}));
    // The last pixel of the larger area shows that the new part is there and black.
    EXPECT_EQ(Main().getWindowRef()->Pixels().At(1023, 767), MakePixel(0, 0, 0));
}

TEST_F(Framework, ConfigTextsAreKeptByNameAndLeaveTheCurrentArchiveAlone) {
    EXPECT_EQ(zfxApplication::getConfig("Pet", "none"), "none");
    zfxApplication::setConfig("Pet", "a very old tortoise");
    zfxApplication::setConfig("Name", "Zoë");
    // Setting a name again replaces its text and leaves the other name alone.
    zfxApplication::setConfig("Pet", "cat");
    EXPECT_EQ(zfxApplication::getConfig("Pet", "none"), "cat");
    EXPECT_EQ(zfxApplication::getConfig("Name", ""), "Zoë");
    {
        // Held open by someone else, the archive is not made current by opening it again.
        const resArchive resources = resUseArchive(nullptr);
        const OwnedArchive held(resOpenArchive(tFilePath(platform::PreferencesFolder() / "Framework"), false));
        // Opening the archive may have made it current. Putting the former one back means that the
        // next setting has to reach an archive that is open but not current.
        resUseArchive(resources);
        zfxApplication::setConfig("Toy", "kite");
    }
    EXPECT_EQ(zfxApplication::getConfig("Toy", "none"), "kite");
    EXPECT_EQ(zfxApplication::getResourceString(7), "Zoë");
    EXPECT_TRUE(zfxApplication::getResourceString(128).isEmpty());
}

}  // namespace
}  // namespace test
