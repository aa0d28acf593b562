/*
 * Turns a tracked press into a click: a release outside the button sends neither the click nor the
 * mouse-up.
 */
#include "Gravix/Sources/ZFX/controls/zfxButton.h"

#include "Gravix/Sources/ZFX/windows/zfxWindow.h"
#include "platform/events/EventLoop.h"

void zfxButton::mouseDown(const platform::Event& event, bool doubleClick) {
    zfxControl::mouseDown(event, doubleClick);
    if (mWrapper->track(getOwner().globalToLocal(event.where)) == platform::ControlPart::kNone) return;
    clicked();
    zfxControl::mouseUp(event);
}

void zfxPushButton::press() {
    constexpr platform::Duration kPressTime = platform::FromTicks(5);
    mWrapper->hilite(platform::ControlPart::kButton);
    platform::Delay(kPressTime);
    mWrapper->hilite();
    clicked();
}

void zfxRadioButton::clicked() {
    // Set before the notification goes out, so that the window already reads 1 when it hears of
    // the click.
    mWrapper->setValue(1);
    zfxButton::clicked();
}
