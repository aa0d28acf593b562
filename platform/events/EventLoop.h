#pragma once

// The event queue and every way of waiting. Each wait first shows what has been drawn. Main thread only, but for
// CallOnMainThread and MousePosition.

#include <functional>
#include <optional>

#include "platform/events/Event.h"
#include "platform/system/Clock.h"

namespace platform {

inline constexpr std::uint32_t kDoubleClickTicks = 30;
inline constexpr std::uint32_t kCaretBlinkTicks = 32;

// The next event of these kinds that no handler took; nothing when the time runs out. Timers fire meanwhile.
std::optional<Event> WaitNextEvent(EventMask kinds = EventMask::All(), Duration timeout = kForever);

// For tracking loops: the next movement or release of the pointer, which handlers do not see. It gives kMouseUp at once
// when the button is already up, and nothing when the time runs out. Timers fire meanwhile.
std::optional<Event> TrackMouse(Duration timeout = kForever);

// Runs timers until `done` says so. This is how a native dialog is run: show it as modal, then wait here. Unlike a
// loop of the toolkit's own, this lets exceptions through and tests in.
void WaitUntil(const std::function<bool()>& done);

// Holds the caller up. Input is queued meanwhile; no timer fires.
void Delay(Duration duration);

// For long operations and polling loops: queues input and shows what has been drawn, without waiting.
void PollEvents();

// Adds an event at the back of the queue, as it is.
void PostEvent(Event event);
// An event of this kind with the present time, pointer position and modifiers.
Event MakeEvent(EventKind kind, Window* window = nullptr);
bool IsEventPending(EventMask kinds);
void FlushEvents(EventMask kinds);

// Runs the function where timers fire. Any thread may call this.
void CallOnMainThread(std::function<void()> function);

// The state of the devices, which may be ahead of the queue.
Point MousePosition();
Modifiers CurrentModifiers();
bool IsKeyDown(Key key);
// These two poll first, so they may be called in a loop.
bool IsButtonDown();
// The button is down and has not been released since the press last handed out.
bool StillDown();

}  // namespace platform
