#pragma once

#include "Tintora/Sources/Text/speech/RSpeechHandler.h"
#include "platform/speech/Speech.h"

namespace Tintora {

class SpeechChannel;

// The speech handler over the platform's voices, which it tunes for young listeners.
class RAppleSpeechHandler final : public RSpeechHandler {
public:
    RAppleSpeechHandler();
    ~RAppleSpeechHandler() override;

    void Speak(std::string_view text, SpeakOptions options = {}) override;
    bool IsBusy() override;
    void Stop() override;
    void Shutdown() override;
    bool SetVoice(int index) override;
    int GetDefaultVoice() const override { return 0; }

private:
    void SpeechDone();

    std::span<const platform::Voice> mVoices;
    std::unique_ptr<SpeechChannel> mChannel;  // Null without speech.
    int mVoiceIndex = 0;
    std::optional<platform::VoiceTuning> mTuning;
    // Whether the end of the last Speak is told.
    bool mAsynchronous = false;
};

}  // namespace Tintora
