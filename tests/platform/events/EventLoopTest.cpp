/*
 * Feeds the event loop injected input, Qt events and posted calls, then checks what WaitNextEvent
 * returns and which handlers ran on the way. Timers and handlers run inside those waits, so a test
 * acts first and waits afterwards. The queue outlives a test, so the fixture flushes it at the end
 * of each. The clipboard test does without the fixture and clears the clipboard itself.
 */
#include "platform/events/EventLoop.h"

#include <gmock/gmock.h>
#include <QApplication>
#include <QEnterEvent>

#include <sys/wait.h>
#include "platform/windows/WindowWidget.h"

#include <thread>

#include "platform/events/EventHandler.h"
#include "platform/events/TestDriver.h"
#include "platform/events/Timer.h"
#include "platform/windows/Application.h"
#include "platform/windows/Clipboard.h"
#include "platform/windows/Window.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class EventLoop : public testing::Test {
protected:
    // The timer test compares times for equality, which a clock running by itself would not allow.
    EventLoop() { UseTestClock(); }
    ~EventLoop() override { FlushEvents(EventMask::All()); }
};

TEST_F(EventLoop, TimersFireInWaitsButNotInDelaysNorInsideThemselves) {
    const Duration start = Now();
    std::vector<Duration> times;
    std::optional<Timer> timer;
    timer.emplace([&] {
        times.push_back(Now() - start);
        if (times.size() == 2) WaitNextEvent({}, 25min);
        // The timer is destroyed from within its own callback; the outer wait then runs out
        // without an event.
        if (times.size() == 4) timer.reset();
    });
    timer->Start(10min, 10min);
    Delay(15min);
    EXPECT_FALSE(WaitNextEvent({}, 2h));
    // The firing due at 10 waits out the Delay and comes at 15; the next is on schedule at 20. Its
    // nested wait lasts until 45, and the firings due at 30 and 40 come then as one.
    EXPECT_THAT(times, ElementsAre(15min, 20min, 45min, 50min));
}

TEST_F(EventLoop, AKeyGoesToItsWindowThenTheApplicationThenBecomesText) {
    Window window({0, 0, 100, 100}, "");
    window.SetVisible(true);
    std::string route;
    const auto note = [&](char mark) {
        return [&route, mark](const Event& event) {
            route += mark;
            return mark == 't' && event.text == u"é" ? kNoError : kEventNotHandled;
        };
    };
    const EventHandler text(window, {EventKind::kTextInput}, note('t'));
    const EventHandler own(window, {EventKind::kKeyDown}, note('w'));
    const EventHandler application({EventKind::kKeyDown}, note('a'));

    InjectText("éñ");
    // The text handler takes é but refuses ñ, so the wait returns the key-down of ñ, 0x96 in Mac
    // Roman.
    const auto event = WaitNextEvent({EventKind::kKeyDown}, {});
    EXPECT_EQ(route, "watwat");
    ASSERT_TRUE(event);
    EXPECT_EQ(event->character, 0x96);
}

TEST_F(EventLoop, TrackingSeesTheReleaseOfAWindowThatIsGone) {
    {
        Window window({0, 0, 100, 100}, "");
        window.SetVisible(true);
        InjectMouseDown({5, 5});
        EXPECT_TRUE(StillDown());
        InjectMouseUp({9, 9});
        InjectMouseDown({9, 9});
        // The button is down again by now, but the release queued before that press decides.
        EXPECT_FALSE(StillDown());
    }
    const auto event = TrackMouse();
    EXPECT_EQ(event->kind, EventKind::kMouseUp);
    EXPECT_EQ(event->window, nullptr);
    // Ends the second press, so that no button stays down for later tests.
    InjectMouseUp({9, 9});
}

// A window that closes above another kept the pointer's moves to itself; the one below learns where it is on entering.
TEST_F(EventLoop, APointerThatEntersAWindowWithoutMovingIsWhereItEntered) {
    Window window({40, 30, 240, 230}, "");
    window.SetVisible(true);
    InjectMouseMove({50, 50});
    FlushEvents(EventMask::All());

    // A window that first shows under the pointer goes by where the pointer was last seen.
    QEnterEvent shown(QPointF(10, 10), QPointF(50, 40), QPointF(50, 40));
    QApplication::sendEvent(window.Widget(), &shown);
    EXPECT_EQ(MousePosition(), (Point{50, 50}));
    FlushEvents(EventMask::All());

    // After a leave, the enter's own position counts: 40 + 120 and 30 + 90 give (160, 120).
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(window.Widget(), &leave);
    QEnterEvent enter(QPointF(120, 90), QPointF(160, 120), QPointF(160, 120));
    QApplication::sendEvent(window.Widget(), &enter);
    EXPECT_EQ(MousePosition(), (Point{160, 120}));
    const auto moved = WaitNextEvent({EventKind::kMouseMoved}, {});
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->where, (Point{160, 120}));
    EXPECT_TRUE(WaitNextEvent({EventKind::kMouseEntered}, {}));
}

TEST_F(EventLoop, AnotherThreadCanWakeTheLoop) {
    const std::jthread worker([] { CallOnMainThread([] { PostEvent({.kind = EventKind::kQuit}); }); });
    EXPECT_TRUE(WaitNextEvent({EventKind::kQuit}));
}

TEST_F(EventLoop, ASecondCopyHandsItsDocumentsOver) {
    int listening[2];
    ASSERT_EQ(pipe(listening), 0);
    char go = 0;
    const pid_t second = fork();
    // The child blocks until the parent has made its own check, so the parent is surely the first
    // copy. _exit skips the exit handlers inherited from the parent.
    if (second == 0) _exit(read(listening[0], &go, 1) == 1 && CheckSingleInstance({"/a b.crn", "/Zoë.cnp"}) ? 0 : 1);

    EXPECT_FALSE(CheckSingleInstance({}));
    ASSERT_EQ(write(listening[1], &go, 1), 1);
    int status = -1;
    waitpid(second, &status, 0);
    ASSERT_EQ(status, 0);
    EXPECT_THAT(WaitNextEvent({EventKind::kOpenDocuments})->documents, ElementsAre("/a b.crn", "/Zoë.cnp"));
}

TEST(Clipboard, HoldsEveryFormOfOneCopyUntilCleared) {
    Pixel pixel = 0x00102030;
    ClearClipboard();
    PutClipboardPicture({&pixel, 1, 1, 1});
    PutClipboardText(u"one\rtwo");
    PutClipboardFlavor("CNIF"_cc, Bytes{0, 0, 0, 1});
    EXPECT_EQ(GetClipboardText(), u"one\rtwo");
    EXPECT_EQ(GetClipboardFlavor("CNIF"_cc), (Bytes{0, 0, 0, 1}));
    // A PNG begins with the byte 0x89, so its letters start at 1.
    EXPECT_EQ(AsText(GetClipboardPicture().value()).substr(1, 3), "PNG");

    ClearClipboard();
    EXPECT_FALSE(HasClipboardText() || HasClipboardPicture() || HasClipboardFlavor("CNIF"_cc));
}

}  // namespace
}  // namespace platform
