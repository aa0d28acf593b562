/*
 * Holds the one event queue and puts the blocking waits through a common cycle: test a condition,
 * run queued calls and due timers, test again, present, then rest in the toolkit until something
 * arrives or a time comes. The public waits differ in the condition, deadline and reason they hand
 * to Wait. Rest is also where the test hook runs and where the test clock is moved in place of
 * sleeping. Apart from the queued calls, which have a mutex, the state is used without a lock and
 * belongs to the main thread.
 */
#include "platform/events/EventLoop.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include "platform/base/Immortal.h"
#include "platform/events/EventHandler.h"
#include "platform/events/Input.h"
#include "platform/events/TestDriver.h"
#include "platform/events/Timer.h"
#include "platform/windows/Desktop.h"
#include "platform/windows/Window.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using RealClock = std::chrono::steady_clock;

// WaitUntil's condition can change without an event to announce it.
constexpr Duration kConditionInterval = 50ms;
// Both the longest sleep in the toolkit when a test waits without an end, and the distance one
// poll moves the test clock.
constexpr Duration kTestPollStep = 1ms;

// postCount only grows, so two readings that differ prove that something was posted in between,
// even if the queue has been drained since. callsMutex guards `calls` and nothing else.
struct Loop {
    std::deque<Event> queue;
    std::size_t postCount = 0;
    bool updatesPosted = false;
    RealClock::time_point lastPresent;
    std::function<void(WaitReason)> waitHook;

    std::mutex callsMutex;
    std::deque<std::function<void()>> calls;
};

Loop& TheLoop() {
    return Immortal<Loop>();
}

// kForever passes through unchanged, because Rest compares with it to recognise a wait without an
// end.
Duration DeadlineAfter(Duration timeout) {
    return timeout == kForever ? kForever : Now() + timeout;
}

std::optional<Event> TakeEvent(EventMask kinds) {
    auto& queue = TheLoop().queue;
    const auto found = std::ranges::find_if(queue, [&](const Event& event) { return kinds.Has(event.kind); });
    if (found == queue.end()) return std::nullopt;
    Event event = std::move(*found);
    queue.erase(found);
    return event;
}

// Once between two visits to the toolkit, so that a window that never becomes valid cannot lock input out.
void PostUpdates() {
    if (TheLoop().updatesPosted) return;
    for (Window* window : Window::All()) {
        if (!window->IsVisible() || window->InvalidBounds().IsEmpty()) continue;
        PostEvent(MakeEvent(EventKind::kUpdate, window));
        // Set only when an update was really posted, so a scan that finds nothing is repeated at
        // the next call. Pump clears it.
        TheLoop().updatesPosted = true;
    }
}

// A key press with text that no handler took is offered a second time as kTextInput. That copy
// never enters the queue; if it is refused too, the caller goes on with the original press.
bool OfferToHandlers(const Event& event) {
    if (EventHandler::Send(event) != kEventNotHandled) return true;
    const bool isKeyPress = event.kind == EventKind::kKeyDown || event.kind == EventKind::kAutoKey;
    if (!isKeyPress || event.text.empty()) return false;
    Event typed = event;
    typed.kind = EventKind::kTextInput;
    return EventHandler::Send(typed) != kEventNotHandled;
}

std::optional<Event> TakeUnhandledEvent(EventMask kinds) {
    for (;;) {
        // Updates are posted only when nothing else of the wanted kinds is queued, so drawing
        // comes after the input already waiting.
        if (kinds.Has(EventKind::kUpdate) && !IsEventPending(kinds)) PostUpdates();
        std::optional<Event> event = TakeEvent(kinds);
        if (!event) return event;
        if (OfferToHandlers(*event)) continue;
        // A handler may have closed the window.
        if (std::ranges::count(Window::All(), event->window) == 0) event->window = nullptr;
        return event;
    }
}

void RunCallsAndTimers() {
    Loop& loop = TheLoop();
    std::unique_lock lock(loop.callsMutex);
    // Calls that these calls add wait for the next round.
    for (std::size_t left = loop.calls.size(); left > 0 && !loop.calls.empty(); --left) {
        const auto call = std::move(loop.calls.front());
        loop.calls.pop_front();
        // The lock is released while the call runs, since the call may use CallOnMainThread, which
        // takes the same mutex. A nested wait may also empty the queue meanwhile, hence the second
        // loop condition. With three calls queued and the first adding a fourth, this round runs
        // three.
        lock.unlock();
        call();
        lock.lock();
    }
    lock.unlock();
    Timer::FireDue();
}

void Present() {
    desktop::Present();
    TheLoop().lastPresent = RealClock::now();
}

void Pump(Duration timeout) {
    // Lets windows that are still invalid ask for another update after this visit.
    TheLoop().updatesPosted = false;
    desktop::Pump(timeout);
}

// Sleeps until `wake`, or until something arrives.
void Rest(WaitReason reason, Duration wake) {
    Loop& loop = TheLoop();
    const std::size_t postedBefore = loop.postCount;
    // The hook is copied before it is called, so it may replace itself through SetWaitHook.
    if (const auto hook = loop.waitHook) hook(reason);

    // The hook produced events, so the toolkit is visited without sleeping and the test clock
    // stays put.
    if (loop.postCount != postedBefore) {
        Pump({});
    } else if (!IsTestClockInUse()) {
        Pump(wake == kForever ? kForever : wake - Now());
    } else if (wake == kForever) {
        Pump(kTestPollStep);
    } else {
        // Input still in the toolkit goes before the jump in time. If none came, a wake time of
        // 130 ms at 100 ms moves the clock by 30 ms; a wake time already past moves it by nothing.
        Pump({});
        if (loop.postCount == postedBefore) AdvanceTestClock(std::max(wake - Now(), Duration::zero()));
    }
}

// The deadline counts only after one rest, so a timeout of zero still visits the toolkit once and
// tests the condition again before giving up. kDelay leaves out queued calls as well as timers.
void Wait(WaitReason reason, Duration deadline, const std::function<bool()>& done) {
    const bool withTimers = reason != WaitReason::kDelay;
    for (bool rested = false; !done(); rested = true) {
        if (withTimers) {
            RunCallsAndTimers();
            // A call or timer may just have met the condition, and resting now would delay the
            // answer.
            if (done()) return;
        }
        if (rested && Now() >= deadline) return;
        Present();

        // The rest ends at the earliest time that matters. In a dialog at 100 ms with a timer due
        // at 180 ms, the condition interval wins and wake is 150 ms.
        Duration wake = withTimers ? std::min(deadline, Timer::NextDue()) : deadline;
        if (reason == WaitReason::kDialog) wake = std::min(wake, Now() + kConditionInterval);
        Rest(reason, wake);
    }
}

}  // namespace

std::optional<Event> WaitNextEvent(EventMask kinds, Duration timeout) {
    std::optional<Event> event;
    // The condition does the taking: the test that succeeds leaves its event in `event`, which
    // stays empty when the time runs out.
    Wait(WaitReason::kEvents, DeadlineAfter(timeout), [&] { return (event = TakeUnhandledEvent(kinds)).has_value(); });
    return event;
}

std::optional<Event> TrackMouse(Duration timeout) {
    std::optional<Event> event;
    Wait(WaitReason::kTracking, DeadlineAfter(timeout), [&] {
        event = TakeEvent({EventKind::kMouseDragged, EventKind::kMouseUp});
        // The queue is searched before the device is asked, so drags queued ahead of a release
        // still come first. The made-up release ends a tracking loop whose real one is no longer
        // queued.
        if (!event && !input::IsButtonDown()) event = MakeEvent(EventKind::kMouseUp);
        return event.has_value();
    });
    return event;
}

void WaitUntil(const std::function<bool()>& done) {
    Wait(WaitReason::kDialog, kForever, done);
}

void Delay(Duration duration) {
    Wait(WaitReason::kDelay, DeadlineAfter(duration), [] { return false; });
}

void PollEvents() {
    // A tight polling loop presents at most once per frame time, by the real clock even in tests.
    if (RealClock::now() - TheLoop().lastPresent >= desktop::kFrameTime) Present();
    Rest(WaitReason::kPolling, IsTestClockInUse() ? Now() + kTestPollStep : Now());
}

void PostEvent(Event event) {
    TheLoop().queue.push_back(std::move(event));
    ++TheLoop().postCount;
    desktop::WakeUp();
}

bool IsEventPending(EventMask kinds) {
    return std::ranges::any_of(TheLoop().queue, [&](const Event& event) { return kinds.Has(event.kind); });
}

void FlushEvents(EventMask kinds) {
    // What the user did while the program was busy is still with the toolkit.
    Pump({});
    std::erase_if(TheLoop().queue, [&](const Event& event) { return kinds.Has(event.kind); });
}

void RunWhatIsDue() {
    Pump({});
    RunCallsAndTimers();
}

void CallOnMainThread(std::function<void()> function) {
    {
        const std::scoped_lock lock(TheLoop().callsMutex);
        TheLoop().calls.push_back(std::move(function));
    }
    desktop::WakeUp();
}

bool IsKeyDown(Key key) {
    Pump({});
    return input::IsKeyDown(key);
}

bool IsButtonDown() {
    PollEvents();
    return input::IsButtonDown();
}

bool StillDown() {
    // IsButtonDown has to come first because it polls, which brings new input into the queue.
    // After a quick release and second press the button is down again, but the queued kMouseUp
    // still makes this false.
    return IsButtonDown() && !IsEventPending({EventKind::kMouseUp});
}

void SetWaitHook(std::function<void(WaitReason)> hook) {
    TheLoop().waitHook = std::move(hook);
}

void desktop::ThinOutMovements() {
    constexpr std::size_t kMaxQueuedDrags = 8;
    auto& queue = TheLoop().queue;
    if (queue.empty()) return;
    // The size test also keeps `end() - kMaxQueuedDrags` within the queue. With nine drags queued
    // the last is dropped and eight stay; a press or release at the back is never dropped.
    const bool isDragBacklog = queue.size() > kMaxQueuedDrags &&
                               std::all_of(queue.end() - kMaxQueuedDrags, queue.end(),
                                           [](const Event& event) { return event.kind == EventKind::kMouseDragged; });
    if (isDragBacklog || queue.back().kind == EventKind::kMouseMoved) queue.pop_back();
}

void desktop::DropEventsOf(const Window* window) {
    // A release still has to end whatever its press began.
    auto& queue = TheLoop().queue;
    for (Event& event : queue)
        if (event.window == window && event.kind == EventKind::kMouseUp) event.window = nullptr;
    std::erase_if(queue, [&](const Event& event) { return event.window == window; });
    // Later drags and the release take their window from the device state, so the pointer must be
    // cleared there as well as in the queue.
    input::ForgetWindow(window);
}

void desktop::SetInFront(bool inFront) {
    const EventKind opposite = inFront ? EventKind::kAppDeactivated : EventKind::kAppActivated;
    // A round trip that the program has not yet heard of need not disturb it.
    if (!TakeEvent({opposite})) PostEvent(MakeEvent(inFront ? EventKind::kAppActivated : EventKind::kAppDeactivated));
}

}  // namespace platform
