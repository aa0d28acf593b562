#pragma once

// The framework without the application: a bare application object, windows that write down what reaches them, and the
// resources of content/ beside this file.

#include <gmock/gmock.h>

#include <functional>

#include "Gravix/Sources/ZFX/menus/zfxMenu.h"
#include "Gravix/Sources/ZFX/windows/zfxDisplayWindow.h"
#include "Gravix/Sources/ZFX/zfxApplication.h"
#include "Gravix/resources/archives/resources.h"
#include "platform/events/EventLoop.h"
#include "platform/events/TestDriver.h"
#include "tests/support/Folders.h"

namespace test {

using Log = std::vector<std::string>;

class LoggingWindow : public zfxDisplayWindow {
public:
    LoggingWindow() : zfxDisplayWindow("Framework") {}

    Log TakeLog() { return std::exchange(log, {}); }
    bool Saw(const std::string& line) const { return std::ranges::count(log, line) != 0; }

    Status handleCarbonEvent(const platform::Event&) override { return platform::kEventNotHandled; }
    void doCommand(std::uint16_t id) override { log.push_back("command " + std::to_string(id)); }
    void mouseDown(bool control, Point at, bool twice) override {
        Note(control ? "control" : twice ? "double" : "down", at);
    }
    void mouseUp(bool, Point at) override { Note("up", at); }
    void mouseWheel(int delta, Point at, platform::WheelAxis) override { Note("wheel " + std::to_string(delta), at); }
    void adjustCursor(bool, Point at) override { path.push_back(at); }
    bool keyDown(zfxKeyStroke key) override {
        log.push_back("key " + std::to_string(key.code) + " " + std::to_string(key.character));
        return true;
    }
    using zfxDisplayWindow::keyDown;
    using zfxDisplayWindow::mouseUp;

    Log log;
    std::vector<Point> path;

private:
    void Note(const std::string& what, Point at) {
        log.push_back(what + " " + std::to_string(at.x) + "," + std::to_string(at.y));
    }
};

class BareApplication : public zfxApplication {
public:
    BareApplication() : zfxApplication("Framework") {}

    zfxWindow* getMainWindow() override { return window; }
    zfxDisplayWindow* getDisplayWindow() override { return window; }
    platform::Value getFontMenu() override { return {}; }
    Status init(DocumentAction, std::span<const std::string> paths) override { return onInit(paths); }
    bool canQuit() override { return mayQuit; }

    // Opens the display window, with the menu bar 128.
    void OpenWindow();

    std::function<Status(std::span<const std::string>)> onInit = [](auto) { return kNoError; };
    bool mayQuit = true;
    std::unique_ptr<zfxMenu> menus;
    LoggingWindow* window = nullptr;
};

class Resources {
public:
    Resources();

private:
    TemporaryFolder mFolder;
    OwnedArchive mArchive;
};

// A started application, in front, on the test clock.
class Framework : public testing::Test {
protected:
    Framework();
    ~Framework() override;

    // Lets the program deal with everything that has been injected.
    static void Settle();
    static void Click(Point at, platform::Modifiers modifiers = 0);
    static void Press(platform::Key key, platform::Modifiers modifiers = 0);
    LoggingWindow& Main() const { return *mApplication.window; }
    zfxMenu& Menus() const { return *mApplication.menus; }

    Resources mResources;
    BareApplication mApplication;
};

// Runs a part of a test in a fresh copy of this program, for what a process can do only once: connect to a desktop, or
// run its start-up hooks. Call it first in the test. True in the copy, which is to do the work.
bool InFreshProcess();

}  // namespace test
