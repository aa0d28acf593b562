#pragma once

#include "Tintora/easel/frames/REditFrame.h"
#include "platform/graphics/Image.h"

namespace Tintora {

// The frame of a picture that is being placed. The picture is not on the page yet, so the frame draws it.
class RMBitmapEditFrame final : public REditFrame {
public:
    RMBitmapEditFrame(RPageObject& object, RHotSpotList& hotSpots);

    Rect GetBounds() const override;
    // Makes it part of the painting.
    void DrawIntoCanvas() const;

private:
    void DrawOutline(const Rect& bounds) override;
    void DrawPicture(const Rect& bounds) const;

    platform::Image mPicture;
};

}  // namespace Tintora
