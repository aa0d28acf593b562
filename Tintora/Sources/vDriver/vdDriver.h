// The media driver: the composite picture and its backdrop, the screen objects, the loaded animations and the dirty
// area. The application owns the one record. This is the one header that a screen needs.
#pragma once

#include <memory>
#include <vector>

#include "Gravix/graphics/dcScopes.h"
#include "Tintora/Sources/vDriver/sound/vdSound.h"
#include "Tintora/Sources/vDriver/vdAnimations.h"
#include "Tintora/Sources/vDriver/vdObjects.h"
#include "Tintora/Sources/vDriver/vdScreen.h"

namespace Tintora {

class RPuffEffect;
class RSmartLayout;
class vdAnimationStore;

struct vdDriverState {
    // Becomes gDriver. `screen` is a 32-bit port the size of the layout's display; both must outlive the driver.
    vdDriverState(dcPortID window, dcPortID screen, RSmartLayout& screenLayout);
    vdDriverState(const vdDriverState&) = delete;
    vdDriverState& operator=(const vdDriverState&) = delete;
    ~vdDriverState();

    RSmartLayout& layout;
    dcPortID windowPort = kNoPort;
    dcPortID screenPort = kNoPort;    // the composite picture, in which objects draw
    dcPortID backdropPort = kNoPort;  // what lies under them, the child's picture included
    Rect screenRect;

    vObject* headSentinel = nullptr;
    vObject* tailSentinel = nullptr;
    std::unique_ptr<vdAnimationStore> animations;
    std::unique_ptr<RPuffEffect> puffEffect;

    std::uint32_t clock = 0;  // at the start of the frame
    bool updating = false;
    bool updatesSuspended = false;
    bool blitSuppressed = false;
    bool flushRequested = false;   // The next blit reaches the display at once.
    bool boundsOnlyDirty = false;  // One rectangle around everything dirty, instead of a list.
    // What was marked dirty between frames, kept as it came: a region sorts itself at every addition.
    std::vector<Rect> pendingDirty;
    dcRegion frameDirty;

    bool soundEnabled = true;
    int volumeLevel = 0;

    std::uint32_t mouseModifiers = 0;
    int dragCount = 0;
    Point lastDragPoint;

private:
    dcOwnedPort mBackdrop;
};

// Null before start-up and after shut-down, when every vd function does nothing.
extern vdDriverState* gDriver;

// Unloads every animation, disposes of every object, stops the sounds and forgets what is dirty.
void vdResetDriver();

}  // namespace Tintora
