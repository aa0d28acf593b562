/*
 * Starts timed drips along a stroke and paints each into the picture when it ends. Track creates a
 * sprite, takes its first step and sends a message, on which HandleMessage sets it running. mDrips
 * holds the ids of the drips still wet. Dry takes them off it, whether called at the end of an
 * animation, by PrepareStroke or through the destructor.
 */
#include "Tintora/tools/brushes/paint/RDrippy.h"

#include "Gravix/Sources/OS/sysServices.h"
#include "Tintora/Sources/vDriver/vdAnimations.h"
#include "Tintora/Sources/vDriver/vdObjects.h"

namespace Tintora {
namespace {

enum class DripMessage { kStart = 16003 };  // The short parameter is the sprite's id.

constexpr int kDripAnimation = 3200;
constexpr int kDripWidth = 12;

int ChooseSequence(ToolRandom& random, int sizeLevel) {
    // Levels up to 2 choose from 3200 on, larger ones from 3208 on.
    if (sizeLevel <= 2) return kDripAnimation + random.InRange(0, 7);
    return kDripAnimation + 8 + random.InRange(0, 15);
}

}  // namespace

RDrippy::~RDrippy() {
    // Drying comes first, because it draws from the animation's cels and the sprites' draw
    // procedures hold this brush.
    RDrippy::PrepareStroke();
    if (mAnimationLoaded) vdUnloadAnimation(kDripAnimation);
}

ToolResult RDrippy::Activate(dcPortID port, const Rect& area) {
    if (!mAnimationLoaded) mAnimationLoaded = vdLoadAnimation(kDripAnimation) >= 0;
    return RCustomBrush::Activate(port, area);
}

void RDrippy::PrepareStroke() {
    while (!mDrips.empty()) Dry(mDrips.back());
}

void RDrippy::MouseDown(Point point, dcRegion& dirty, const ToolSettings& settings) {
    RCustomBrush::MouseDown(point, dirty, settings);
    mStrokeEnded = false;
    mNextDripTime = sysGetMilliseconds();
}

void RDrippy::Track(Point point, dcRegion& dirty) {
    RCustomBrush::Track(point, dirty);
    const std::uint32_t now = sysGetMilliseconds();
    // The signed difference still works when the millisecond counter wraps: a time of 5 against a
    // due time of 0xFFFFFFF0 gives 21, so the drip is due.
    if (mStrokeEnded || static_cast<std::int32_t>(now - mNextDripTime) < 0) return;
    mNextDripTime = now + Random().InRange(100, 150);
    if (mCanvasRect.Contains(mLastPoint)) Drip(mLastPoint);
}

void RDrippy::Drip(Point point) {
    vObject* drip = vdFindObject(vdNewObject(vObject::kStopAtEnd | vObject::kStopAfterFirstStep,
                                             ChooseSequence(Random(), mSizeLevel), point - Point{kDripWidth / 2, 0}));
    if (!drip) return;
    drip->drawProc = [this](vObject& self) { DrawDrip(self); };
    dcRegion unused;
    drip->step(unused);
    // Listed before the message goes out, since HandleMessage ignores an id that isn't in mDrips.
    mDrips.push_back(drip->id);
    SendTo(this, DripMessage::kStart, {}, drip->id);
    if (!Sounds().IsPlaying(ToolSound::kSpecialFx)) Sounds().Play(ToolSound::kSpecialFx);
}

void RDrippy::HandleMessage(const zfMessage& message, MessageWord /*extra*/) {
    if (message.code != DripMessage::kStart || std::ranges::count(mDrips, message.shortParam) == 0) return;
    if (vObject* drip = vdFindObject(message.shortParam)) {
        drip->flags &= ~vObject::kStopAfterFirstStep;
        drip->playAnimation(0, [this](vObject& self, int notice) {
            if (notice == vObject::kStopped || notice == vObject::kScriptEnded) Dry(self.id);
        });
    }
}

void RDrippy::DrawDrip(vObject& drip) const {
    const dcClipScope clip(mClipBounds);
    for (const vObject::Part& part : drip.listedParts()) {
        const platform::Image shape = dcDecodeBitmap(vdGetCelBitmap(drip.slotIndex, part.cel));
        // The cel gives only the alpha; the colour is the stroke's.
        shape.View().Transform([this](Pixel p) { return WithAlpha(mStrokeColor, AlphaOf(p)); });
        (void)dcDrawImage({shape.View(), platform::AlphaKind::kStraight}, drip.partRect(part));
    }
}

void RDrippy::Dry(int dripID) {
    // Erasing first makes a second call for the same drip do nothing.
    if (std::erase(mDrips, dripID) == 0) return;
    vObject* drip = vdFindObject(dripID);
    if (!drip) return;
    const dcPortScope picture(mWorkPort);
    DrawDrip(*drip);
    // During a frame the sprite outlives this call.
    drip->drawProc = [](vObject&) {};
    vObject::remove(drip);
}

}  // namespace Tintora
