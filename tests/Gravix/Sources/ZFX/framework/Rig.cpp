/*
 * Builds a small running application for tests: it compiles the test content into a temporary
 * folder, opens the archive, starts the framework on a test clock and opens one logging window.
 * Input is injected as platform events, then the application is stepped until it waits for more,
 * so a test can check results straight after a click or key press.
 */
#include "tests/Gravix/Sources/ZFX/framework/Rig.h"

#include "Gravix/Sources/OS/files/tFilePath.h"
#include "Gravix/Sources/OS/sysServices.h"
#include "tests/support/Programs.h"

namespace test {

void BareApplication::OpenWindow() {
    window = new LoggingWindow;
    menus = std::make_unique<zfxMenu>(128);
    menus->setupApplicationMenu();
    window->setMenu(menus.get());
    sysSetMainWindow(window->getWindowRef());
    window->show();
}

Resources::Resources() {
    const ProgramResult result = RunProgram(
        BuildFolder() / "tools/ContentCompiler/ContentCompiler",
        {"--content", SourceFolder() / "tests/Gravix/Sources/ZFX/framework/content", "--cache", mFolder / "cache",
         "--compiler", mFolder / "none", "--state", mFolder / "state", "--output", mFolder / "out"});
    EXPECT_EQ(result.exitStatus, 0) << result.errors;
    mArchive.reset(resOpenArchive(tFilePath(mFolder / "out/Framework.gvx"), true));
}

Framework::Framework() {
    platform::UseTestClock();
    platform::InjectScreenSize({800, 600});
    EXPECT_EQ(zfxApplication::startUp(), kNoError);
    mApplication.OpenWindow();
    zfxApplication::setInFront(true);
    Settle();
}

Framework::~Framework() {
    // The flush at the end keeps events of this test from reaching the next one.
    platform::SetWaitHook(nullptr);
    sysRunExitRoutines();
    platform::FlushEvents(platform::EventMask::All());
}

void Framework::Settle() {
    // A null event ends the step that finds nothing else to do.
    bool settled = false;
    // The hook holds a reference to a local variable, so it has to be taken out before returning.
    // Waits for other reasons do not count as settled.
    platform::SetWaitHook([&](platform::WaitReason reason) {
        if (reason != platform::WaitReason::kEvents) return;
        settled = true;
        platform::PostEvent({});
    });
    while (!settled) zfxApplication::step();
    platform::SetWaitHook(nullptr);
}

void Framework::Click(Point at, platform::Modifiers modifiers) {
    platform::InjectMouseDown(at, modifiers);
    platform::InjectMouseUp(at, modifiers);
    Settle();
}

void Framework::Press(platform::Key key, platform::Modifiers modifiers) {
    platform::InjectKeyDown(key, modifiers);
    platform::InjectKeyUp(key);
    Settle();
}

bool InFreshProcess() {
    constexpr const char* kMarker = "FRAMEWORK_TEST_COPY";
    if (std::getenv(kMarker)) return true;
    const testing::TestInfo& info = *testing::UnitTest::GetInstance()->current_test_info();
    // The link is resolved here because, once env runs, /proc/self/exe would name env. The marker
    // makes the copy return true above instead of starting another copy.
    const ProgramResult result =
        RunProgram("env", {std::string(kMarker) + "=1", std::filesystem::read_symlink("/proc/self/exe"),
                           std::string("--gtest_filter=") + info.test_suite_name() + '.' + info.name()});
    EXPECT_EQ(result.exitStatus, 0) << result.output << result.errors;
    return false;
}

}  // namespace test
