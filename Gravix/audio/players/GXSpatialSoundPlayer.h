#pragma once

#include "Gravix/additions/CAMutex.h"
#include "Gravix/audio/players/GXSoundPlayer.h"
#include "platform/graphics/Path.h"

// The player that the factories make. It places its sound at the first position, glides it to the second one over the
// rest of the sound, or lets it follow the tracking point. A move is made once more than 1024 frames have been rendered
// since the last one.
class GXSpatialSoundPlayer final : public GXSoundPlayer {
public:
    static constexpr std::uint32_t kFramesPerStep = 1024;

    explicit GXSpatialSoundPlayer(const ChildInfo& info) : GXSoundPlayer(info) {}
    ~GXSpatialSoundPlayer() override = default;

    void SetSpatialType(int type) override;
    // These throw kBadSpatialTypeError while the player has no spatial type.
    void ApplySpatialType() override;
    void ApplyFirstPosition() override;
    void StartMotion() override;
    void StepMotion(std::uint32_t notification, std::uint32_t frames) override;
    void StepTracking(std::uint32_t notification, std::uint32_t frames) override;

private:
    void RequireSpatialType() const;
    // Whether this notification's frames bring the next move.
    bool CountFrames(std::uint32_t frames);
    // The half mixer takes the point; the pan unit, when it is in the chain, follows it.
    void MoveTo(const platform::PointF& position);

    // Keeps the main thread's placing apart from the render thread's moves.
    CAMutex mPlacementGuard{"GXSpatialSoundPlayer::mPlacementGuard"};
    platform::PointF mStep;
    std::uint32_t mFrameCount = 0;
    std::uint32_t mMixerType = 0;
};
