/*
 * Draws a growing oval of inverted colour on the screen port, one step per timer tick, and leaves
 * the picture itself alone until Stop wipes it. Run sets up the burst, starts the timer and takes
 * the first step; Step calls Stop once the area is covered. Run suspends the driver's updates and
 * Finish resumes them, so the two must stay paired.
 */
#include "Tintora/tools/erasers/RDFirecracker.h"

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "Tintora/document/pages/RDocumentTransformer.h"
#include "Tintora/tools/framework/ToolNumber.h"

namespace Tintora {
namespace {

constexpr FourCC kTimeOut = "TOut"_cc;
constexpr int kPeriodMs = 120;
constexpr float kGrowth = 20;
// The rectangle covers the picture well before the oval inside it does.
constexpr int kExtraSteps = 6;

}  // namespace

RDFirecracker::RDFirecracker(CListener* owner)
    : REraser(owner, tool::kFirecracker), mTimer(this, RTimer::kPeriodic, kTimeOut) {}

void RDFirecracker::Run(Point point) {
    mBurst = Rect::At(point, {});
    mStepsCovering = 0;
    // The position has to be set before the base's Run, which plays the sound.
    if (mStartSound) mStartSound->SetPosition(RSmartLayout::GetCurrent().LayoutToWindow(point));
    if (IsOnTheScreen() && gDriver) gDriver->updatesSuspended = true;
    REraser::Run(point);
    mTimer.Start(kPeriodMs);
    Step();
}

void RDFirecracker::HandleMessage(const zfMessage& message, MessageWord /*extra*/) {
    // A tick that arrives after the end is ignored.
    if (message.code == kTimeOut && IsBusy()) Step();
}

void RDFirecracker::Step() {
    // At least 1, or at a tiny scale the burst would never grow and the show never end.
    const int growth = std::max(static_cast<int>(kGrowth * RDocumentTransformer().GetMeanScale()), 1);
    mBurst = mBurst.Inset(-growth, -growth);
    if (const dcPortID screen = GetScreen(); screen != kNoPort) {
        const dcPortScope port(screen);
        // The whole oval is inverted, which turns the previous one back inside it and leaves rings
        // one step wide.
        const dcClipScope clip(mArea);
        (void)dcInvertOval(mBurst);
    }
    if (IsOnTheScreen()) vdBlitToWindow(mBurst.Intersection(mArea));
    // Only steps that cover the area are counted, and the seventh of them ends the show.
    if (mBurst.Contains(mArea) && ++mStepsCovering > kExtraSteps) Stop();
}

void RDFirecracker::Finish() {
    if (IsOnTheScreen() && gDriver) gDriver->updatesSuspended = false;
    mTimer.Stop();
    REraser::Finish();
}

}  // namespace Tintora
