/*
 * Puts itself on the speaker's list on Start and leaves it on Stop or destruction, so the list
 * keeps no pointer to a unit that is gone.
 */
#pragma once

#include "platform/audio/AUBase.h"
#include "platform/audio/Speaker.h"

namespace platform {

// Plays its input through the speaker.
class DefaultOutput : public AUOutputBase {
public:
    ~DefaultOutput() override { RemoveFromSpeaker(*this); }

    [[nodiscard]] Status Start() override {
        AddToSpeaker(*this);
        mRunning = true;
        return kNoError;
    }
    void Stop() override {
        RemoveFromSpeaker(*this);
        mRunning = false;
    }
    bool IsRunning() const override { return mRunning; }

private:
    std::atomic<bool> mRunning = false;
};

}  // namespace platform
