/*
 * Runs idle tasks from a timer whose pace follows the work at hand, beside a millisecond clock and
 * some process-wide values. sysStartup sets the clock's zero and activates the program, which
 * starts the timer. Each tick goes through runIdleTimer to sysRunIdleTasks, after which the pace
 * is chosen for the ticks to come. The task list and timer state live in Services, the values open
 * to callers in sysGlobals.
 */
#include "Gravix/Sources/OS/sysServices.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

#include "platform/audio/Speaker.h"
#include "platform/base/Immortal.h"
#include "platform/events/EventLoop.h"
#include "platform/events/Timer.h"
#include "platform/system/Memory.h"
#include "platform/system/SystemVersion.h"
#include "platform/windows/Cursor.h"

struct sysIdleTask {
    sysIdleFunction function;
    int period = 0;
    std::uint32_t due = 0;
    // Cleared on removal, since a pass in progress may still hold the task in its copy of the
    // list.
    bool registered = true;
};

namespace {

constexpr std::uint16_t kServicesVersion = 0x0700;
constexpr std::uint32_t kOldestSystemVersion = 0x0700;
constexpr std::chrono::milliseconds kIdleInterval{5};
constexpr std::chrono::milliseconds kQuietIdleInterval{kIdleQuietMilliseconds};
// A quiet pass gives the free memory back at most this often: it took 0.06 ms in the median in play, but up to 2 ms
// on a loaded machine.
constexpr std::int32_t kReturnMemoryMilliseconds = 1000;

void runIdleTimer();

struct Services {
    // Shared with a pass in progress, so that a task can remove itself.
    std::vector<std::shared_ptr<sysIdleTask>> tasks;
    // Blocks a nested pass, as when a task calls sysIdle.
    bool runningTasks = false;
    platform::Timer idleTimer{runIdleTimer};
    // Set by sysIdleKeepPace, and taken and cleared by the next timer pass.
    bool keepPace = false;
    bool quiet = false;
    // Whether a busy pass came since the free memory was last given back, and when that was.
    bool memoryFreed = false;
    std::uint32_t memoryReturned = 0;
    std::vector<std::function<void()>> exitRoutines;
};

std::atomic<std::uint32_t> gStartTime = 0;

Services& services() {
    return platform::Immortal<Services>();
}

[[nodiscard]] Status report(Status status) {
    return sysGetGlobals().lastError = status;
}

std::uint32_t systemMilliseconds() {
    return static_cast<std::uint32_t>(std::chrono::floor<std::chrono::milliseconds>(platform::Now()).count());
}

auto findTask(const sysIdleTask* task) {
    return std::ranges::find(services().tasks, task, &std::shared_ptr<sysIdleTask>::get);
}

void setDue(sysIdleTask& task, std::uint32_t now) {
    task.due = now + static_cast<std::uint32_t>(std::max(task.period, 0));
}

// By difference, so that tasks go on when the clock wraps.
bool isDue(const sysIdleTask& task, std::uint32_t now) {
    // With `due` at 0xFFFFFFFA and `now` at 4 the difference is 10, so the task is due. This holds
    // while the two are less than 2^31 ms apart, about 24 days.
    return task.period == kIdleEveryPass || static_cast<std::int32_t>(now - task.due) >= 0;
}

void startIdleTimer(bool quiet) {
    services().quiet = quiet;
    const auto interval = quiet ? kQuietIdleInterval : kIdleInterval;
    services().idleTimer.Start(interval, interval);
}

// A task of its own period that falls due within the quiet while keeps the pace too.
bool periodicTaskDueSoon(std::uint32_t now) {
    return std::ranges::any_of(services().tasks, [&](const auto& task) {
        return task->registered && task->period != kIdleEveryPass &&
               static_cast<std::int32_t>(now + kIdleQuietMilliseconds - task->due) >= 0;
    });
}

void runIdleTimer() {
    Services& state = services();
    const std::uint32_t now = sysGetMilliseconds();
    sysRunIdleTasks(now, false);
    // A task may have made the program inactive, which stops the timer; going on could start it
    // again.
    if (!state.idleTimer.IsRunning()) return;
    // The exchange must come first: behind a true periodicTaskDueSoon it would be skipped, and the
    // old request would leak into the next pass.
    const bool quiet = !std::exchange(state.keepPace, false) && !periodicTaskDueSoon(now);
    if (!quiet) {
        state.memoryFreed = true;
    } else if (state.memoryFreed &&
               static_cast<std::int32_t>(now - state.memoryReturned) >= kReturnMemoryMilliseconds) {
        // At rest: what the busy passes freed, a stroke's or a fill's temporaries, goes back to the system.
        platform::ReturnFreeMemory();
        state.memoryFreed = false;
        state.memoryReturned = now;
    }
    if (quiet != state.quiet) startIdleTimer(quiet);
}

}  // namespace

sysGlobals& sysGetGlobals() {
    return platform::Immortal<sysGlobals>();
}

// The start time is set before activation, because the passes that activation starts read the
// clock. If the requirements fail, `started` stays false and sysShutdown does nothing.
Status sysStartup() {
    platform::SetSystemCursor(platform::StandardCursor::kArrow);
    if (const Status status = sysCheckRequirements()) return report(status);
    gStartTime = systemMilliseconds();
    sysGetGlobals().started = true;
    return sysSetActive(true);
}

void sysShutdown() {
    if (!sysGetGlobals().started) return;
    (void)sysSetActive(false);
    while (!services().tasks.empty()) (void)sysRemoveIdleTask(services().tasks.front().get());
}

Status sysCheckRequirements() {
    return sysGetSystemVersion() >= kOldestSystemVersion ? kNoError : kSysRequirementsNotMet;
}

std::uint16_t sysGetVersion() {
    return sysGetGlobals().started ? kServicesVersion : 0;
}

std::uint32_t sysGetSystemVersion() {
    return platform::SystemVersion();
}

void sysAtExit(std::function<void()> routine) {
    services().exitRoutines.push_back(std::move(routine));
}

void sysRunExitRoutines() {
    for (auto& routines = services().exitRoutines; !routines.empty();) {
        // The routine is off the list before it runs, so it may register another, which then runs
        // next.
        const auto routine = std::move(routines.back());
        routines.pop_back();
        routine();
    }
}

std::uint32_t sysGetMilliseconds() {
    // Unsigned subtraction survives the wrap: from 0xFFFFFFF0 to 0x10 gives 32.
    return systemMilliseconds() - gStartTime;
}

Status sysSetActive(bool active) {
    sysGlobals& globals = sysGetGlobals();
    if (active != globals.active) {
        globals.active = active;
        if (active) {
            // Must agree with the interval started below, as runIdleTimer restarts the timer only
            // when the pace differs from this flag.
            services().quiet = false;
            services().idleTimer.Start({}, kIdleInterval);
        } else {
            services().idleTimer.Stop();
        }
        if (globals.activateCallback) globals.activateCallback(active);
    }
    return report(kNoError);
}

sysActivateCallback sysSetActivateCallback(sysActivateCallback callback) {
    return std::exchange(sysGetGlobals().activateCallback, callback);
}

void sysSetMainWindow(platform::Window* window) {
    sysGetGlobals().mainWindow = window;
}

platform::Window* sysGetMainWindow() {
    platform::Window* const window = sysGetGlobals().mainWindow;
    (void)report(window ? kNoError : kSysNoMainWindow);
    return window;
}

Status sysSetPositionProvider(sysPositionProvider provider) {
    // The render thread calls the provider, so it is replaced under the output lock.
    const std::scoped_lock lock(platform::OutputLock());
    sysGetGlobals().positionProvider = std::move(provider);
    return report(kNoError);
}

// The returned pointer stays good while the list grows or shifts, as the list holds shared
// pointers; it ends with sysRemoveIdleTask.
sysIdleTask* sysAddIdleTask(sysIdleFunction function, int period) {
    auto& tasks = services().tasks;
    tasks.insert(tasks.begin(), std::make_shared<sysIdleTask>());
    sysIdleTask* const task = tasks.front().get();
    task->function = std::move(function);
    (void)sysScheduleIdleTask(task, period);
    return task;
}

Status sysRemoveIdleTask(sysIdleTask* task) {
    // The search compares addresses without reading through `task`, so null or an unknown pointer
    // yields kSysNotAnIdleTask.
    const auto found = findTask(task);
    if (found == services().tasks.end()) return report(kSysNotAnIdleTask);
    // Must precede the erase, which destroys the task unless a pass still holds it.
    task->registered = false;
    services().tasks.erase(found);
    return report(kNoError);
}

Status sysScheduleIdleTask(sysIdleTask* task, int period) {
    if (findTask(task) == services().tasks.end()) return report(kSysNotAnIdleTask);
    task->period = period;
    setDue(*task, sysGetMilliseconds());
    return report(kNoError);
}

void sysRunIdleTasks(std::uint32_t now, bool runAll) {
    // The active test comes first so that an early return cannot leave runningTasks set with
    // nothing to clear it.
    if (!sysGetGlobals().active || std::exchange(services().runningTasks, true)) return;
    const ScopeExit finished([] { services().runningTasks = false; });
    // The copy keeps removed tasks alive and the loop valid while tasks change the list. A task
    // added meanwhile waits for the next pass.
    for (const auto& task : std::vector(services().tasks)) {
        if (!task->registered || !(runAll || isDue(*task, now))) continue;
        task->function(task.get());
        // Uses the period as the call left it, so a task that rescheduled itself gets its new one,
        // counted from `now`.
        setDue(*task, now);
    }
}

void sysIdleKeepPace() {
    Services& state = services();
    state.keepPace = true;
    // In the quiet pace the next pass could be 50 ms off, so the timer is restarted at once.
    if (state.quiet && state.idleTimer.IsRunning()) startIdleTimer(false);
}

void sysIdleKeepPaceFor(std::uint32_t due, std::uint32_t now) {
    if (static_cast<std::int32_t>(now + kIdleQuietMilliseconds - due) >= 0) sysIdleKeepPace();
}

void sysIdle() {
    // Called from inside a task, this line does nothing, but events are still polled.
    sysRunIdleTasks(sysGetMilliseconds(), true);
    platform::PollEvents();
}
