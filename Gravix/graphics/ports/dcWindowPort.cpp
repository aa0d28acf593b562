/*
 * Ties a port to a window: drawing goes into the window's pixels, and each drawn part is marked
 * dirty there.
 */
#include "Gravix/graphics/ports/dcWindowPort.h"

#include <utility>

#include "platform/windows/Screen.h"
#include "platform/windows/Window.h"

dcWindowPort::dcWindowPort(const Rect& rect, platform::Window& window)
    : dcPort(rect, platform::kScreenDepth), mWindow(window) {}

dcPixelMap dcWindowPort::getPixMap() {
    return dcPixelMap::of(mWindow.Pixels());
}

Point dcWindowPort::globalOrigin() const {
    return mWindow.Bounds().TopLeft();
}

void dcWindowPort::pixelsChanged(const Rect& deviceArea) {
    mWindow.MarkDirty(deviceArea);
}

Status dcWindowPort::beginUpdate() {
    // A repeated begin does not validate again, and a single endUpdate() ends them all; a further
    // one answers kDcNoUpdate.
    if (!std::exchange(mUpdating, true)) mWindow.Validate(coordinates().deviceRect);
    return kNoError;
}

Status dcWindowPort::endUpdate() {
    return std::exchange(mUpdating, false) ? kNoError : kDcNoUpdate;
}
