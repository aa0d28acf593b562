#pragma once

#include <memory>

#include "Tintora/Sources/vDriver/RDrawnSprite.h"

namespace Tintora {

class RHotSpotItem;
class RHotSpotList;
class RPageObject;

// The thin outline, with its hot spot, that says a page object can be picked up. The frame maker owns it.
class RObjectFrame {
public:
    // Shows nothing until Init.
    RObjectFrame(RPageObject& object, RHotSpotList& hotSpots);
    RObjectFrame(const RObjectFrame&) = delete;
    RObjectFrame& operator=(const RObjectFrame&) = delete;
    virtual ~RObjectFrame();

    RPageObject& GetObject() const { return mObject; }
    const RHotSpotItem* GetHotSpot() const { return mHotSpot; }
    const Rect& GetRect() const { return mRect; }
    bool IsVisible() const { return mVisible; }

    // Makes the outline and its hot spot around `rect`, the object's place on the screen.
    void Init(const Rect& rect, bool visible);
    void Show();
    void Hide();
    void SetRect(const Rect& rect);
    // Takes the outline and the hot spot away; the destructor does it too.
    void Destroy();
    void RemoveHotSpot();

private:
    void DrawOutline() const;

    RPageObject& mObject;
    RHotSpotList& mHotSpots;
    Rect mRect;
    bool mVisible = false;
    RHotSpotItem* mHotSpot = nullptr;
    std::unique_ptr<RDrawnSprite> mSprite;
};

}  // namespace Tintora
