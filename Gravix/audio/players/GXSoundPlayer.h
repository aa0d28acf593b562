#pragma once

#include <optional>

#include "Gravix/audio/audioSpatial.h"
#include "Gravix/audio/players/AUMixedPlayer.h"
#include "Gravix/audio/players/GXPlayerFactory.h"
#include "platform/system/DistributedNotifications.h"

class AU2DHalfMixer;

// The player of an audio object. It keeps the sound's spatial type and positions, places its sound through a half
// mixer on its bus of the root's mixer, and stops waiting for the render thread while the output device is dead. The
// placing steps are its subclass's.
class GXSoundPlayer : public AUMixedPlayer, public GXPlayerFactory::GXSpatialTyper {
public:
    explicit GXSoundPlayer(const ChildInfo& info);
    ~GXSoundPlayer() override;

    void DetachFromRoot() override;

    // Only stores the type and puts the pan unit in the chain for a pan-only placement; ChangeSpatialType applies it.
    void SetSpatialType(int type) override;
    // The placing steps; they do nothing here.
    virtual void ApplySpatialType() {}
    virtual void ApplyFirstPosition() {}
    virtual void StartMotion() {}
    // On the render thread, with the frames of the time notification.
    virtual void StepMotion(std::uint32_t /*notification*/, std::uint32_t /*frames*/) {}
    virtual void StepTracking(std::uint32_t /*notification*/, std::uint32_t /*frames*/) {}
    // The output device went or came back: while it is dead, starts and stops do not wait for a render cycle. Any
    // thread.
    void AudioDidDie();
    void AudioDidRevive();

    int GetSpatialType() const { return mSpatialType; }
    bool IsMoving() const { return mMotion != 0; }

    // The identifier it is parked under when it is given back; 0 for none.
    std::uint16_t mID = 0;

protected:
    void DidOpenGraph() override;
    void WillCloseGraph() override;
    std::unique_ptr<AUMixerWrapperBase> CreateMixerInput() override;
    // Throws while the player has no bus wrapper.
    AU2DHalfMixer& HalfMixer() const;

    // 0 not placed, kAudioFollowsPointer or kAudioStaysInPlace.
    std::atomic<int> mSpatialType = kAudioPlain;
    // 1 while the sound glides to the second position.
    std::atomic<int> mMotion = 0;
    Point mFirstPosition{};
    Point mSecondPosition{};

private:
    friend void ChangeSpatialType(GXSoundPlayer* player, int type);
    friend Status audioSetSpatialFirstPosition(GXSoundPlayer* player, std::optional<Point> position);
    friend Status audioSetSpatialSecondPosition(GXSoundPlayer* player, std::optional<Point> position);

    // Spatial sound was switched on or off, or its mode changed.
    void SpatialModeDidChange();

    // Owned by the mixed player as its bus wrapper.
    AU2DHalfMixer* mHalfMixer = nullptr;
    platform::NotificationObserver mPseudoModeObserver;
    platform::NotificationObserver mEnableObserver;
};
