#pragma once

#include "Tintora/easel/frames/RMediaEditFrame.h"

namespace Tintora {

class RVectorGraphicPageObject;

// The frame of a sticker, which can be flipped, or of an animation, which can also be played.
class RFlashEditFrame final : public RMediaEditFrame {
public:
    RFlashEditFrame(RVectorGraphicPageObject& object, RHotSpotList& hotSpots);

    // Where the keeper of animations shows it.
    Rect GetBounds() const override;

private:
    void ApplyBounds(const Rect& bounds, FrameAction action) override;
    void DrawMovePreview(const Rect& bounds) override;
    FrameButtonRows GetButtons() const override;
    void ClickButton(FrameButton button) override;

    RVectorGraphicPageObject& mFlash;
};

}  // namespace Tintora
