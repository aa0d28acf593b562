// The loop's step, and the way each event takes to its window.

#include <cstdlib>

#include "Gravix/Sources/OS/sysServices.h"
#include "Gravix/Sources/ZFX/menus/zfxMenu.h"
#include "Gravix/Sources/ZFX/windows/zfxLayerManager.h"
#include "Gravix/Sources/ZFX/windows/zfxModalDialog.h"
#include "Gravix/Sources/ZFX/zfxApplication.h"
#include "Gravix/graphics/cursors/CMCursorManager.h"
#include "Gravix/graphics/cursors/dcCursor.h"
#include "platform/events/EventLoop.h"
#include "platform/windows/Application.h"
#include "platform/windows/Menu.h"
#include "platform/windows/Window.h"

using enum platform::EventKind;
using platform::Event;
using platform::kEventNotHandled;
using platform::WindowPart;

namespace {

constexpr int kDoubleClickSlop = 3;
constexpr platform::EventMask kMovements{kMouseMoved, kMouseDragged};

// What isDoubleClick remembers between calls. doMouseDown and doMouseUp both feed it, so a press
// or release that skips them would spoil the next answer.
struct ClickMemory {
    bool lastWasRelease = false;
    std::uint32_t lastUpTime = 0;
    Point lastDownPoint;
};

ClickMemory gClicks;
Point gLastMousePosition;

zfxWindow* frontEngineWindow() {
    return zfxWindow::findByWindowRef(platform::Window::Front());
}

void doMouseMoved(const Event& event) {
    // The front test comes first, so moves made while in the back are not remembered. The position
    // test drops the extra moves that step makes when the pointer has stayed where it was.
    if (!zfxApplication::isInFront() || std::exchange(gLastMousePosition, event.where) == event.where) return;

    zfxWindowState& windows = zfxWindow::state();
    zfxWindow* const under = zfxWindow::findByWindowRef(zfxApplication::findWindow(event.where).window);
    // A window that captures the mouse gets the moves even when the pointer is over another window
    // or none.
    zfxWindow* const target = windows.capture ? windows.capture : under;
    // The record already names the new target when the old window is told that the pointer has
    // left.
    if (zfxWindow* previous = std::exchange(windows.mouseOver, target); previous && previous != target)
        previous->setMouseInside(false, event.where);
    if (windows.mouseOver)
        windows.mouseOver->mouseMoved(event);
    else
        cursorSetSystemCursor(platform::StandardCursor::kArrow);
}

void clickMenuBar(const Event& event) {
    const zfxWindow* const front = frontEngineWindow();
    // While a modal dialog is in front, the menu bar only beeps.
    if (front && (front->isKindOf(zfxModalDialog::kClassName) || front->showsModalDialog())) {
        platform::Beep();
        return;
    }
    zfxMenu::showMenuBar();
    zfxMenu::trackMenuBar(event);
}

void doMouseDown(const Event& event) {
    // Asked before any return, so that a press in the menu bar also enters the click memory.
    const bool doubleClick = zfxApplication::isDoubleClick(event);
    if (event.part == WindowPart::kMenuBar) return clickMenuBar(event);

    zfxWindowState& windows = zfxWindow::state();
    zfxWindow* window = zfxWindow::findByWindowRef(event.window);
    WindowPart part = event.part;
    // A press outside the capturing window ends the capture.
    if (windows.capture != window) windows.capture = nullptr;

    zfxWindow* const front = frontEngineWindow();
    // A modal front window takes over presses meant for other windows. A plain click becomes
    // kNone, which dispatchMouseDown drops; a command click on content stays kContent and reaches
    // the modal window.
    if (front && front != window && front->hasAttributes(zfxWindow::kModal)) {
        window = front;
        if (part != WindowPart::kContent || !(event.modifiers & platform::kCommandKey)) part = WindowPart::kNone;
    }
    if (!window) return;
    // Remembered so that the release goes to the window that got the press, wherever the pointer
    // is by then.
    windows.eventTarget = window;
    window->dispatchMouseDown(event, part, doubleClick);
}

void doMouseUp(const Event& event) {
    // Called for its effect alone: it records the time of the release.
    zfxApplication::isDoubleClick(event);
    if (zfxWindow* target = zfxWindow::state().eventTarget) target->mouseUp(event);
}

void doKeyDown(const Event& event) {
    // Keys go to the active window of the layer manager, not to event.window. Storing it as the
    // event target sends the later key-up to the same window.
    zfxWindow* const window = zfxWindow::state().eventTarget = zfxLayerManager::activeWindow();
    if (window && !window->menuKey(event)) window->keyDown(event);
}

void doKeyUp(const Event& event) {
    if (zfxWindow* target = zfxWindow::state().eventTarget) target->keyUp(event);
}

void doUpdate(const Event& event) {
    if (zfxWindow* window = zfxWindow::findByWindowRef(event.window))
        window->update();
    else if (event.window)
        event.window->Validate(event.window->LocalBounds());
}

void doActivate(const Event& event) {
    zfxWindow* const window = zfxWindow::findByWindowRef(event.window);
    if (!window) return;
    if (event.kind == kDeactivate) return window->deactivate();
    // Set before activate, so the window is already the recorded active one while its own code
    // runs.
    zfxWindow::state().active = window;
    window->activate();
}

void doSwitch(bool inFront) {
    // During start-up switches are ignored; run sets the front state itself when the loop begins.
    if (zfxApplication::getState() == zfxApplication::State::kStarting) return;
    // Leaving the front gives up the mouse capture before setInFront suspends the layers.
    if (zfxWindow* front = frontEngineWindow(); front && !inFront) front->captureMouse(false);
    zfxApplication::setInFront(inFront);
}

}  // namespace

void zfxApplication::step() {
    // A tracking loop may have used up the events that brought the pointer to where it is.
    if (!platform::IsEventPending({kMouseMoved, kMouseDragged, kMouseDown, kMouseUp}))
        doMouseMoved(platform::MakeEvent(kMouseMoved));

    const std::optional<Event> event = platform::WaitNextEvent();
    if (event) sysIdleKeepPace();
    // Movements go first, so that this very idle pass shows what they paint.
    if (event && kMovements.Has(event->kind)) doMouseMoved(*event);
    sysRunIdleTasks(sysGetMilliseconds(), !event);
    // A movement comes here too, after its window has handled it: handleEvent still sees it, while
    // dispatchEvent has no case for it.
    if (event && !(get() && get()->handleEvent(*event))) dispatchEvent(*event);
}

void zfxApplication::dispatchEvent(const Event& event) {
    switch (event.kind) {
        case kMouseDown:
            doMouseDown(event);
            break;
        case kMouseUp:
            doMouseUp(event);
            break;
        case kKeyDown:
        // A repeating key is treated as a new press, so a held menu shortcut runs its command
        // again.
        case kAutoKey:
            doKeyDown(event);
            break;
        case kKeyUp:
            doKeyUp(event);
            break;
        case kUpdate:
            doUpdate(event);
            break;
        case kActivate:
        case kDeactivate:
            doActivate(event);
            break;
        case kAppActivated:
        case kAppDeactivated:
            doSwitch(event.kind == kAppActivated);
            break;
        case kOpenApplication:
            get()->openApplication(event);
            break;
        case kOpenDocuments:
            get()->openDocuments(event);
            break;
        case kPrintDocuments:
            get()->printDocuments(event);
            break;
        case kQuit:
            get()->quitApplication(event);
            break;
        case kDisplayChanged:
            get()->displayConfigChanged(event);
            break;
        default:
            break;
    }
}

Status zfxApplication::handleCarbonEvent(const Event& event) {
    zfxWindow* const main = getMainWindow();
    switch (event.kind) {
        case kAppActivated:
        case kAppDeactivated:
            doSwitch(event.kind == kAppActivated);
            return kNoError;
        case kCommandStatus:
            // While a modal window is open the command is disabled without asking the main window.
            if (!zfxLayerManager::frontModalWindow()) return forwardToMainWindow(event);
            platform::EnableMenuCommand(event.command, false);
            return kNoError;
        case kModifiersChanged:
            trackCursorModifiers(event.modifiers);
            return forwardToMainWindow(event);
        case kMouseMoved:
            restoreSavedCursor();
            return kEventNotHandled;
        case kMouseDown:
            return handleMouseDownEarly(event);
        case kMouseUp:
            // Without a main window and a front window both sides are null, and
            // forwardToMainWindow then answers kEventNotHandled.
            return main == frontEngineWindow() ? forwardToMainWindow(event) : kEventNotHandled;
        case kMouseWheel:
            return main ? main->mouseWheelMoved(event) : kEventNotHandled;
        default:
            return forwardToMainWindow(event);
    }
}

Status zfxApplication::forwardToMainWindow(const Event& event) {
    zfxWindow* const main = getMainWindow();
    return main ? main->handleCarbonEvent(event) : kEventNotHandled;
}

Status zfxApplication::handleMouseDownEarly(const Event& event) {
    if (getMainWindow() != frontEngineWindow() || event.part == WindowPart::kMenuBar) return kEventNotHandled;
    const bool isPlainClick =
        event.button == platform::MouseButton::kPrimary && !(event.modifiers & platform::kControlKey);
    // Plain primary clicks at or above the bar's lower edge are not forwarded: with a height of
    // 22, y = 22 stays here and y = 23 goes on. Control clicks and other buttons are forwarded at
    // any height.
    if (isPlainClick && event.where.y <= zfxMenu::getMenuBarHeight()) return kEventNotHandled;
    return forwardToMainWindow(event);
}

void zfxApplication::trackCursorModifiers(platform::Modifiers modifiers) {
    constexpr platform::Modifiers kBoth = platform::kCommandKey | platform::kShiftKey;
    // Both keys must be held, and other modifiers do not matter. Releasing either one brings the
    // saved cursor back.
    if ((modifiers & kBoth) != kBoth) return restoreSavedCursor();
    if (!cursorIsCustomActive()) return;
    // The closure carries the cursor until restoreSavedCursor uses it up.
    mRestoreCursor = [saved = dcGetCursor()] { (void)dcSetCursor(saved); };
    (void)dcSetCursor(dcCursor::kArrow);
}

void zfxApplication::restoreSavedCursor() {
    // Restores only while the arrow is still showing, so a cursor set in the meantime is not
    // overwritten. The exchange empties the member before the call, so each saved cursor is
    // restored at most once.
    if (mRestoreCursor && dcGetCursor() == dcCursor::kArrow) std::exchange(mRestoreCursor, nullptr)();
}

// Tells only the menu bar, content and desktop apart. The bar counts if it is visible and has
// menus, from y = 0 up to but not including its height, and is tested before any window beneath
// it.
zfxApplication::WindowHit zfxApplication::findWindow(Point globalPoint) {
    const bool hasBar = platform::IsMenuBarVisible() && !platform::MenuBarMenus().empty();
    if (hasBar && globalPoint.y >= 0 && globalPoint.y < zfxMenu::getMenuBarHeight())
        return {nullptr, WindowPart::kMenuBar};
    platform::Window* const window = platform::Window::At(globalPoint);
    return {window, window ? WindowPart::kContent : WindowPart::kDesktop};
}

// Call it once for each press and release: a second call for the same press answers false, because
// the first has cleared lastWasRelease. A third quick click counts as a double click again, as a
// hit resets nothing but that flag.
bool zfxApplication::isDoubleClick(const Event& event) {
    const bool followsRelease = std::exchange(gClicks.lastWasRelease, event.kind == kMouseUp);
    if (event.kind == kMouseUp) {
        gClicks.lastUpTime = event.when;
        return false;
    }
    // Measured from the previous press, not from the release. A shift of 2 in both directions
    // still passes, while 3 in either fails. The new point is stored whatever the answer.
    const Point moved = event.where - std::exchange(gClicks.lastDownPoint, event.where);
    return followsRelease && event.when - gClicks.lastUpTime <= platform::kDoubleClickTicks &&
           std::abs(moved.x) < kDoubleClickSlop && std::abs(moved.y) < kDoubleClickSlop;
}

// The modifier flags are matched first, so a raw code equal to one of them is read as that
// modifier.
bool zfxApplication::isKeyDown(int code) {
    switch (code) {
        case zfxKeyStroke::kControl:
            return platform::IsKeyDown(platform::Key::kControl);
        case zfxKeyStroke::kCommand:
            return platform::IsKeyDown(platform::Key::kCommand);
        case zfxKeyStroke::kShift:
            return platform::IsKeyDown(platform::Key::kShift);
        case zfxKeyStroke::kOption:
            return platform::IsKeyDown(platform::Key::kOption);
        default:
            return platform::IsKeyDown(static_cast<platform::Key>(code));
    }
}

bool zfxApplication::isButtonDown() {
    return platform::IsButtonDown();
}

void zfxApplication::flushKeyEvents() {
    platform::FlushEvents({kKeyDown, kKeyUp, kAutoKey});
}

void zfxApplication::flushMouseEvents() {
    // Moves and drags stay in the queue; only presses, releases and wheel turns are thrown away.
    platform::FlushEvents({kMouseDown, kMouseUp, kMouseWheel});
}
