/*
 * Each handler lets the base class act first and then arms or stops the timer. One start gives one
 * firing, so trackMouse has to arm it again for the polling to go on, and does so only while
 * isActive() holds.
 */
#include "Gravix/graphics/cursors/CMPumaCursorManager.h"

void CMPumaCursorManager::trackMouse(Point point) {
    CMCursorManager::trackMouse(point);
    setTimer(isActive());
}

void CMPumaCursorManager::removeHandlers() {
    // Stopped first, so that no poll is left pending once the handlers are gone.
    setTimer(false);
    CMCursorManager::removeHandlers();
}

void CMPumaCursorManager::onTargetMouseMoved(const platform::Event& event) {
    CMCursorManager::onTargetMouseMoved(event);
    setTimer(true);
}

void CMPumaCursorManager::onAppMouseMoved() {
    CMCursorManager::onAppMouseMoved();
    setTimer(true);
}

void CMPumaCursorManager::onMenuBeginTracking() {
    CMCursorManager::onMenuBeginTracking();
    setTimer(false);
}

void CMPumaCursorManager::onMenuEndTracking() {
    CMCursorManager::onMenuEndTracking();
    setTimer(true);
}

void CMPumaCursorManager::onAppActivated() {
    CMCursorManager::onAppActivated();
    setTimer(true);
}

void CMPumaCursorManager::onAppDeactivated() {
    CMCursorManager::onAppDeactivated();
    setTimer(false);
}
