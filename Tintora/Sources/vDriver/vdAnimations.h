// Loading animations from the open archives, and asking about their cels and sequences.
#pragma once

#include <vector>

#include "Tintora/Sources/vDriver/vObject.h"

namespace Tintora {

class vdAnimationStore;

inline constexpr int kAllFrames = -1;
inline constexpr int kFromAnimationId = -1;

// Returns the slot, or -1. Of `frameCount` sequences `preloadCount` are read now (0: all), the rest when first played.
int vdLoadAnimation(int animationId, int frameCount = kAllFrames, int preloadCount = 0, bool withRegistration = true,
                    int firstFrameId = kFromAnimationId);
// Also disposes of the objects that show it, and lowers the later slots. Id 0 unloads and disposes of everything.
void vdUnloadAnimation(int animationId);
int vdFindAnimationSlot(int animationId);
// The screen's animations, into which vdLoadAnimation loads; null before there is a screen.
vdAnimationStore* vdGetAnimationStore();

int vdGetCelCount(int slot);
// The cel's engine bitmap, which may be drawn into. Cels count from 1; one that is not there is empty.
MutableByteSpan vdGetCelBitmap(int slot, int cel);
Size vdGetCelSize(int slot, int cel);
// Valid until its animation is unloaded.
std::optional<vdFrameRecord> vdFindFrameRecord(int sequenceId);

// Draws into the current port and returns the rectangle covered.
Rect vdDrawAnimationFrame(int slot, Point position, int cel);
Rect vdDrawAnimationFrame(vdAnimationStore& animations, int slot, Point position, int cel);
// Draws a sequence's first step into the backdrop and returns its bounds. `showNow` also marks them dirty.
Rect vdDrawAnimationOnce(int animationId, bool showNow = true, vObject::Proc framePartProc = {},
                         void* userData1 = nullptr, std::intptr_t userData2 = 0);

// The cels of a sequence's first step.
std::vector<Rect> vdGetAnimationPartRects(int animationId);
std::vector<Point> vdCollectAnimationParts(int animationId);
Rect vdGetAnimationBounds(int animationId);
// Moves every loaded sequence of the animation, so that the first is centred on `rect`.
void vdCenterAnimationInRect(const Rect& rect, int animationId);

}  // namespace Tintora
