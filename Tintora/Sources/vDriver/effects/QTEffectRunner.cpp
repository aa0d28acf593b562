/*
 * Renders a transition between two pictures into a frame of its own and copies that to the
 * destination port. Setup picks the effect and the sources, BeginSequence makes the frame, and
 * Start clears the clock. Step then works out from the ticks gone by which frame is due, so slow
 * callers skip frames instead of lengthening the run.
 */
#include "Tintora/Sources/vDriver/effects/QTEffectRunner.h"

#include <algorithm>

#include "Gravix/graphics/dcGraphics.h"
#include "Gravix/graphics/effects/TransitionKernels.h"
#include "platform/system/Clock.h"

namespace Tintora {

Status QTEffectRunner::Setup(PixelView sourceA, PixelView sourceB, FourCC effectType, int frameCount,
                             ByteSpan description) {
    *this = {};
    const auto effect = description.empty() ? EffectDescription{effectType} : EffectDescription::Parse(description);
    if (!effect || !IsTransitionKernel(effect->type)) return kBadEffect;
    mEffectDescription = *effect;
    mFrameCount = std::max(frameCount, 1);
    // Each picture is cropped to the other's bounds, which leaves the part they share: 100 by 80
    // and 60 by 90, both from 0, 0, become 60 by 80.
    mSourceA = sourceA.Crop(sourceB.Bounds());
    mSourceB = sourceB.Crop(sourceA.Bounds());
    return kNoError;
}

Status QTEffectRunner::BeginSequence(dcPortID destPort, std::optional<Rect> destRect) {
    // Also the case after a Setup that failed, since it clears the sources before it checks the
    // effect.
    if (mSourceA.IsEmpty()) return kBadEffect;
    mDestPort = destPort;
    mDestRect = destRect.value_or(mSourceA.Bounds());
    mFrame = dcOwnedPort(mSourceA.GetSize());
    return mFrame ? kNoError : kNoMemory;
}

Status QTEffectRunner::SetupAndStart(PixelView source, dcPortID destPort, FourCC effectType,
                                     std::optional<Rect> destRect, ByteSpan description) {
    if (const Status status = Setup(source, source, effectType, 1, description)) return status;
    if (const Status status = BeginSequence(destPort, destRect)) return status;
    Start();
    Step();
    return kNoError;
}

void QTEffectRunner::Start() {
    mCurrentFrame = 0;
    mRunning = true;
    mStartTick.reset();
}

bool QTEffectRunner::Step() {
    if (!mRunning) return false;
    const std::uint32_t now = platform::TickCount();
    // The clock starts at the first step, not in Start. With 30 frames each lasts 180 / 30 = 6
    // ticks, so a step 20 ticks later draws frame 3. Above 180 frames the division gives 0, which
    // is raised to 1 tick.
    if (!mStartTick) {
        mStartTick = now;
        DrawFrame(0);
    } else if (const int due = static_cast<int>(now - *mStartTick) / std::max(kNominalTicks / mFrameCount, 1);
               due > mCurrentFrame) {
        // Kept unclamped, unlike the frame drawn, because IsFinished looks for a count above
        // mFrameCount.
        mCurrentFrame = due;
        DrawFrame(std::min(due, mFrameCount));
    }
    return mCurrentFrame >= mFrameCount;
}

void QTEffectRunner::DrawFrame(int frame) {
    if (!mFrame) return;
    RenderTransition(mEffectDescription, mSourceA, mSourceB,
                     static_cast<float>(frame) / static_cast<float>(mFrameCount), mFrame.pixels());
    (void)dcCopyBits(mDestPort, mFrame.id(), mDestRect, mFrame.rect());
}

}  // namespace Tintora
