#include "Gravix/graphics/cursors/CMPumaCursorManager.h"

void CMPumaCursorManager::trackMouse(Point point) {
    CMCursorManager::trackMouse(point);
    setTimer(isActive());
}

void CMPumaCursorManager::removeHandlers() {
    setTimer(false);
    CMCursorManager::removeHandlers();
}

void CMPumaCursorManager::onEvent(const platform::Event& event) {
    using enum platform::EventKind;
    CMCursorManager::onEvent(event);
    setTimer(event.kind != kMenuBeginTracking && event.kind != kAppDeactivated);
}
