#pragma once

#include "Gravix/graphics/dcRegion.h"
#include "Tintora/Sources/vDriver/RDrawnSprite.h"

namespace Tintora {

class RFlashMovie;
class vObject;

// Shows a Flash movie over the painting, and moves it on at every frame while it plays. Its page object owns it.
class FlashScreenObject {
public:
    // The movie outlives it. Nothing is drawn outside `view`.
    FlashScreenObject(RFlashMovie& movie, const Rect& view);

    // Call when the movie has been moved, turned or stepped.
    void Update();
    void SetHidden(bool hidden);

private:
    // The screen object's procedures: before each frame is composed, to draw it, and while it is dragged.
    void FlashObjectUpdateRegion();
    void FlashObjectDraw();
    void FlashObjectDrag(vObject& sprite, dcRegion& dirty);

    RFlashMovie& mMovie;
    Rect mView;
    RDrawnSprite mSprite;
    bool mHidden = false;
    bool mStale = true;
};

}  // namespace Tintora
