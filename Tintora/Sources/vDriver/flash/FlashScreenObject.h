#pragma once

#include "Tintora/Sources/Interface/widgets/RDrawnSprite.h"

namespace Tintora {

class RFlashMovie;

// Shows a Flash movie over the painting, and moves it on at every frame while it plays. Its page object owns it.
class FlashScreenObject {
public:
    // The movie outlives it. Nothing is drawn outside `view`.
    FlashScreenObject(RFlashMovie& movie, const Rect& view);

    // Call when the movie has been moved, turned or stepped.
    void Update();
    void SetHidden(bool hidden);

private:
    void Step();
    void Draw();

    RFlashMovie& mMovie;
    Rect mView;
    RDrawnSprite mSprite;
    bool mHidden = false;
    bool mStale = true;
};

}  // namespace Tintora
