/*
 * Plays the puff animation over an area, shifted where needed to stay on the canvas. The driver
 * owns the one effect object, which opens the archive and loads the animation on demand.
 * PlayPuffAt moves the animation's shared frame record into place and then starts an object on it,
 * which its done procedure removes.
 */
#include "Tintora/Sources/vDriver/effects/RPuffEffect.h"

#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "Tintora/application/locator/ContentArchives.h"
#include "content/ids/PuffEffect.h"

namespace Tintora {
namespace {

constexpr char kArchive[] = "PuffEffect";
using ids::PuffEffect::kPuff;

int LargestSide(int slot) {
    int side = 0;
    for (int cel = 1; cel <= vdGetCelCount(slot); ++cel) {
        const Size size = vdGetCelSize(slot, cel);
        side = std::max({side, size.width, size.height});
    }
    return side;
}

void vdPuffDone(vObject& object, int) {
    vObject::remove(&object);
}

}  // namespace

RPuffEffect::~RPuffEffect() {
    vdUnloadAnimation(kPuff);
    if (mArchiveOpen) (void)CloseContentArchive(kArchive);
}

bool RPuffEffect::Open() {
    if (!mArchiveOpen) mArchiveOpen = OpenContentArchive(kArchive) == kNoError;
    // An animation that is already loaded is enough, even if the archive did not open; opening is
    // then tried again on the next call.
    return vdFindAnimationSlot(kPuff) >= 0 || vdLoadAnimation(kPuff, kAllFrames, 0, false) >= 0;
}

RPuffEffect* GetPuffEffects() {
    if (!gDriver) return nullptr;
    if (!gDriver->puffEffect) gDriver->puffEffect = std::make_unique<RPuffEffect>();
    return gDriver->puffEffect.get();
}

vObject* PlayPuffAt(RPuffEffect* effect, const Rect& area) {
    // Opened each time, because a change of screen may have unloaded every animation.
    if (!effect || !effect->Open()) return nullptr;
    const std::optional<vdFrameRecord> record = vdFindFrameRecord(kPuff);
    const Rect& canvas = gDriver->layout.GetCanvasRect();
    if (!record || !area.Intersects(canvas)) return nullptr;

    // The largest side over all cels gives a square that has room for each of them.
    const int side = LargestSide(vdFindAnimationSlot(kPuff));
    const Rect centres = canvas.Inset(side / 2, side / 2);
    const Point wanted = area.Intersection(canvas).Center();
    // On a canvas from 0 to 800 with a side of 100, centres run from 50 to 750, so a wanted 790
    // becomes 750 and the puff spans 700 to 800. std::clamp would not do: on a canvas smaller than
    // the puff its low bound could exceed its high one.
    const Point centre{std::min(std::max(wanted.x, centres.left), centres.right),
                       std::min(std::max(wanted.y, centres.top), centres.bottom)};
    record->setRect(Rect::At(centre - Point{side / 2, side / 2}, {side, side}));

    vObject* puff = vdFindObject(vdNewObjectWithDoneProc(vObject::kStopAtEnd, kPuff, vdPuffDone));
    // Placed at once: another puff before the next frame moves the record again.
    if (puff) puff->playAnimation();
    return puff;
}

}  // namespace Tintora
