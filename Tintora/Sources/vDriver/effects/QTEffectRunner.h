// Plays one picture transition into a port, by the clock: Setup, BeginSequence, Start, then Step until it is over.
#pragma once

#include <optional>

#include "Gravix/graphics/dcScopes.h"
#include "Gravix/graphics/effects/EffectDescription.h"

namespace Tintora {

class QTEffectRunner {
public:
    static constexpr Status kBadEffect = -50;
    static constexpr Status kNoMemory = -108;
    // A frame lasts this divided by the frame count, in whole ticks: 120 frames take two seconds.
    static constexpr int kNominalTicks = 180;

    // The pictures must outlive the run; crop them to use a part. `description`, the bytes of an effect file, takes
    // the place of `effectType` unless it is empty.
    [[nodiscard]] Status Setup(PixelView sourceA, PixelView sourceB, FourCC effectType, int frameCount,
                               ByteSpan description = {});
    // Frames are stretched over `destRect`; without one they lie at 0, 0.
    [[nodiscard]] Status BeginSequence(dcPortID destPort, std::optional<Rect> destRect = {});
    // All steps up to the first frame, with one picture as both sources.
    [[nodiscard]] Status SetupAndStart(PixelView source, dcPortID destPort, FourCC effectType,
                                       std::optional<Rect> destRect = {}, ByteSpan description = {});

    void Start();
    void Stop() { mRunning = false; }
    // Draws the frame that is due, if it is a new one. True once that is the last.
    bool Step();
    bool IsFinished() const { return mCurrentFrame > mFrameCount; }

private:
    void DrawFrame(int frame);

    EffectDescription mEffectDescription;
    PixelView mSourceA;
    PixelView mSourceB;
    dcOwnedPort mFrame;  // So that the destination may be one of the sources.
    dcPortID mDestPort = kNoPort;
    Rect mDestRect;
    std::optional<std::uint32_t> mStartTick;
    int mFrameCount = 30;
    int mCurrentFrame = 0;
    bool mRunning = false;
};

}  // namespace Tintora
