/*
 * Stamps cels of an animation in place of the base's picture. SetPattern chooses the animation;
 * each PaintAt looks up its slot, draws the cel in mFrame and then picks the next by chance.
 */
#include "Tintora/tools/stamps/RCyclic.h"

#include "Gravix/graphics/dcScopes.h"
#include "Tintora/Sources/vDriver/vdAnimationStore.h"
#include "Tintora/Sources/vDriver/vdAnimations.h"

namespace Tintora {
namespace {

constexpr int kFirstRollerSound = 120;

}  // namespace

void RCyclic::SetPattern(vdAnimationStore* animations, int animationID, int index) {
    mAnimations = animations;
    mAnimationID = animationID;
    mFrame = kFirstFrame;
    // Pattern 3 plays sound 123.
    SetSound(ToolSound::kStart, kFirstRollerSound + index);
}

int RCyclic::FindAnimationSlot() const {
    return mAnimations ? mAnimations->findSlot(mAnimationID) : -1;
}

void RCyclic::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    RSimpleBitmap::MouseDown(point, dirty, settings);
    PlayFeedback(ToolFeedback::kStamp);
}

void RCyclic::PaintAt(int x, int y, dcRegion& dirty) {
    const int slot = FindAnimationSlot();
    // A missing store gives -1, and then neither the picture nor mFrame changes.
    if (slot < 0) return;
    const dcClipScope clip(mClipRegion);
    // Uses the cel picked by the previous stamp, so the first stamp after SetPattern is
    // kFirstFrame.
    mBrushRect = vdDrawAnimationFrame(*mAnimations, slot, {x, y}, mFrame);
    dcRegionBoundsUnionRect(dirty, mBrushRect);
    // The last cel is never stamped.
    mFrame = Random().InRange(kFirstFrame, mAnimations->celCount(slot) - 1);
}

}  // namespace Tintora
