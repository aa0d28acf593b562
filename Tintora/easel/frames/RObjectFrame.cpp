#include "Tintora/easel/frames/RObjectFrame.h"

#include "Gravix/graphics/dcScopes.h"
#include "Tintora/Sources/Interface/widgets/RHotSpotList.h"
#include "Tintora/document/objects/RPageObject.h"
#include "Tintora/easel/RCanvas.h"
#include "Tintora/easel/frames/FrameArt.h"

namespace Tintora {

RObjectFrame::RObjectFrame(RPageObject& object, RHotSpotList& hotSpots)
    : mObject(object),
      mHotSpots(hotSpots),
      mHotSpot(hotSpots.AddHotSpot({.hoverCursor = CursorID::kOpenHand, .pressCursor = CursorID::kClosedHand})),
      mSprite({}, [this] {
          const dcClipScope clip(GetCanvasRect());
          DrawFrameOutline(mRect, false);
      }) {
    Show();
}

RObjectFrame::~RObjectFrame() {
    mHotSpots.RemoveHotSpot(mHotSpot);
}

void RObjectFrame::Show() {
    mRect = mObject.GetScreenRect();
    const Rect visible = mRect.Intersection(GetCanvasRect());
    mSprite.SetBounds(visible);
    mSprite.SetVisible(true);
    mHotSpot->SetBounds(visible);
    mHotSpot->Enable();
}

void RObjectFrame::Hide() {
    mSprite.SetVisible(false);
    mHotSpot->Disable();
}

}  // namespace Tintora
