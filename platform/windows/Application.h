#pragma once

// The program's connection to the desktop.

#include <functional>
#include <string>
#include <vector>

namespace platform {

// False when the environment names no display, and does not ask for off-screen drawing either.
bool HasDisplay();
// Connects to the desktop and dresses the toolkit in the program's colours, unless that has been done. Whatever needs
// the toolkit (windows, dialogs, fonts) calls this first. Without a display it draws off screen.
void StartApplication();
// Takes every window off the desktop. The Window objects can then be destroyed at any time, also after main().
void StopApplication();

// True while one of the program's windows or dialogs has the focus, and always when no window manager runs.
bool IsApplicationInFront();
// Calls `changed` each time the program comes to the front (true) or goes behind another program (false), as it
// happens, until the number it answers is given to StopWatchingFront.
int WatchFront(std::function<void(bool inFront)> changed);
void StopWatchingFront(int watch);

// True while a modal window of the program, or one of its menus, holds the input.
bool IsDialogOrMenuOpen();

// True when another copy runs for this user and has taken the documents. Otherwise this copy becomes the one that later
// starts hand over to: each comes as a kOpenDocuments event.
bool CheckSingleInstance(const std::vector<std::string>& documents);

void Beep();

}  // namespace platform
