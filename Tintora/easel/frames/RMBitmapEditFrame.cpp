/*
 * Decodes the object's image data a single time, on construction, and draws that copy with
 * straight alpha. One drawing step serves both the preview under the frame's outline and the final
 * painting.
 */
#include "Tintora/easel/frames/RMBitmapEditFrame.h"

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Interface/panels/CanvasArea.h"
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/document/objects/RPageObject.h"

namespace Tintora {

RMBitmapEditFrame::RMBitmapEditFrame(RPageObject& object, RHotSpotList& hotSpots)
    : REditFrame(object, hotSpots), mPicture(DecodeImage(memBytes(object.GetData()))) {}

Rect RMBitmapEditFrame::GetBounds() const {
    return GetObject().GetRect();
}

void RMBitmapEditFrame::DrawIntoCanvas() const {
    // The painting becomes the current port first, so that the picture lands there and not on the
    // screen. The visible part of the bounds is then marked for redrawing.
    const dcPortScope painting(GetPicturePort());
    const dcClipScope clip(GetCanvasRect());
    DrawPicture(GetBounds());
    vdInvalRect(GetBounds().Intersection(GetCanvasRect()));
}

void RMBitmapEditFrame::DrawOutline(const Rect& bounds) {
    DrawPicture(bounds);
    REditFrame::DrawOutline(bounds);
}

void RMBitmapEditFrame::DrawPicture(const Rect& bounds) const {
    if (!mPicture.IsEmpty() && !bounds.IsEmpty())
        (void)dcDrawImage({mPicture.View(), platform::AlphaKind::kStraight}, bounds);
}

}  // namespace Tintora
