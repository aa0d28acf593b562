#pragma once

#include "Gravix/additions/CAMutex.h"
#include "Gravix/audio/audioSpatial.h"
#include "Gravix/audio/players/AUMixedPlayer.h"
#include "Gravix/audio/players/GXPlayerFactory.h"

// The player of an audio object. It places its sound left to right by a point of the screen, which stays where it is
// put, follows the pointer, or glides to a second point over the rest of the sound.
class GXSoundPlayer final : public AUMixedPlayer, public GXPlayerFactory::GXSpatialTyper {
public:
    explicit GXSoundPlayer(const ChildInfo& info);
    ~GXSoundPlayer() override;

    // Starts in the middle of the present spatial space.
    void AttachToRoot() override;

    // kAudioPlain while spatial sound is switched off. Throws for an unknown type.
    void SetSpatialType(int type) override;
    int GetSpatialType() const { return mSpatialType; }
    void SetFirstPosition(Point position);
    void SetSecondPosition(Point position);
    // Called for the frames of each slice, on the render thread.
    void StepPlacement(std::int64_t frames);

    // The identifier it is parked under when it is given back; 0 for none.
    std::uint16_t mID = 0;

private:
    void ResetPlacement();
    void PlaceAt(float x);

    std::atomic<int> mSpatialType = kAudioPlain;
    CAMutex mPlacementGuard{"GXSoundPlayer::mPlacementGuard"};
    Rect mSpace;
    // Stereo tells only left from right, so only x is kept.
    float mX = 0;
    std::optional<float> mStep;  // While it glides.
    std::int64_t mFrameCount = 0;
};
