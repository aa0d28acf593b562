/*
 * Decides at each moment whether the overlay, the system's cursor or neither is visible. Events
 * and direct calls lead to trackMouse, which compares the pointer's place with mShown and enters
 * or leaves the custom cursor on a change. Whatever changes mShown or the hide level then calls
 * present, the one place that turns this state into what is seen. The cursor functions at the end
 * forward to a single manager, chosen by system version, and allow for there being none.
 */
#include "Gravix/graphics/cursors/CMCursorManager.h"

#include "Gravix/Sources/OS/sysServices.h"
#include "Gravix/graphics/cursors/CMPantherCursorManager.h"
#include "Gravix/graphics/cursors/CMPumaCursorManager.h"
#include "platform/base/Immortal.h"
#include "platform/events/EventLoop.h"
#include "platform/windows/Window.h"

using enum platform::EventKind;

void CMCursorManager::setTargetWindow(platform::Window* window, CursorRegion region) {
    if (window == mTarget) return setTargetRegion(region);
    const bool wasActive = mActive;
    // The old handlers go while mTarget still names the old window. This also clears mActive, so
    // after a null window a later target stays inactive until setCustomCursor is called again.
    if (wasActive) removeHandlers();
    mTarget = window;
    mRegion = region;
    // Comes after both fields are set, because an override may work out its region from them.
    targetChanged();
    if (wasActive && window && installHandlers()) refresh();
}

void CMCursorManager::setTargetRegion(CursorRegion region) {
    if (region == mRegion) return;
    mRegion = region;
    targetChanged();
    if (mActive) refresh();
}

bool CMCursorManager::setCustomCursor(platform::CursorImage image) {
    mImage = std::move(image);
    if (!mTarget || mImage.size.IsEmpty() || (!mActive && !installHandlers())) return false;
    // If the custom cursor is already up, refresh sees no change, so this call is what shows the
    // new image. The refresh covers a pointer that was inside the region before the manager became
    // active.
    present();
    refresh();
    return true;
}

void CMCursorManager::setSystemCursor(platform::Cursor cursor) {
    // The new shape is set first, so that it is the one that appears when removeHandlers brings
    // the system's cursor back.
    platform::SetSystemCursor(std::move(cursor));
    if (mActive) removeHandlers();
}

void CMCursorManager::hideCursor() {
    // The cursor is visible from level 0 up, so two hides need two shows. Calls have to pair: a
    // surplus show leaves level 1, and the next hide then reaches 0 and hides nothing.
    --mVisibleLevel;
    present();
}

void CMCursorManager::showCursor() {
    ++mVisibleLevel;
    present();
}

void CMCursorManager::trackMouse(Point point) {
    // Acts on a crossing of the region's edge and ignores moves that stay on one side.
    if (!mActive || targetRegion().Contains(point) == mShown) return;
    if (mShown)
        leaveCustomCursor();
    else
        enterCustomCursor();
}

Rect CMCursorManager::targetRegion() const {
    if (!mTarget) return {};
    return mRegion == CursorRegion::kStructure ? mTarget->FrameBounds() : mTarget->Bounds();
}

void CMCursorManager::refresh() {
    trackMouse(platform::MousePosition());
}

bool CMCursorManager::installHandlers() {
    constexpr platform::EventMask kKinds{kMouseMoved,      kMouseDragged, kMenuBeginTracking,
                                         kMenuEndTracking, kAppActivated, kAppDeactivated};
    mHandler.emplace(kKinds, [this](const platform::Event& event) {
        onEvent(event);
        // The manager just watches; the events go on to their usual receivers.
        return platform::kEventNotHandled;
    });
    // Assigns and returns true. trackMouse ignores an inactive manager, so a refresh has an effect
    // only after this.
    return mActive = true;
}

void CMCursorManager::removeHandlers() {
    mHandler.reset();
    // Once inactive, trackMouse returns at once and would not take the overlay down, so it is
    // dropped here.
    if (mShown) leaveCustomCursor();
    mActive = false;
}

void CMCursorManager::enterCustomCursor() {
    mShown = true;
    present();
}

void CMCursorManager::leaveCustomCursor() {
    mShown = false;
    present();
}

void CMCursorManager::onAppMouseMoved() {
    if (mShown) leaveCustomCursor();
}

void CMCursorManager::onMenuBeginTracking() {
    if (mShown) leaveCustomCursor();
}

void CMCursorManager::onAppDeactivated() {
    if (mShown) leaveCustomCursor();
}

void CMCursorManager::onEvent(const platform::Event& event) {
    switch (event.kind) {
        case kMouseMoved:
        case kMouseDragged:
            // Another window can lie over the target's region, so a move counts for the target
            // only if the event belongs to it. A move elsewhere drops the custom cursor wherever
            // the point is.
            return event.window == mTarget ? onTargetMouseMoved(event) : onAppMouseMoved();
        case kMenuBeginTracking:
            return onMenuBeginTracking();
        case kMenuEndTracking:
            return onMenuEndTracking();
        case kAppActivated:
            return onAppActivated();
        case kAppDeactivated:
            return onAppDeactivated();
        default:
            return;
    }
}

// Hiding leaves mShown alone, so tracking goes on while nothing is visible and showCursor brings
// back whichever cursor is due by then.
void CMCursorManager::present() {
    if (isWanted() && mShown) {
        hideSystemCursor();
        showOverlay();
        return;
    }
    if (isWanted())
        showSystemCursor();
    else
        hideSystemCursor();
    hideOverlay();
}

void CMCursorManager::showOverlay() {
    platform::SetCursorOverlay(mImage);
}

void CMCursorManager::hideOverlay() {
    platform::SetCursorOverlay(std::nullopt);
}

void CMCursorManager::showSystemCursor() {
    platform::SetSystemCursorVisible(true);
}

void CMCursorManager::hideSystemCursor() {
    platform::SetSystemCursorVisible(false);
}

std::unique_ptr<CMCursorManager> cursorCreateManager() {
    const std::uint32_t version = sysGetSystemVersion();
    // Each test is a lower bound, so the order from newest to oldest picks the closest match.
    if (version >= CMPantherCursorManager::kFirstSystemVersion) return std::make_unique<CMPantherCursorManager>();
    if (version >= CMJaguarCursorManager::kFirstSystemVersion) return std::make_unique<CMJaguarCursorManager>();
    if (version >= CMPumaCursorManager::kFirstSystemVersion) return std::make_unique<CMPumaCursorManager>();
    return nullptr;
}

CMCursorManager* cursorGetManager() {
    auto& manager = platform::Immortal<std::unique_ptr<CMCursorManager>>();
    // When no manager suits the system the pointer stays null, and the next call looks again.
    if (!manager) manager = cursorCreateManager();
    return manager.get();
}

bool cursorSetTargetWindow(platform::Window* window, CursorRegion region) {
    CMCursorManager* const manager = cursorGetManager();
    if (manager) manager->setTargetWindow(window, region);
    // A null window answers false, although the manager has dropped its target as asked.
    return manager && window;
}

bool cursorSetCustomImage(platform::CursorImage image) {
    CMCursorManager* const manager = cursorGetManager();
    return manager && manager->setCustomCursor(std::move(image));
}

bool cursorSetColorCursor(platform::CursorImage image) {
    // The image becomes the system's cursor, which ends a custom one.
    return cursorSetSystemCursor(std::move(image));
}

bool cursorSetSystemCursor(platform::Cursor cursor) {
    CMCursorManager* const manager = cursorGetManager();
    if (manager) manager->setSystemCursor(std::move(cursor));
    return manager != nullptr;
}

bool cursorIsCustomActive() {
    const CMCursorManager* const manager = cursorGetManager();
    return manager && manager->isActive();
}

void cursorHide() {
    if (CMCursorManager* manager = cursorGetManager()) manager->hideCursor();
}

void cursorShow() {
    if (CMCursorManager* manager = cursorGetManager()) manager->showCursor();
}

void cursorTrackMouse() {
    if (CMCursorManager* manager = cursorGetManager()) manager->trackMouse(platform::MousePosition());
}

void cursorForgetWindow(const platform::Window* window) {
    CMCursorManager* const manager = cursorGetManager();
    // The manager holds a plain pointer to its target. Clearing it also removes the handlers, so
    // this has to run while the window still exists.
    if (manager && manager->getTargetWindow() == window) manager->setTargetWindow(nullptr, CursorRegion::kContent);
}
