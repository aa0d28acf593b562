/*
 * Keeps each window in step with its platform window and with the shared list that the event loop
 * uses. A window joins the list when constructed and leaves it when destroyed, while the platform
 * window comes later, from createWindow, so most methods must cope without one. Stacking changes
 * go to the list and the platform together, and showing and hiding go through zfxLayerManager.
 * Controls are kept newest first, an order that hit testing and the focus both follow.
 */
#include "Gravix/Sources/ZFX/windows/zfxWindow.h"

#include <algorithm>

#include "Gravix/Sources/OS/sysServices.h"
#include "Gravix/Sources/ZFX/controls/zfxControl.h"
#include "Gravix/Sources/ZFX/controls/zfxRegion.h"
#include "Gravix/Sources/ZFX/menus/zfxPopup.h"
#include "Gravix/Sources/ZFX/windows/zfxLayerManager.h"
#include "Gravix/Sources/ZFX/zfxResources.h"
#include "Gravix/graphics/cursors/CMCursorManager.h"
#include "platform/base/Immortal.h"
#include "platform/events/EventHandler.h"
#include "platform/windows/Menu.h"
#include "platform/windows/Window.h"

zfxWindow::zfxWindow(zfxWindow* parent) : mParent(parent) {
    // Listed in front at once, although there is no platform window yet.
    state().list.insert(state().list.begin(), this);
    if (parent) parent->addChildWindow(this);
}

// Deleting a control must take it out of mControls, or the first loop would not end. Child windows
// live on without a parent.
zfxWindow::~zfxWindow() {
    while (!mControls.empty()) delete mControls.front();
    for (zfxWindow* child : mChildWindows) child->mParent = nullptr;
    if (mParent) mParent->removeChildWindow(this);

    zfxWindowState& windows = state();
    std::erase(windows.list, this);
    // The loop would otherwise send events to a window that no longer exists.
    for (zfxWindow** role : {&windows.capture, &windows.eventTarget, &windows.active, &windows.mouseOver})
        if (*role == this) *role = nullptr;
    if (!mWindow) return;
    // Done while the platform window still exists; the members are destroyed after this body.
    cursorForgetWindow(mWindow.get());
    if (sysGetGlobals().mainWindow == mWindow.get()) sysSetMainWindow(nullptr);
}

bool zfxWindow::isKindOf(std::string_view name) const {
    return name == kClassName || zfxObject::isKindOf(name);
}

zfxWindowState& zfxWindow::state() {
    return platform::Immortal<zfxWindowState>();
}

zfxWindow* zfxWindow::findByWindowRef(const platform::Window* window) {
    const auto found = std::ranges::find(state().list, window, &zfxWindow::getWindowRef);
    // The null check matters: a window without a platform window would match a null argument.
    return window && found != state().list.end() ? *found : nullptr;
}

bool zfxWindow::exists(const zfxWindow* window) {
    // Compares addresses without following the pointer, so it can be asked about a window that may
    // be destroyed.
    return std::ranges::count(state().list, window) != 0;
}

void zfxWindow::createWindow(const Rect& bounds, const char* title, const platform::WindowStyle& style) {
    using enum platform::EventKind;
    mWindow = zfxLayerManager::createCustomWindow(*this, bounds, zfxShortText(title), style);
    // The handler refers to the platform window, so it is made second, and as the later member it
    // is destroyed first.
    mHandler = std::make_unique<platform::EventHandler>(
        *mWindow, platform::EventMask{kUpdate, kMouseEntered, kMouseExited, kMouseWheel},
        [this](const platform::Event& event) { return handleWindowEvent(event); });
}

void zfxWindow::addChildWindow(zfxWindow* child) {
    // Prevents a duplicate and lets the same call move a child to the front. The child's mParent
    // is not changed here.
    removeChildWindow(child);
    mChildWindows.insert(mChildWindows.begin(), child);
}

void zfxWindow::removeChildWindow(zfxWindow* child) {
    std::erase(mChildWindows, child);
}

bool zfxWindow::isChildOf(const zfxWindow* window) const {
    // Looks through all ancestors; a window is not its own child.
    return mParent && (mParent == window || mParent->isChildOf(window));
}

void zfxWindow::bringToFront() {
    auto& list = state().list;
    std::erase(list, this);
    list.insert(list.begin(), this);
    if (mWindow) mWindow->BringToFront();
}

void zfxWindow::sendBehind(zfxWindow& other) {
    // Without this the window would be erased from the list and then not found as the place to
    // insert.
    if (&other == this) return;
    auto& list = state().list;
    std::erase(list, this);
    // `other` must be in the list. In the order A, B, C, sending A behind C gives B, C, A.
    list.insert(std::ranges::find(list, &other) + 1, this);
    if (mWindow && other.mWindow) mWindow->SendBehind(*other.mWindow);
}

void zfxWindow::show() {
    mShown = true;
    zfxLayerManager::showWindow(*this);
}

void zfxWindow::hide() {
    // Leaves mShown as it was, so a window hidden after suspend() can return on resume().
    zfxLayerManager::hideWindow(*this);
}

void zfxWindow::activate() {
    // The hook runs on a change of state alone, and isActive() already gives the new value by
    // then.
    if (!std::exchange(mActive, true)) onActivate(true);
}

void zfxWindow::deactivate() {
    if (std::exchange(mActive, false)) onActivate(false);
}

void zfxWindow::suspend() {
    // A second call must not overwrite mShown, since the window may have been hidden since the
    // first.
    if (mSuspended) return;
    mShown = isVisible();
    deactivate();
    mSuspended = true;
}

void zfxWindow::resume() {
    // Does nothing without an earlier suspend(). It restores visibility but does not activate.
    if (std::exchange(mSuspended, false) && mWindow) mWindow->SetVisible(mShown);
}

bool zfxWindow::isVisible() const {
    return mWindow && mWindow->IsVisible();
}

tString zfxWindow::getTitle() const {
    return mWindow ? tString(mWindow->Title()) : tString();
}

void zfxWindow::setTitle(const char* text) {
    if (mWindow) mWindow->SetTitle(zfxShortText(text));
}

Rect zfxWindow::getPortBounds() const {
    return mWindow ? mWindow->LocalBounds() : Rect{};
}

Rect zfxWindow::getContentBounds() const {
    return mWindow ? mWindow->Bounds() : Rect{};
}

Point zfxWindow::localToGlobal(Point point) const {
    // In a window at (100, 50), local (10, 5) is global (110, 55). Without a platform window the
    // two are equal.
    return point + getContentBounds().TopLeft();
}

Point zfxWindow::globalToLocal(Point point) const {
    return point - getContentBounds().TopLeft();
}

bool zfxWindow::containsPoint(Point globalPoint) const {
    return getPortBounds().Contains(globalToLocal(globalPoint));
}

void zfxWindow::captureMouse(bool on) {
    // Turning it off clears the capture whichever window holds it.
    state().capture = on ? this : nullptr;
}

void zfxWindow::displayChanged(int depth, int width, int height) {
    onDisplayChanged(depth, width, height);
}

void zfxWindow::update() {
    const Rect area = mWindow ? mWindow->InvalidBounds() : Rect{};
    if (area.IsEmpty()) return;
    // Validated before drawing, so that an area invalidated while drawing is kept for the next
    // update.
    mWindow->Validate(area);
    draw(area);
    drawControls(area);
}

void zfxWindow::invalidateRect(const Rect& rect) {
    if (mWindow) mWindow->Invalidate(rect);
}

void zfxWindow::validateRect(const Rect& rect) {
    if (mWindow) mWindow->Validate(rect);
}

void zfxWindow::eraseRect(const Rect& rect) {
    if (!mWindow) return;
    if (!mBackColor) return mWindow->Erase(rect);
    mWindow->Pixels().Crop(rect).Fill(*mBackColor);
    // The pixels were written directly, so the window has to be told which part changed.
    mWindow->MarkDirty(rect);
}

void zfxWindow::setColors(std::optional<Pixel> fore, std::optional<Pixel> back) {
    // A missing foreground keeps the old colour, whereas a missing background removes the one that
    // was set.
    mForeColor = fore.value_or(mForeColor);
    mBackColor = back;
}

void zfxWindow::addControl(zfxControl* control) {
    mControls.insert(mControls.begin(), control);
}

void zfxWindow::removeControl(zfxControl* control) {
    // Takes the control out without deleting it. The focus is dropped without calling the control.
    std::erase(mControls, control);
    if (mFocus == control) mFocus = nullptr;
    if (mTracking == control) mTracking = nullptr;
}

zfxControl* zfxWindow::controlAt(Point globalPoint) const {
    // Named with its class to bypass overrides of containsPoint, though the port bounds still come
    // from the derived class.
    if (!zfxWindow::containsPoint(globalPoint)) return nullptr;
    // The newest control is tested first, so it wins where controls overlap.
    const auto found = std::ranges::find_if(
        mControls, [&](const zfxControl* control) { return control->isHitBy(globalToLocal(globalPoint)); });
    return found != mControls.end() ? *found : nullptr;
}

zfxControl* zfxWindow::findControl(std::uint16_t id) const {
    const auto found = std::ranges::find(mControls, id, &zfxControl::getId);
    return found != mControls.end() ? *found : nullptr;
}

zfxControl* zfxWindow::nextControl(const zfxControl* control) const {
    auto found = std::ranges::find(mControls, control);
    if (found == mControls.end()) return nullptr;
    // Goes from newer to older and wraps round; a sole control is its own successor.
    return ++found != mControls.end() ? *found : mControls.front();
}

void zfxWindow::setFocus(zfxControl* control) {
    if (control == mFocus) return;
    if (mFocus) mFocus->setFocus(false);
    mFocus = control;
    // mFocus is set even for a control that cannot take the focus; such a control is just not
    // told.
    if (control && control->canFocus()) control->setFocus(true);
}

void zfxWindow::updateControls() {
    if (mWindow) drawControls(mWindow->InvalidBounds());
}

void zfxWindow::drawControls(const Rect& rect) {
    if (!mWindow) return;
    const zfxRegion clip(*mWindow, getPortBounds());
    const Rect inside = rect.Intersection(getPortBounds());
    for (zfxControl* control : mControls) control->drawPart(inside);
}

void zfxWindow::idleControl(zfxControl* control) {
    if (control) control->idle(*this);
}

bool zfxWindow::postNotification(const zfxNotification& record) {
    return handleNotification(record);
}

void zfxWindow::idle() {
    onIdle();
    // onIdle may have destroyed this window, so no member may be touched before this check.
    if (!exists(this)) return;
    // Counts by index and reads the size each time, because a control's idle work may add or
    // remove controls.
    for (std::size_t index = 0; index < mControls.size(); ++index) idleControl(mControls[index]);
}

void zfxWindow::setMenu(zfxMenu* menu) {
    mMenu = menu;
}

void zfxWindow::flashMenu(const zfxPopup& popup) {
    platform::FlashMenuTitle(popup.getMenuId());
}

void zfxWindow::menuCommand(std::uint16_t id) {
    doCommand(id);
}
