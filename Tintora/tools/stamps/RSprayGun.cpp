/*
 * Sprays a drop at the press and more at the ticks of a timer until the release. SpawnDrop makes a
 * sprite with FinishDrop as its completion call, which paints the drop into the picture and
 * removes the sprite. FinishDrops does this at once for drops still moving, before a new stroke
 * and when a gun with a pattern is destroyed.
 */
#include "Tintora/tools/stamps/RSprayGun.h"

#include "Tintora/Sources/Interface/panels/CanvasArea.h"
#include "Tintora/Sources/vDriver/vdDriver.h"

namespace Tintora {
namespace {

constexpr FourCC kDropIsDue = "TOut"_cc;
constexpr std::uint32_t kDropIntervalMs = 150;
// Tells drops from the other sprites.
constexpr std::intptr_t kDropMark = "drop"_cc;

}  // namespace

RSprayGun::RSprayGun() : RTool(tool::kSprayGun), mTimer(this, RTimer::kPeriodic, kDropIsDue) {}

RSprayGun::~RSprayGun() {
    if (mDropVariants > 0) FinishDrops();
}

void RSprayGun::SetPattern(int animationID, int variants) {
    mDropAnimation = animationID;
    mDropVariants = variants;
}

void RSprayGun::PrepareStroke() {
    mTimer.Stop();
    FinishDrops();
}

void RSprayGun::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    RTool::MouseDown(point, dirty, settings);
    mTimer.Start(kDropIntervalMs);
    SpawnDrop();
    PlayFeedback(ToolFeedback::kStamp);
}

bool RSprayGun::MouseUp(Point point, dcRegion& dirty) {
    mTimer.Stop();
    return RTool::MouseUp(point, dirty);
}

void RSprayGun::HandleMessage(const zfMessage& message, MessageWord /*extra*/) {
    // A tick delivered after the release makes no drop.
    if (message.code == kDropIsDue && mMouseIsDown) SpawnDrop();
}

void RSprayGun::SpawnDrop() {
    // The timer runs on while the pointer is outside, so drops resume when it returns.
    if (mDropVariants <= 0 || !mClipBounds.Contains(mLastPoint)) return;
    // An animation of 500 with 3 variants gives 500 to 502.
    const int sequence = mDropAnimation + Random().InRange(0, mDropVariants - 1);
    vObject* drop = vdFindObject(vdNewObject(vObject::kStopAtEnd, sequence, mLastPoint));
    if (!drop) return;
    drop->completionProc = &FinishDrop;
    drop->userData2 = kDropMark;
    drop->clipRect = mClipBounds;
    drop->clipToRect = true;
}

void RSprayGun::FinishDrops() {
    for (vObject* sprite : vdAllObjects()) {
        if (!vObject::isAlive(sprite) || sprite->userData2 != kDropMark) continue;
        // With the call cleared, the step below cannot finish the drop ahead of the explicit
        // FinishDrop.
        sprite->completionProc = {};
        // A drop has no picture before its first step.
        if (dcRegion unused; sprite->firstStepPending) sprite->step(unused);
        FinishDrop(*sprite, vObject::kStopped);
    }
}

void RSprayGun::FinishDrop(vObject& drop, int notice) {
    if (notice != vObject::kStopped) return;
    const dcPortScope picture(GetPicturePort());
    drop.draw();
    // Without the mark, FinishDrops passes over this sprite.
    drop.userData2 = 0;
    vdInvalRect(drop.bounds);
    vObject::remove(&drop);
}

}  // namespace Tintora
