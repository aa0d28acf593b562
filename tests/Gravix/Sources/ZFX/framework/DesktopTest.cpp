// The framework on a real X server, driven from outside.

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QWindow>
#include <deque>

#include "Gravix/Sources/ZFX/controls/zfxControl.h"
#include "Gravix/Sources/ZFX/windows/zfxModalDialog.h"
#include "platform/events/Timer.h"
#include "platform/system/Programs.h"
#include "platform/windows/Application.h"
#include "platform/windows/Window.h"
#include "tests/Gravix/Sources/ZFX/framework/Rig.h"
#include "tests/support/Programs.h"
#include "tests/support/XServer.h"

namespace test {
namespace {

using namespace platform;
using namespace std::chrono_literals;

// One kind of screen to test on. Coordinates in the tests are logical; density turns them into the
// X server's pixels.
struct Desktop {
    const char* name;
    bool windowManager;
    int density;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes.
void PrintTo(const Desktop& desktop, std::ostream* out) {
    *out << desktop.name;
}

// Does each step's action, then lets the program run, in whatever loop it is, until the step's condition holds.
class Script {
public:
    // Only queues the step. Nothing runs before Start() and a running event loop, so actions and
    // conditions must capture things that live until then.
    void Step(std::string name, std::function<void()> action, std::function<bool()> until) {
        mSteps.push_back({std::move(name), std::move(action), std::move(until)});
    }
    void Send(const std::string& commands, std::function<bool()> until) {
        Step(
            commands, [commands] { Xdotool(commands); }, std::move(until));
    }
    void Start() { mTimer.Start({}, 10ms); }

private:
    struct Entry {
        std::string name;
        std::function<void()> action;
        std::function<bool()> until;
    };

    // Does one thing per tick: run the front step's action, or test its condition, or give up 60
    // seconds after the action returned. A finished step is dropped, and the next one's action
    // waits for the next tick.
    void Advance() {
        if (mSteps.empty()) return;
        Entry& step = mSteps.front();
        if (step.action) {
            // The action is emptied before it is called. If it enters a nested event loop, the
            // timer fires inside it, and this function must then find the action spent and poll
            // the condition instead of starting it again.
            std::exchange(step.action, nullptr)();
            mDeadline = Now() + 60s;
        } else if (step.until()) {
            mSteps.pop_front();
        } else if (Now() > mDeadline) {
            throw std::runtime_error("nothing came of: " + step.name);
        }
    }

    std::deque<Entry> mSteps;
    Duration mDeadline{};
    // Declared last, so it is destroyed first and cannot call Advance() once the steps are gone.
    // It holds this, so a Script must stay where it was built.
    Timer mTimer{[this] { Advance(); }};
};

// Its helpers fill mScript with steps before the program starts; the steps then run from the timer
// inside ::Main, in the order they were queued.
class RealWindow : public testing::TestWithParam<Desktop> {
protected:
    static constexpr Size kScreen{1000, 700};
    static constexpr Pixel kPaint = 0xFF20C060;
    static constexpr Pixel kPartPaint = 0xFFC03020;
    static constexpr Rect kPart{301, 203, 341, 229};

    LoggingWindow& Main() { return *mApplication.window; }
    // Keeps the bare pointer for later polling, so pass a string literal.
    auto Saw(const char* line) {
        return [this, line] { return Main().Saw(line); };
    }
    // Ends in a space so that more commands can be appended. At density 2, {200, 300} gives
    // "mousemove 400 600 ".
    static std::string MoveTo(Point at) {
        const int density = GetParam().density;
        return "mousemove " + std::to_string(at.x * density) + ' ' + std::to_string(at.y * density) + ' ';
    }
    // Grabs the whole screen, so it sees what really reached the display, not the window's own
    // buffer. The image is in device pixels: at density 2, {999, 699} is read at (1998, 1398).
    static Pixel OnScreen(Point at) {
        return QGuiApplication::primaryScreen()->grabWindow(0).toImage().pixel(QPoint(at.x, at.y) * GetParam().density);
    }
    // Asks both Qt and the framework, so a step goes on only when the two agree. The Qt window is
    // recognised by its title.
    static bool HasFocus(const zfxWindow& window) {
        const QWidget* const active = QApplication::activeWindow();
        return active && active->windowTitle().toStdString() == window.getTitle().bytes() && window.isActive();
    }

    void OpenAndTakeInput() {
        mScript.Step(
            "paint",
            [this] {
                // The top byte is scratch, and must not show.
                Main().getWindowRef()->Pixels().Fill(RgbOf(kPaint));
                Main().getWindowRef()->MarkDirty(Main().getPortBounds());
            },
            [this] {
                // Two opposite corners in the paint colour show that the window covers the 1000 by
                // 700 screen.
                return HasFocus(Main()) && OnScreen({0, 0}) == kPaint && OnScreen({999, 699}) == kPaint;
            });
        mScript.Step(
            "paint a part",
            [this] {
                Main().getWindowRef()->Pixels().Crop(kPart).Fill(RgbOf(kPartPaint));
                Main().getWindowRef()->MarkDirty(kPart);
            },
            [] {
                // Smooth enlargement blends the pixels on either side of an edge.
                const int blend = GetParam().density - 1;
                const Rect inside = kPart.Inset(blend, blend);
                // At density 1 the inside is kPart itself, so x 301 and 340 must have the new
                // paint and 300 and 341 the old. At density 2 both rectangles move one further
                // away from the edge: 302 and 339 against 299 and 342.
                const Rect outside = kPart.Inset(-1 - blend, -1 - blend);
                const auto shows = [](Point at, Pixel paint) { return OnScreen(at) == paint; };
                return shows(inside.TopLeft(), kPartPaint) &&
                       shows({inside.right - 1, inside.bottom - 1}, kPartPaint) &&
                       shows({outside.left, inside.top}, kPaint) &&
                       shows({outside.right - 1, inside.bottom - 1}, kPaint) &&
                       shows({inside.left, outside.top}, kPaint) &&
                       shows({inside.right - 1, outside.bottom - 1}, kPaint);
            });
        mScript.Send(MoveTo({200, 300}) + "mousedown 1", Saw("down 200,300"));
        // The button is still down from the step before, so this is a drag; its halfway point must
        // turn up in the path as well.
        mScript.Send(MoveTo({250, 400}) + MoveTo({300, 300}) + "mouseup 1", [this] {
            return Main().Saw("up 300,300") && std::ranges::count(Main().path, Point{250, 400});
        });
        // X button 3 arrives as a control-click, and button 5 as one wheel step down.
        mScript.Send("click 3", Saw("control 300,300"));
        mScript.Send("click 5", Saw("wheel -1 300,300"));
        mScript.Send("key shift+a", Saw("key 65 65"));
        mScript.Send("key Tab", Saw("key 9 9"));
        mScript.Send("key ctrl+shift+s", Saw("command 102"));
    }

    void UseTheMenuBar() {
        // A click in the top row reveals the hidden bar. The steps watch a pixel inside it: it
        // must stop being paint now, and be paint again once the command has been sent.
        mScript.Send(MoveTo({600, 0}) + "click 1", [] { return OnScreen({600, 10}) != kPaint; });
        mScript.Send(MoveTo({30, 15}) + "click 1", [] { return QApplication::activePopupWidget(); });
        mScript.Send(MoveTo({40, 52}) + MoveTo({42, 54}) + "click 1", [this] {
            return Main().Saw("command 320") && OnScreen({600, 10}) == kPaint;
        });
    }

    void RunDialogs() {
        mScript.Step(
            "open a dialog", [this] { mDialog.emplace(nullptr, 200).show(); }, [this] { return HasFocus(*mDialog); });
        // The line already holds "Sun", so n and y make "Sunny". Ctrl+O is the shortcut for
        // command 101, which the open dialog must hold back; the test's last line checks that it
        // never reached the window.
        mScript.Send("key n y ctrl+o", [this] { return mDialog->findControl(5)->getText() == "Sunny"; });
        mScript.Step(
            "click its radio button",
            [this] {
                // The point is relative to the dialog, wherever that was placed. Qt maps it to
                // logical screen coordinates, which MoveTo then scales.
                const QPoint at = QApplication::activeWindow()->mapToGlobal(QPoint(140, 345));
                Xdotool(MoveTo({at.x(), at.y()}) + "click 1");
            },
            [this] { return mDialog->findControl(4)->getValue() == 1; });
        mScript.Step(
            "close it", [this] { mDialog.reset(); }, [this] { return HasFocus(Main()); });

        // open() returns at once, unlike exec(), so the script goes on in the same loop.
        mScript.Step(
            "open a native dialog", [this] { mNative.emplace(Window::DialogParent()).open(); },
            [this] { return mNative->isActiveWindow(); });
        mScript.Send("key Escape", [this] { return !mNative->isVisible() && HasFocus(Main()); });
        // Escape only hides the dialog. It is destroyed here because a Qt parent deletes its
        // remaining children, and this one lives in an optional, not on the heap.
        mScript.Step(
            "drop it", [this] { mNative.reset(); }, [] { return true; });
        mScript.Send("key b", Saw("key 66 98"));
    }

    void SwitchAwayAndBack() {
        mScript.Step(
            "let another program take the focus",
            [this] {
                // The framework's dialog and the native one took the focus within the program,
                // which must not have counted as going to the background.
                EXPECT_EQ(mTimesInBackground, 0);
                // It leaves with the X server.
                EXPECT_TRUE(platform::StartProgram("display", {"-size", "200x200", "xc:red"}));
            },
            [this] { return !zfxApplication::isInFront() && Main().isSuspendHidden(); });
        mScript.Send(MoveTo({990, 690}) + "click 1",
                     [this] { return zfxApplication::isInFront() && HasFocus(Main()); });
        mScript.Send("key c", Saw("key 67 99"));
    }

    BareApplication mApplication;
    Script mScript;
    std::optional<zfxModalDialog> mDialog;
    std::optional<QDialog> mNative;
    int mTimesInBackground = 0;
};

TEST_P(RealWindow, FillsTheScreenTakesInputAndRunsMenusAndDialogs) {
    if (!InFreshProcess()) return;
    const Resources resources;
    const auto [name, windowManager, density] = GetParam();
    StartXServer({kScreen.width * density, kScreen.height * density}, windowManager);
    // Qt reads this when the application object is made, so it has to be set before ::Main, as
    // does the X server it connects to.
    setenv("QT_SCALE_FACTOR", std::to_string(density).c_str(), 1);

    const EventHandler counter({EventKind::kAppDeactivated}, [this](const Event&) {
        // Counts and passes the event on as unhandled, so the program's own reaction to it still
        // happens.
        ++mTimesInBackground;
        return kEventNotHandled;
    });
    mApplication.onInit = [this](auto) {
        mApplication.OpenWindow();
        mScript.Start();
        return kNoError;
    };
    OpenAndTakeInput();
    UseTheMenuBar();
    RunDialogs();
    if (windowManager) SwitchAwayAndBack();
    bool reachedTheEnd = false;
    // The condition never holds: the program is expected to quit and end the loop. If it does not,
    // the step runs into its deadline and throws.
    mScript.Step(
        "quit", [&] { reachedTheEnd = true, Xdotool("key ctrl+q"); }, [] { return false; });

    EXPECT_EQ(::Main(0, nullptr), 0) << testing::PrintToString(Main().log);
    // An exit code of 0 alone could also come from a program that stopped before the script was
    // through.
    EXPECT_TRUE(reachedTheEnd);
    EXPECT_FALSE(Main().Saw("command 101"));
}

INSTANTIATE_TEST_SUITE_P(Desktops, RealWindow,
                         testing::Values(Desktop{"Bare", false, 1}, Desktop{"Openbox", true, 1},
                                         Desktop{"OpenboxHighDensity", true, 2}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace test
