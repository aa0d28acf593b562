/*
 * Each look at the pointer first hides a system cursor that has come back, then lets the base
 * class track the pointer, and arms the one-shot timer again only while the custom cursor shows.
 */
#include "Gravix/graphics/cursors/CMPantherCursorManager.h"

#include "Gravix/additions/CAWeakBinding.h"

void CMPantherCursorManager::trackMouse(Point point) {
    if (isShown() && mIsSystemCursorVisible()) hideSystemCursor();
    CMJaguarCursorManager::trackMouse(point);
    setTimer(isShown());
}

bool CMPantherCursorManager::installHandlers() {
    return CAWeakRegisterAndBind("CoreGraphics", "_CGCursorIsVisible", nullptr, &mIsSystemCursorVisible) == kNoError &&
           CMJaguarCursorManager::installHandlers();
}

void CMPantherCursorManager::leaveCustomCursor() {
    setTimer(false);
    CMJaguarCursorManager::leaveCustomCursor();
}
