// How a window passes keys and the pointer on to its menu, its controls and its hooks.

#include "Gravix/Sources/ZFX/controls/zfxControl.h"
#include "Gravix/Sources/ZFX/menus/zfxMenu.h"
#include "Gravix/Sources/ZFX/menus/zfxMenuItem.h"
#include "Gravix/Sources/ZFX/windows/zfxLayerManager.h"
#include "Gravix/Sources/ZFX/windows/zfxWindow.h"
#include "Gravix/graphics/cursors/CMCursorManager.h"
#include "platform/windows/Menu.h"

using platform::Event;

namespace {

void showArrow() {
    cursorSetSystemCursor(platform::StandardCursor::kArrow);
}

}  // namespace

Status zfxWindow::handleWindowEvent(const Event& event) {
    using enum platform::EventKind;
    switch (event.kind) {
        case kUpdate:
            update();
            return kNoError;
        case kMouseEntered:
            return mouseEntered(event);
        case kMouseExited:
            return mouseExited(event);
        case kMouseWheel:
            return mouseWheelMoved(event);
        default:
            return platform::kEventNotHandled;
    }
}

// Answers true when the key is used up; doKeyDown calls keyDown only after a false. The window's
// own menu is searched first, and a key it lacks is tried as a platform shortcut only if command
// is held.
bool zfxWindow::menuKey(const Event& event) {
    const zfxKeyStroke stroke = zfxKeyStroke::fromEvent(event);
    if (!mMenu) return false;
    std::uint16_t id = zfxMenu::kNoItem;
    if (const zfxMenuItem* item = mMenu->lookupKey(stroke).item())
        id = item->id;
    else if (stroke.modifiers & zfxKeyStroke::kCommand)
        id = zfxMenu::itemIdForSelection(platform::ChooseMenuShortcut(event));
    else
        return false;
    // The id is read as signed, so 0x8001 becomes -32767 and is no command to run. Such a key
    // still counts as used up if the platform calls it a menu shortcut.
    if (static_cast<std::int16_t>(id) < 0) return platform::IsMenuShortcut(event);
    // The filter goes first and can keep the command from running. A filtered key or a disabled
    // item still counts as used up, so keyDown does not see it.
    if (!filterMenuKey(stroke) && mMenu && mMenu->isEnabled(zfxMenu::itemKey(id))) menuCommand(id);
    return true;
}

bool zfxWindow::keyDown(const Event& event) {
    // Without a focused control the window's own keystroke overload decides. With one, the key
    // counts as handled whatever the control does with it.
    if (!mFocus) return keyDown(zfxKeyStroke::fromEvent(event));
    mFocus->keyDown(event);
    return true;
}

bool zfxWindow::keyUp(const Event& event) {
    if (!mFocus) return keyUp(zfxKeyStroke::fromEvent(event));
    mFocus->keyUp(event);
    return true;
}

zfxControl* zfxWindow::mouseControl(Point globalPoint) const {
    return mTracking ? mTracking : controlAt(globalPoint);
}

// Only kContent gets past the switch. doMouseDown passes kNone for a click that a modal window
// blocks, and that leaves through default before selectWindow can run.
void zfxWindow::dispatchMouseDown(const Event& event, platform::WindowPart part, bool doubleClick) {
    using enum platform::WindowPart;
    switch (part) {
        case kMenuBar:
            return clickMenuBar(event);
        case kDrag:
            return clickDrag(event);
        case kGrow:
            return clickGrow(event);
        case kGoAway:
            return clickGoAway(event);
        case kZoomIn:
        case kZoomOut:
            return clickZoom(event);
        case kContent:
            break;
        default:
            return;
    }
    zfxLayerManager::selectWindow(*this);
    // A window that holds the capture takes the click itself, even with a control under the
    // pointer.
    if (zfxControl* control = state().capture == this ? nullptr : mouseControl(event.where))
        mouseDownInControl(control, event, doubleClick);
    else
        mouseDownInContent(event, doubleClick);
}

void zfxWindow::mouseDownInContent(const Event& event, bool doubleClick) {
    // The first argument is true only when control is the sole modifier; control with shift gives
    // false.
    mouseDown(event.modifiers == platform::kControlKey, globalToLocal(event.where), doubleClick);
}

void zfxWindow::mouseMoved(const Event& event) {
    // The qualified call bypasses any override, so an inactive window gets just the base handling.
    if (!isActive())
        zfxWindow::mouseMovedOutside(event);
    else if (zfxControl* control = mouseControl(event.where))
        mouseMovedInControl(control, event);
    else
        mouseMovedOutside(event);
}

void zfxWindow::mouseMovedOutside(const Event& event) {
    const bool inside = containsPoint(event.where);
    setMouseInside(inside, event.where);
    if (inside)
        adjustCursor(false, globalToLocal(event.where));
    else
        showArrow();
}

void zfxWindow::setMouseInside(bool inside, Point globalPoint) {
    if (inside == mMouseInside) return;
    // The flag keeps the hook's answer, not the pointer's position. If mouseEnterExit answers
    // false on entry, the flag stays false and the hook is asked again at the next move inside.
    mMouseInside = mouseEnterExit(inside, globalToLocal(globalPoint));
    if (!mMouseInside) showArrow();
}

void zfxWindow::adjustCursor(bool /*flag*/, Point) {
    showArrow();
}

void zfxWindow::mouseUp(const Event& event) {
    // Capture counts only while the window is active. A control can get the release in an inactive
    // window, but the window's own mouseUp needs mActive.
    const bool captured = state().capture == this && mActive;
    if (zfxControl* control = captured ? nullptr : mouseControl(event.where))
        mouseUpInControl(control, event);
    else if (mActive)
        mouseUp(false, globalToLocal(event.where));
}

Status zfxWindow::mouseWheelMoved(const Event& event) {
    mouseWheel(event.wheelDelta, globalToLocal(event.where), event.wheelAxis);
    return kNoError;
}

void zfxWindow::mouseDownInControl(zfxControl* control, const Event& event, bool doubleClick) {
    if (control) control->mouseDown(event, doubleClick);
}

void zfxWindow::mouseMovedInControl(zfxControl* control, const Event& event) {
    if (control) control->mouseMoved(event);
}

void zfxWindow::mouseUpInControl(zfxControl* control, const Event& event) {
    if (control) control->mouseUp(event);
}
