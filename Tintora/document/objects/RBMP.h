#pragma once

#include "Tintora/Sources/Interface/widgets/RDrawnSprite.h"
#include "platform/graphics/Image.h"

namespace Tintora {

class RPageObject;

// The screen object of a movable bitmap, which owns it. When it is dragged, the page object follows.
class RBMP {
public:
    explicit RBMP(RPageObject& object);

    vObject* GetSprite() const { return mSprite.Get(); }
    // Into the current port.
    void DrawInRect(const Rect& rect) const;

private:
    void FollowSprite();

    RPageObject& mObject;
    platform::Image mImage;
    RDrawnSprite mSprite;
};

}  // namespace Tintora
