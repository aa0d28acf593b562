/*
 * Couples a drawn sprite with a hot spot so that both appear and move together. Init builds the
 * pair and places it; until then Show and Hide do nothing. The frame remembers its whole
 * rectangle, while the sprite and the hot spot get the part that lies on the canvas.
 */
#include "Tintora/easel/frames/RObjectFrame.h"

#include <utility>

#include "Gravix/graphics/dcScopes.h"
#include "Tintora/Sources/Interface/panels/CanvasArea.h"
#include "Tintora/Sources/Interface/widgets/RHotSpotList.h"
#include "Tintora/easel/frames/FrameArt.h"

namespace Tintora {

RObjectFrame::RObjectFrame(RPageObject& object, RHotSpotList& hotSpots) : mObject(object), mHotSpots(hotSpots) {}

RObjectFrame::~RObjectFrame() {
    Destroy();
}

void RObjectFrame::Init(const Rect& rect, bool visible) {
    // A second Init would otherwise leave the earlier hot spot behind in the shared list.
    Destroy();
    mSprite = std::make_unique<RDrawnSprite>(Rect{}, [this] { DrawOutline(); });
    mHotSpot = mHotSpots.AddHotSpot({.hoverCursor = CursorID::kOpenHand, .pressCursor = CursorID::kClosedHand});
    SetRect(rect);
    if (visible)
        Show();
    else
        Hide();
}

void RObjectFrame::Show() {
    if (!mSprite) return;
    mVisible = true;
    mSprite->SetVisible(true);
    mHotSpot->Enable();
}

void RObjectFrame::Hide() {
    if (!mSprite) return;
    mVisible = false;
    mSprite->SetVisible(false);
    mHotSpot->Disable();
}

void RObjectFrame::SetRect(const Rect& rect) {
    mRect = rect;
    if (!mSprite) return;
    const Rect onCanvas = rect.Intersection(GetCanvasRect());
    mSprite->SetBounds(onCanvas);
    mHotSpot->SetBounds(onCanvas);
}

void RObjectFrame::Destroy() {
    mSprite.reset();
    RemoveHotSpot();
}

void RObjectFrame::RemoveHotSpot() {
    if (mHotSpot) mHotSpots.RemoveHotSpot(std::exchange(mHotSpot, nullptr));
}

void RObjectFrame::DrawOutline() const {
    if (!mVisible) return;
    const dcClipScope clip(GetCanvasRect());
    // Draws the whole rectangle, not the cropped one: with a canvas that ends at 640 and a frame
    // from 600 to 700, the right edge stays out of sight instead of showing at 640.
    DrawFrameOutline(mRect, false);
}

}  // namespace Tintora
