#pragma once

// Keeps modal windows above floating ones above the rest, and each window's children just above it.

#include <memory>
#include <string>

#include "Gravix/BasicTypes.h"

namespace platform {
class Window;
struct WindowStyle;
}  // namespace platform

class zfxWindow;

namespace zfxLayerManager {

std::unique_ptr<platform::Window> createCustomWindow(const zfxWindow& window, const Rect& bounds, std::string title,
                                                     const platform::WindowStyle& style);
void showWindow(zfxWindow& window);
void hideWindow(zfxWindow& window);
void selectWindow(zfxWindow& window);
void dragWindow(zfxWindow& window);

// The window that gets the keys.
zfxWindow* activeWindow();
bool isActiveWindow(const zfxWindow* window);
// Of the active windows of that layer.
zfxWindow* frontModalWindow();
zfxWindow* backModalWindow();
zfxWindow* backFloatingWindow();

void suspendAll();
void resumeAll();

// In front when `behind` is null.
void placeWindow(zfxWindow& window, zfxWindow* behind);
// Orders all that belongs above `root`, and returns the window that it should go behind.
zfxWindow* placeFamily(zfxWindow& root);

}  // namespace zfxLayerManager
