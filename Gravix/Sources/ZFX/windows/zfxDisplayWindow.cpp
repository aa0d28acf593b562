/*
 * Ties the menu bar, which all windows share, to the state of one full-screen window. Activation,
 * deactivation and destruction switch the bar directly, while temporary changes go through
 * setMenuBarVisible, which tells menuBarVisibilityChanging first. mMenuBarRevealed remembers that
 * a press brought the bar down, so that a later key or click knows to hide it again. containsPoint
 * keeps the top row out of the window, and mouseMovedOutside gives that row its own cursor.
 */
#include "Gravix/Sources/ZFX/windows/zfxDisplayWindow.h"

#include "Gravix/Sources/ZFX/menus/zfxMenu.h"
#include "Gravix/graphics/cursors/CMCursorManager.h"
#include "Gravix/graphics/cursors/MonochromeCursor.h"
#include "platform/windows/Screen.h"
#include "platform/windows/Window.h"

namespace {

// A triangle that shows where the menu bar will come down.
constexpr MonochromeCursor kMenuCursor{.image = {0x0000, 0x7FFE, 0x3FFC, 0x1FF8, 0x0FF0, 0x07E0, 0x03C0, 0x0180},
                                       .mask = {0xFFFF, 0xFFFF, 0x7FFE, 0x3FFC, 0x1FF8, 0x0FF0, 0x07E0, 0x03C0, 0x0180},
                                       .hotSpot = {7, 0}};

// The bounds test rejects a point at height 0 that lies to the left or right of the main screen.
bool isInTopRow(Point point) {
    return point.y == 0 && platform::MainScreenBounds().Contains(point);
}

}  // namespace

zfxDisplayWindow::zfxDisplayWindow(const char* title) : zfxWindow(nullptr) {
    createWindow(platform::MainScreenBounds(), title, {.fullScreen = true});
    getWindowRef()->SetContentColor(MakePixel(0, 0, 0));
}

zfxDisplayWindow::~zfxDisplayWindow() {
    // The bar would otherwise stay hidden after the window that hid it is gone.
    zfxMenu::showMenuBar();
}

bool zfxDisplayWindow::isKindOf(std::string_view name) const {
    return name == kClassName || zfxWindow::isKindOf(name);
}

void zfxDisplayWindow::activate() {
    zfxMenu::hideMenuBar();
    zfxWindow::activate();
}

void zfxDisplayWindow::deactivate() {
    mMenuBarRevealed = false;
    // Not done through setMenuBarVisible, which would do nothing for a window without a menu.
    zfxMenu::showMenuBar();
    zfxWindow::deactivate();
}

void zfxDisplayWindow::suspend() {
    // The base class must go first: it records whether the window is visible, and after hide() it
    // would record false, so resume() would leave the window hidden.
    zfxWindow::suspend();
    hide();
    mSuspendHidden = true;
}

void zfxDisplayWindow::resume() {
    zfxWindow::resume();
    mSuspendHidden = false;
}

bool zfxDisplayWindow::containsPoint(Point globalPoint) const {
    // With a bar 20 high, a point at 19 belongs to the bar and one at 20 to the window.
    if (getMenu() && zfxMenu::isMenuBarVisible() && globalPoint.y < zfxMenu::getMenuBarHeight()) return false;
    if (mFlags & kTopRowRevealsMenuBar && globalPoint.y == 0) return false;
    return zfxWindow::containsPoint(globalPoint);
}

void zfxDisplayWindow::displayChanged(int depth, int width, int height) {
    // Resized before the hooks run, so that they find the new bounds.
    getWindowRef()->Resize({width, height});
    onResize();
    onDisplayChanged(depth, width, height);
}

void zfxDisplayWindow::flashMenu(const zfxPopup& popup) {
    if (getMenu() && zfxMenu::isMenuBarVisible()) return zfxWindow::flashMenu(popup);
    // The bar is hidden here, so it comes down just for the flash, and then if the flag allows it.
    if (!(mFlags & kFlashRevealsMenuBar)) return;
    setMenuBarVisible(true);
    zfxWindow::flashMenu(popup);
    setMenuBarVisible(false);
}

void zfxDisplayWindow::menuCommand(std::uint16_t id) {
    zfxWindow::menuCommand(id);
    // Hides the bar whether or not a press revealed it. If the command deactivated the window,
    // setMenuBarVisible leaves the bar alone.
    mMenuBarRevealed = false;
    setMenuBarVisible(false);
}

bool zfxDisplayWindow::keyDown(const platform::Event& event) {
    const bool handled = zfxWindow::keyDown(event);
    // Comes after the key is handled, so the handlers still see the bar as it was.
    concealRevealedMenuBar();
    return handled;
}

void zfxDisplayWindow::mouseDownInContent(const platform::Event& event, bool doubleClick) {
    // A press that brings the menu bar down is the menu bar's, and so is its release.
    if (canRevealMenuBar() && isInTopRow(event.where)) {
        mMenuBarRevealed = true;
        mRevealingPress = true;
        setMenuBarVisible(true);
        return;
    }
    zfxWindow::mouseDownInContent(event, doubleClick);
    concealRevealedMenuBar();
}

void zfxDisplayWindow::mouseUp(const platform::Event& event) {
    // Swallows one release, the one that belongs to the revealing press; later ones pass through.
    if (!std::exchange(mRevealingPress, false)) zfxWindow::mouseUp(event);
}

void zfxDisplayWindow::mouseMovedOutside(const platform::Event& event) {
    if (canRevealMenuBar() && isInTopRow(event.where)) {
        setMouseInside(false, event.where);
        cursorSetSystemCursor(kMenuCursor.toImage());
        mMenuCursorShown = true;
        return;
    }
    // The arrow is restored once, on the first move off the top row, so later moves do not
    // override another cursor.
    if (std::exchange(mMenuCursorShown, false)) cursorSetSystemCursor(platform::StandardCursor::kArrow);
    zfxWindow::mouseMovedOutside(event);
}

void zfxDisplayWindow::setMenuBarVisible(bool show) {
    if (!getMenu() || !isActive()) return;
    // Announced before the change, while the bar is still in its old state.
    menuBarVisibilityChanging(show);
    if (show)
        zfxMenu::showMenuBar();
    else
        zfxMenu::hideMenuBar();
}

bool zfxDisplayWindow::canRevealMenuBar() const {
    return mFlags & kTopRowRevealsMenuBar && !mMenuBarRevealed && !zfxMenu::isMenuBarVisible();
}

void zfxDisplayWindow::concealRevealedMenuBar() {
    if (std::exchange(mMenuBarRevealed, false)) setMenuBarVisible(false);
}
