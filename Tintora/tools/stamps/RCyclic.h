// The roller. Each stamp is a cel, chosen by chance, of an animation that the roller panel keeps loaded.
#pragma once

#include "Tintora/tools/stamps/RSimpleBitmap.h"

namespace Tintora {

class vdAnimationStore;

class RCyclic : public RSimpleBitmap {
public:
    // The animation is one of `animations`, which the panel keeps loaded while the roller has it; without them nothing
    // is stamped. `index` is the pattern's place in the strip, which chooses its sound.
    void SetPattern(vdAnimationStore* animations, int animationID, int index);

    void SetStampBitmap(ByteSpan /*picture*/) override {}
    void MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) override;
    void PaintAt(int x, int y, dcRegion& dirty) override;

private:
    static constexpr int kFirstFrame = 1;

    // Asked at every stamp, because slots move when other animations are unloaded.
    int FindAnimationSlot() const;

    vdAnimationStore* mAnimations = nullptr;
    int mAnimationID = -1;
    int mFrame = kFirstFrame;
};

}  // namespace Tintora
