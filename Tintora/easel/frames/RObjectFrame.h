#pragma once

#include "Tintora/Sources/Interface/widgets/RDrawnSprite.h"

namespace Tintora {

class RHotSpotItem;
class RHotSpotList;
class RPageObject;

// The thin outline, with its hot spot, that says a page object can be picked up. The frame maker owns it.
class RObjectFrame {
public:
    RObjectFrame(RPageObject& object, RHotSpotList& hotSpots);
    ~RObjectFrame();

    RPageObject& GetObject() const { return mObject; }
    const RHotSpotItem* GetHotSpot() const { return mHotSpot; }

    // At the object's present place.
    void Show();
    void Hide();

private:
    RPageObject& mObject;
    RHotSpotList& mHotSpots;
    RHotSpotItem* mHotSpot = nullptr;
    Rect mRect;
    RDrawnSprite mSprite;
};

}  // namespace Tintora
