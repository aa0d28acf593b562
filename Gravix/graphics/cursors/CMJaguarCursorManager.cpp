/*
 * Tests the pointer against a stored copy of the target's region, taken when the target changes or
 * handlers are installed. While the application is inactive the region reads as empty, so no mouse
 * move can bring the custom cursor up.
 */
#include "Gravix/graphics/cursors/CMJaguarCursorManager.h"

using enum platform::EventKind;

Rect CMJaguarCursorManager::targetRegion() const {
    return mTrackingEnabled ? mTrackingRegion : Rect{};
}

void CMJaguarCursorManager::targetChanged() {
    createTrackingRegion();
    refresh();
}

bool CMJaguarCursorManager::installHandlers() {
    // Takes a fresh region, since the window may have moved while nothing watched it. The target
    // must not be null; the base class checks that before calling.
    createTrackingRegion();
    mTrackingEnabled = true;
    mTargetHandler.emplace(*getTargetWindow(), platform::EventMask{kMouseExited, kBoundsChanged},
                           [this](const platform::Event& event) {
                               event.kind == kBoundsChanged ? onTargetBoundsChanged() : onMouseExited();
                               return platform::kEventNotHandled;
                           });
    return CMCursorManager::installHandlers();
}

void CMJaguarCursorManager::removeHandlers() {
    mTargetHandler.reset();
    CMCursorManager::removeHandlers();
}

void CMJaguarCursorManager::onAppActivated() {
    // Set before the base call, whose refresh reads targetRegion and would otherwise find it
    // empty.
    mTrackingEnabled = true;
    CMCursorManager::onAppActivated();
}

void CMJaguarCursorManager::onAppDeactivated() {
    mTrackingEnabled = false;
    CMCursorManager::onAppDeactivated();
}

void CMJaguarCursorManager::createTrackingRegion() {
    mTrackingRegion = CMCursorManager::targetRegion();
}

void CMJaguarCursorManager::onMouseExited() {
    if (isShown()) leaveCustomCursor();
}
