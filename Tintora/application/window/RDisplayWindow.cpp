/*
 * Passes the window's mouse, key, wheel, activation and idle callbacks on to the registered input
 * objects, turning mouse points from global to layout coordinates on the way. Input that one
 * object can take goes through a single offering routine, which also updates the screen, while
 * activation and idle calls go to each object registered for them. A count of nested modal states
 * decides when the menus shut most items off and when listeners hear of the change.
 */
#include "Tintora/application/window/RDisplayWindow.h"

#include "Gravix/Sources/OS/sysServices.h"
#include "Gravix/Sources/ZFX/menus/zfxMenu.h"
#include "Tintora/Sources/Interface/alerts/VDriverDialog.h"
#include "Tintora/Sources/Interface/widgets/RHotSpotList.h"
#include "Tintora/Sources/Text/editor/Editor.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/application/ProductName.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/RInputObject.h"
#include "Tintora/application/messaging/zfMessageQueue.h"
#include "platform/windows/Menu.h"
#include "platform/windows/Theme.h"
#include "platform/windows/Window.h"

namespace Tintora {
namespace {

using Kind = InputEvent::Kind;

// Offers an event from the front of the input list until an object takes it, and tells those behind that one.
template <typename Handler>
bool Offer(unsigned events, const InputEvent& event, Handler handle) {
    // The walk isn't broken off at the taker. With three objects of which the second takes the
    // event, the first has been asked and declined, the second returns true, and the third gets
    // only NoteHandledEvent.
    bool taken = false;
    RInputObject::ForEach(events, [&](RInputObject& object) {
        if (taken)
            object.NoteHandledEvent(event);
        else
            taken = handle(object);
    });
    // Now rather than at the next idle pass, so that paint keeps up with the pointer.
    vdUpdateScreen();
    return taken;
}

void OfferPress(const MousePress& press) {
    Offer(RInputObject::kMouseButtonEvents, {Kind::kMouseDown, press.where},
          [&](RInputObject& object) { return object.MouseDown(press); });
}

void OfferMovement(Point where) {
    Offer(RInputObject::kMouseMovedEvents, {Kind::kMouseMoved, where},
          [&](RInputObject& object) { return object.MouseMoved(where); });
}

// Translates bit by bit, since the platform's modifiers and zfxKeyStroke's flags are separate
// sets. Control with Shift gives kControl | kShift, and modifiers other than these four are
// dropped.
unsigned KeyStrokeFlags(platform::Modifiers modifiers) {
    return (modifiers & platform::kControlKey ? zfxKeyStroke::kControl : 0) |
           (modifiers & platform::kCommandKey ? zfxKeyStroke::kCommand : 0) |
           (modifiers & platform::kShiftKey ? zfxKeyStroke::kShift : 0) |
           (modifiers & platform::kOptionKey ? zfxKeyStroke::kOption : 0);
}

}  // namespace

RDisplayWindow::RDisplayWindow()
    : zfxDisplayWindow(kProductName),
      mTextInputHandler(*getWindowRef(), {platform::EventKind::kTextInput}, [this](const platform::Event& event) {
          // A control that has the keys takes the key itself.
          if (getFocus()) return platform::kEventNotHandled;
          // Only text that the editor took hides the revealed bar. Any other status goes back
          // unchanged.
          const Status status = Editor::TextInputEventHandler(event);
          if (status == kNoError) concealRevealedMenuBar();
          return status;
      }) {
    // Flashing a title would bring the hidden bar over the buttons at every shortcut.
    setFlags(kTopRowRevealsMenuBar);
    getWindowRef()->SetContentColor(platform::theme::kNight);
    MainWindow::SetOpen(this);
    Menus::SetOpen(this);
}

// The two hosts are cleared first, so that nobody finds a half-destroyed window through them. The
// menu is detached here because mMenus is destroyed right after this body, while the base window
// still exists.
RDisplayWindow::~RDisplayWindow() {
    Menus::SetOpen(nullptr);
    MainWindow::SetOpen(nullptr);
    setMenu(nullptr);
}

// These points are used as they come, with no conversion from global coordinates. A press sent
// this way gives only its position, and the other fields of MousePress keep their defaults.
void RDisplayWindow::HandleMessage(const zfMessage& message, MessageWord) {
    if (message.code == WindowMessage::kMouseMoved)
        OfferMovement(message.data.AsPoint());
    else if (message.code == WindowMessage::kMouseDown)
        OfferPress({message.data.AsPoint()});
}

// Only a bar that stays takes room from the screens; one revealed for a moment lies over them.
Rect RDisplayWindow::GetScreenArea() const {
    Rect area = getPortBounds();
    if (mMenuBarStays) area.top += platform::kMenuBarHeight;
    return area;
}

void RDisplayWindow::BeginModal() {
    ++mModalCount;
    UpdateMenuStates();
    if (mModalCount == 1) Broadcast({.code = WindowMessage::kModalStateChanged});
}

// The test comes before the count changes. Going from 2 to 1 is silent, going from 1 to 0
// broadcasts, and an extra call at 0 stays at 0 and broadcasts nothing. The menus are updated
// before listeners hear of it.
void RDisplayWindow::EndModal() {
    const bool lastEnded = mModalCount == 1;
    mModalCount = std::max(mModalCount - 1, 0);
    UpdateMenuStates();
    if (lastEnded) Broadcast({.code = WindowMessage::kModalStateChanged});
}

bool RDisplayWindow::showsModalDialog() const {
    return IsBusy() || VDriverDialog::GetFront();
}

Status RDisplayWindow::handleCarbonEvent(const platform::Event&) {
    return platform::kEventNotHandled;
}

void RDisplayWindow::draw(const Rect&) {
    vdBlitWholeScreen();
}

// A bar that stays is shown again whenever the window becomes active.
void RDisplayWindow::onActivate(bool active) {
    if (active && mMenuBarStays) setMenuBarVisible(true);
    RInputObject::ForEach(RInputObject::kActivationEvents, [&](RInputObject& object) { object.Activate(active); });
}

// All objects get the same time, and the screen is updated after them, so what they change shows
// in the same pass.
void RDisplayWindow::onIdle() {
    const std::uint32_t now = sysGetMilliseconds();
    RInputObject::ForEach(RInputObject::kIdleEvents, [&](RInputObject& object) { object.Idle(now); });
    vdUpdateScreen();
}

void RDisplayWindow::onResize() {
    App().FitToWindow();
}

void RDisplayWindow::clickGoAway(const platform::Event&) {
    zfxApplication::requestQuit();
}

bool RDisplayWindow::keyDown(zfxKeyStroke key) {
    return Offer(RInputObject::kKeyEvents, {Kind::kKeyDown}, [&](RInputObject& object) { return object.KeyDown(key); });
}

bool RDisplayWindow::keyUp(zfxKeyStroke key) {
    return Offer(RInputObject::kKeyEvents, {Kind::kKeyUp}, [&](RInputObject& object) { return object.KeyUp(key); });
}

void RDisplayWindow::mouseDownInContent(const platform::Event& event, bool doubleClick) {
    // mouseDown isn't given the modifiers, so they are stored before the base class handles the
    // event and read from the member there.
    mPressModifiers = KeyStrokeFlags(event.modifiers);
    zfxDisplayWindow::mouseDownInContent(event, doubleClick);
}

void RDisplayWindow::mouseDown(bool controlClick, Point point, bool doubleClick) {
    // A stroke goes on over the menu bar and beyond the window's edge.
    captureMouse(true);
    OfferPress({App().GlobalToLayoutPoint(point), controlClick, mPressModifiers, doubleClick ? 2 : 1});
}

// Releases the capture that mouseDown took, before any object can react to the release of the
// button.
void RDisplayWindow::mouseUp(bool, Point point) {
    captureMouse(false);
    const Point where = App().GlobalToLayoutPoint(point);
    Offer(RInputObject::kMouseButtonEvents, {Kind::kMouseUp, where},
          [&](RInputObject& object) { return object.MouseUp(where); });
}

void RDisplayWindow::mouseWheel(int delta, Point point, platform::WheelAxis) {
    const Point where = App().GlobalToLayoutPoint(point);
    Offer(RInputObject::kWheelEvents, {Kind::kWheel, where},
          [&](RInputObject& object) { return object.Wheel(delta, where); });
}

void RDisplayWindow::adjustCursor(bool, Point point) {
    OfferMovement(App().GlobalToLayoutPoint(point));
}

// Inside, the hot spots choose the cursor, so the window must not put the arrow back at every movement. Outside it is
// the arrow, and the hot spots choose again when the mouse comes back.
bool RDisplayWindow::mouseEnterExit(bool entering, Point) {
    if (!entering) RHotSpotList::ForgetShownCursor();
    return entering;
}

}  // namespace Tintora
