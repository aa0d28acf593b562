/*
 * Sets up and takes down the driver's state, through which the rest of the driver is reached.
 * Objects live in a linked list between two sentinels, so insertion and traversal need no special
 * case for an empty list.
 */
#include "Tintora/Sources/vDriver/vdDriver.h"

#include <stdexcept>

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/vDriver/effects/RPuffEffect.h"
#include "Tintora/Sources/vDriver/vdAnimationStore.h"
#include "Tintora/application/layout/RSmartLayout.h"

namespace Tintora {
namespace {

vObject* NewSentinel(int id, std::uint32_t flags) {
    auto* sentinel = new vObject(flags);
    sentinel->id = id;
    sentinel->running = false;
    sentinel->clearProcs(true, true, true);
    return sentinel;
}

}  // namespace

vdDriverState* gDriver = nullptr;

vdDriverState::vdDriverState(dcPortID window, dcPortID screen, RSmartLayout& screenLayout)
    : layout(screenLayout),
      windowPort(window),
      screenPort(screen),
      screenRect(screenLayout.GetDisplayRect()),
      animations(std::make_unique<vdAnimationStore>(screenLayout)),
      mBackdrop(screenRect.GetSize(), dcGetPixelMap(screen).depth) {
    // Thrown before the sentinels are allocated and before gDriver is set, so a failed start
    // leaves neither behind.
    if (!mBackdrop) throw std::runtime_error("cannot make the backdrop");
    backdropPort = mBackdrop.id();
    (void)dcCopyBits(backdropPort, screenPort, screenRect, screenRect);

    headSentinel = NewSentinel(vObject::kHeadId, vObject::kBackLayer);
    tailSentinel = NewSentinel(vObject::kTailId, vObject::kFrontMark);
    tailSentinel->linkAfter(*headSentinel);

    gDriver = this;
    vdResetSoundSettings();
}

vdDriverState::~vdDriverState() {
    // gDriver stays set until the end, because vdResetDriver and the unloading it relies on return
    // at once when it is null.
    updating = false;
    vdResetDriver();
    puffEffect.reset();
    while (headSentinel->next) delete headSentinel->next;
    delete headSentinel;
    gDriver = nullptr;
}

void vdResetDriver() {
    if (!gDriver) return;
    vdUnloadAnimation(0);
    // Cleared after the objects are gone, so that any area marked by their removal is forgotten
    // too.
    gDriver->frameDirty = {};
    gDriver->pendingDirty.clear();
    vdResetSoundSettings();
}

}  // namespace Tintora
