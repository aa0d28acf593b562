/*
 * Follows a press on the bar until release, sending notifications while the mouse is held: thumb
 * moves carry the value, arrows and pages only the direction.
 */
#include "Gravix/Sources/ZFX/controls/zfxScrollBar.h"

#include "Gravix/Sources/ZFX/windows/zfxWindow.h"

using platform::ControlPart;

void zfxScrollBar::mouseDown(const platform::Event& event, bool doubleClick) {
    zfxControl::mouseDown(event, doubleClick);
    const ControlPart part = mWrapper->track(getOwner().globalToLocal(event.where), [this](ControlPart held) {
        if (held == ControlPart::kThumb)
            onThumbTrack();
        else
            scrollActionProc(held);
    });
    // Sent once, after tracking ends on the thumb, so a window can leave costly work until then.
    // Tracking that ends on no part sends no mouse-up.
    if (part == ControlPart::kThumb) onThumbDone();
    if (part != ControlPart::kNone) zfxControl::mouseUp(event);
}

void zfxScrollBar::scrollActionProc(ControlPart part) {
    switch (part) {
        case ControlPart::kUpArrow:
            onLineUp();
            break;
        case ControlPart::kDownArrow:
            onLineDown();
            break;
        case ControlPart::kPageUp:
            onPageUp();
            break;
        case ControlPart::kPageDown:
            onPageDown();
            break;
        default:
            break;
    }
}
