#include "Tintora/easel/frames/RFlashEditFrame.h"

#include "Tintora/document/objects/RFlash.h"
#include "Tintora/document/objects/RVectorGraphicPageObject.h"

namespace Tintora {

RFlashEditFrame::RFlashEditFrame(RVectorGraphicPageObject& object, RHotSpotList& hotSpots)
    : RMediaEditFrame(object, hotSpots), mFlash(object) {}

void RFlashEditFrame::DrawMovePreview(const Rect& bounds) {
    mFlash.ShowAt(bounds);
}

FrameButtonRows RFlashEditFrame::GetButtons() const {
    const std::vector flips{FrameButton::kFlipSideways, FrameButton::kFlipOver};
    if (!mFlash.IsPlayable()) return {flips};
    return {RMediaEditFrame::GetButtons().lower, flips};
}

void RFlashEditFrame::ClickButton(FrameButton button) {
    RMediaEditFrame::ClickButton(button);
    if (button == FrameButton::kFlipSideways)
        RFlash::GetInstance(true)->Flip(mFlash.GetRecord(), PlaySettings::kFlipHorizontal);
    if (button == FrameButton::kFlipOver)
        RFlash::GetInstance(true)->Flip(mFlash.GetRecord(), PlaySettings::kFlipVertical);
}

}  // namespace Tintora
