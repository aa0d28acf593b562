#include "Tintora/tools/erasers/RQuickTimeEraser.h"

#include "Tintora/tools/erasers/RQuickTimeFX.h"
#include "platform/events/EventLoop.h"

namespace Tintora {

void RQuickTimeEraser::Run(Point point) {
    REraser::Run(point);
    RQuickTimeFX(mEraserNumber).Run(GetPicture(), GetScreen(), mArea);
    // A second click would erase the blank page, and with that the chance to undo. Releases go through, since the
    // click that began this may still be waiting for its own.
    platform::FlushEvents({platform::EventKind::kMouseDown, platform::EventKind::kKeyDown});
    Stop();
}

}  // namespace Tintora
