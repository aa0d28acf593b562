#include "Gravix/graphics/cursors/CMJaguarCursorManager.h"

using enum platform::EventKind;

Rect CMJaguarCursorManager::targetRegion() const {
    return mTrackingEnabled ? mTrackingRegion : Rect{};
}

void CMJaguarCursorManager::targetChanged() {
    mTrackingRegion = CMCursorManager::targetRegion();
    refresh();
}

bool CMJaguarCursorManager::installHandlers() {
    mTrackingRegion = CMCursorManager::targetRegion();
    mTrackingEnabled = true;
    mTargetHandler.emplace(*getTargetWindow(), platform::EventMask{kMouseExited, kBoundsChanged},
                           [this](const platform::Event& event) {
                               onTargetEvent(event);
                               return platform::kEventNotHandled;
                           });
    return CMCursorManager::installHandlers();
}

void CMJaguarCursorManager::removeHandlers() {
    mTargetHandler.reset();
    CMCursorManager::removeHandlers();
}

void CMJaguarCursorManager::onEvent(const platform::Event& event) {
    if (event.kind == kAppActivated || event.kind == kAppDeactivated) mTrackingEnabled = event.kind == kAppActivated;
    CMCursorManager::onEvent(event);
}

void CMJaguarCursorManager::onTargetEvent(const platform::Event& event) {
    if (event.kind == kBoundsChanged)
        targetChanged();
    else if (isShown())
        leaveCustomCursor();
}
