/*
 * Ties the root to the life of the output device: the two observers set mAudioDead, which makes
 * Stop immediate, and mWasRunning carries the playing state from the death to the revival.
 */
#include "Gravix/audio/graphs/GXPlayerRoot.h"

#include "Gravix/audio/audioDevices.h"
#include "Gravix/audio/foundation/AUDeviceMonitor.h"

GXPlayerRoot::GXPlayerRoot()
    : mAudioDead(!audioIsOutputDeviceAlive()),
      mDeathObserver(std::string(kAUAudioDidDieNotification), kAUAudioOutputDeviceObject,
                     [this](const platform::Notification&) { AudioDidDie(); }),
      mRevivalObserver(std::string(kAUAudioDidReviveNotification), kAUAudioOutputDeviceObject,
                       [this](const platform::Notification&) { AudioDidRevive(); }) {}

GXPlayerRoot::~GXPlayerRoot() {
    // Closed here, while virtual calls still reach this class's overrides; in a base destructor
    // they no longer would.
    CloseGraph();
}

void GXPlayerRoot::GetMixerUnitDescription(platform::ComponentDescription& out) const {
    out = platform::kStereoMixerComponent;
}

void GXPlayerRoot::Stop() {
    if (!mAudioDead) {
        AUMixedPlayerRoot::Stop();
        return;
    }
    const bool stopImmediately = mStopImmediately.exchange(true);
    AUMixedPlayerRoot::Stop();
    if (mAudioDead) mStopImmediately = stopImmediately;
}

void GXPlayerRoot::AudioDidDie() {
    // Read before the stop below, which would change the answer.
    mWasRunning = IsPlaying();
    // Set before Stop, which otherwise would only defer.
    mAudioDead = true;
    if (mWasRunning) Stop();
}

void GXPlayerRoot::AudioDidRevive() {
    mAudioDead = false;
    if (mWasRunning) Start();
}
