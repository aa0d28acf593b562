#pragma once

#include "Gravix/BasicTypes.h"
#include "platform/windows/Window.h"

// Keeps the drawing of a window's controls inside a rectangle for a while.
class [[nodiscard]] zfxRegion {
public:
    zfxRegion(platform::Window& window, const Rect& rect) : mWindow(window), mSaved(window.SetControlClip(rect)) {}
    zfxRegion(const zfxRegion&) = delete;
    zfxRegion& operator=(const zfxRegion&) = delete;
    ~zfxRegion() { mWindow.SetControlClip(mSaved); }

private:
    platform::Window& mWindow;
    std::optional<Rect> mSaved;
};
