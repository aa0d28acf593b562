/*
 * Looks up the effect's description by its number, sets up a runner from the picture's pixels to a
 * white image of the same size, and draws its frames into the screen port. The loop holds the
 * caller until the runner reports the end, at a pace of no more than one frame a tick.
 */
#include "Tintora/tools/erasers/RQuickTimeFX.h"

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/vDriver/effects/QTEffectRunner.h"
#include "Tintora/Sources/vDriver/effects/TransitionFiles.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/tools/framework/ToolNumber.h"
#include "platform/events/EventLoop.h"
#include "platform/graphics/Image.h"

namespace Tintora {
namespace {

constexpr int kFrameCount = 120;
constexpr std::size_t kLongestDescription = 1000;

// From tool::kClockFace on.
constexpr const char* kEffectFiles[] = {"Clock Face",   "Iris Heart", "Iris Star", "Windmill", "Page Tear",
                                        "Spiral",       "Implode",    "Engulf",    "Fade",     "Explode",
                                        "Kaleidoscope", "Waterfall",  "Wipe Right"};

}  // namespace

void RQuickTimeFX::Run(dcPortID picture, dcPortID screen, const Rect& area) const {
    // tool::kClockFace gives 0, and numbers outside the table's thirteen names return before
    // anything is drawn.
    const int index = mEffectNumber - tool::kClockFace;
    if (picture == kNoPort || screen == kNoPort || index < 0 || index >= std::ssize(kEffectFiles)) return;
    const bool onTheScreen = gDriver && screen == gDriver->screenPort;
    Bytes description = LoadEffectFile(kEffectFiles[index]);
    // The minimum keeps a short description from being padded up to the limit.
    description.resize(std::min(description.size(), kLongestDescription));

    // Declared before the runner and so destroyed after it, which keeps the view handed to Setup
    // valid throughout.
    const platform::Image white(area.GetSize(), kDcWhite.pixel());
    QTEffectRunner runner;
    if (runner.Setup(dcGetPixels(picture).Crop(area), white.View(), 0, kFrameCount, description) != kNoError) return;
    if (runner.BeginSequence(screen, area) != kNoError) return;

    for (runner.Start(); !runner.IsFinished();) {
        // Taken before the step, so that drawing time counts towards the tick. A step that
        // overruns leaves a negative rest, which is raised to zero below.
        const platform::Duration nextFrame = platform::Now() + platform::FromTicks(1);
        runner.Step();
        if (onTheScreen) {
            gDriver->flushRequested = true;
            vdBlitToWindow(area);
        }
        platform::Delay(std::max(nextFrame - platform::Now(), platform::Duration::zero()));
    }
}

}  // namespace Tintora
