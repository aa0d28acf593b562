#pragma once

// Inside the layer: what the event loop, the windows and the menus need of each other.

#include <chrono>

#include "platform/system/Clock.h"

namespace platform {

class Window;

namespace desktop {

inline constexpr std::chrono::milliseconds kFrameTime{16};

// Lets the toolkit handle what has arrived, after waiting at most `timeout` of real time for something.
void Pump(Duration timeout);
// Ends that wait. Any thread may call this.
void WakeUp();

// Brings the screen up to date: windows, menu bar and cursor.
void Present();
void PresentMenuBar();
void PresentCursor();

bool IsOffScreen();
void SetInFront(bool inFront);
// Makes room for a movement of the pointer when the program is behind with them.
void ThinOutMovements();
void DropEventsOf(const Window* window);

}  // namespace desktop
}  // namespace platform
