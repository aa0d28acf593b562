#pragma once

#include "Gravix/audio/graphs/AUPlayerRoot.h"
#include "platform/system/DistributedNotifications.h"

// The engine's root for plain and pseudo-spatial sound: its players mix through the stereo mixer. When the output
// device dies it stops at once, and when the device comes back it starts again if it was playing.
class GXPlayerRoot final : public AUMixedPlayerRoot {
public:
    GXPlayerRoot();
    ~GXPlayerRoot() override;

    // At once while the device is dead: no render cycle would come to end a deferred stop.
    void Stop() override;

    // On the main thread, as the program's distributed notifications bring the device's notices.
    void AudioDidDie();
    void AudioDidRevive();

protected:
    void GetMixerUnitDescription(platform::ComponentDescription& out) const override;

private:
    // Read by a stop on any thread.
    std::atomic<bool> mAudioDead = false;
    // Playing when the device died.
    bool mWasRunning = false;
    platform::NotificationObserver mDeathObserver;
    platform::NotificationObserver mRevivalObserver;
};
