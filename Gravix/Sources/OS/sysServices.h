#pragma once

// The services under the whole engine: the millisecond clock, idle tasks, and a few process-wide values.
// Main thread only, but for the clock.

#include <cstdint>
#include <functional>

#include "Gravix/BasicTypes.h"

namespace platform {
class Window;
}

inline constexpr Status kSysRequirementsNotMet = 10000;
inline constexpr Status kSysNoMainWindow = 10001;
inline constexpr Status kSysNotAnIdleTask = 10051;

using sysActivateCallback = void (*)(bool active);
// Tells spatial sound where the pointer is. Called on the render thread.
using sysPositionProvider = std::function<Point()>;

struct sysGlobals {
    sysActivateCallback activateCallback = nullptr;
    sysPositionProvider positionProvider;
    platform::Window* mainWindow = nullptr;
    Status lastError = kNoError;
    bool started = false;
    bool active = false;
};

sysGlobals& sysGetGlobals();

[[nodiscard]] Status sysStartup();
void sysShutdown();
[[nodiscard]] Status sysCheckRequirements();
std::uint16_t sysGetVersion();
std::uint32_t sysGetSystemVersion();

// Routines run in reverse order of registration when Main ends, before any static object is destroyed.
void sysAtExit(std::function<void()> routine);
void sysRunExitRoutines();

// Since sysStartup; wraps.
std::uint32_t sysGetMilliseconds();

// No idle task runs while the program is not active.
[[nodiscard]] Status sysSetActive(bool active);
sysActivateCallback sysSetActivateCallback(sysActivateCallback callback);
void sysSetMainWindow(platform::Window* window);
platform::Window* sysGetMainWindow();
[[nodiscard]] Status sysSetPositionProvider(sysPositionProvider provider);

struct sysIdleTask;
using sysIdleFunction = std::function<void(sysIdleTask*)>;

// Any other period is the milliseconds from one run to the next.
inline constexpr int kIdleEveryPass = 0;
inline constexpr int kIdleDueAtOnce = -1;

// The newest task runs first. A task may remove any task, itself included.
sysIdleTask* sysAddIdleTask(sysIdleFunction function, int period);
[[nodiscard]] Status sysRemoveIdleTask(sysIdleTask* task);
[[nodiscard]] Status sysScheduleIdleTask(sysIdleTask* task, int period);
// Does nothing when called from inside a task.
void sysRunIdleTasks(std::uint32_t now, bool runAll);
// While the program is active, idle tasks run every 5 ms as long as each pass finds work to do; after a pass in which
// nobody said so, every 50 ms, so that a quiet program sleeps. Whatever drew, handled a message or has something due
// within that while says so here, during the pass or from an event handler. A quiet pass after busy ones gives the
// memory that they freed back to the system, at most once a second.
void sysIdleKeepPace();
inline constexpr std::uint32_t kIdleQuietMilliseconds = 50;
// Keeps the pace when `due` comes within the quiet while from `now` (or has passed).
void sysIdleKeepPaceFor(std::uint32_t due, std::uint32_t now);
// For operations that keep control for long: runs every idle task, queues input and shows what has been drawn.
void sysIdle();
