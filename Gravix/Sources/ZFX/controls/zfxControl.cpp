/*
 * Holds what all controls share: joining and leaving the owner's list, hiding, hit testing, and
 * sending notifications through the owner. Drawing goes through drawPart, which clips to the
 * bounds and skips hidden controls.
 */
#include "Gravix/Sources/ZFX/controls/zfxControl.h"

#include "Gravix/Sources/OS/zfxXcept.h"
#include "Gravix/Sources/ZFX/windows/zfxWindow.h"
#include "Gravix/Sources/ZFX/zfxApplication.h"
#include "platform/events/EventLoop.h"

namespace {

// How far off its window a hidden control is moved, on each axis.
constexpr int hideOffset = 16000;

}  // namespace

zfxControl::zfxControl(zfxWindow& owner, std::uint16_t id) : mOwner(owner), mId(id) {
    // The derived part is not built yet, so addControl must not call the pure virtual methods.
    owner.addControl(this);
}

zfxControl::~zfxControl() {
    mOwner.removeControl(this);
}

bool zfxControl::isKindOf(std::string_view name) const {
    return name == kClassName || zfxObject::isKindOf(name);
}

void zfxControl::setVisible(bool on) {
    // A repeated hide must stop here, or the far-off position would overwrite the saved one.
    if (std::exchange(mVisible, on) == on) return;
    if (on) return setBounds(mSavedRect);
    mSavedRect = getBounds();
    // With a left edge of 10 and a width of 80, the shift is 80 - 16000 = -15920, which puts the
    // left edge at -15910.
    setBounds(mSavedRect.Offset(mSavedRect.Width() - hideOffset, mSavedRect.Height() - hideOffset));
}

void zfxControl::setFocus(bool on) {
    mFocus = on;
    notify(on ? kNotifyFocusIn : kNotifyFocusOut);
}

bool zfxControl::isHitBy(Point localPoint) const {
    return isVisible() && isEnabled() && isHitTestable() && getBounds().Contains(localPoint);
}

bool zfxControl::postNotification(const zfxNotification& record) {
    return mOwner.postNotification(record);
}

void zfxControl::drawPart(const Rect& area) {
    const Rect part = area.Intersection(getBounds());
    if (isVisible() && !part.IsEmpty()) draw(part);
}

void zfxControl::notify(zfxNotificationKind kind, int value) {
    postNotification({kind, getId(), static_cast<std::uint32_t>(value)});
}

void zfxControl::reportTrackedRelease() {
    zfxApplication::isDoubleClick(platform::MakeEvent(platform::EventKind::kMouseUp));
}

platform::Window& zfxControl::getWindowRef() const {
    if (!mOwner.getWindowRef()) throw zfxXcept(zfxXcept::kCannotCreate);
    return *mOwner.getWindowRef();
}
