#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tintora {

// True when the machine has at least one voice to read with.
bool IsSpeechAvailable();

class RUserDict;

struct SpeakOptions {
    bool asynchronous = true;
    bool skipDictionary = false;
    // Unless quiet, the end of the speech also stops the easel's playing.
    bool quiet = true;
    bool utf8 = true;  // Otherwise Mac Roman.
};

// Reads text aloud, with the user's own pronunciations. When an asynchronous speech has run to its end, the
// application gets AppMessage::kSpeechFinished. Without a synthesiser there are no voices and nothing happens.
class RSpeechHandler {
public:
    static constexpr int kNoVoice = -1;

    virtual ~RSpeechHandler();

    virtual void Speak(std::string_view text, SpeakOptions options = {}) = 0;
    virtual bool IsBusy() = 0;
    virtual void Stop() = 0;
    virtual void Shutdown() = 0;
    // `index` counts from 0 in GetVoiceNames. False without speech.
    virtual bool SetVoice(int index) = 0;
    virtual int GetDefaultVoice() const { return GetVoiceCount() - 1; }

    // For a newly logged-in user.
    void ReloadUserDictionary();
    // The row of the tuning table for a tuned voice, else the voice's number from 1; not an index for SetVoice.
    int GetCurrentVoice() const { return mCurrentVoice; }
    const std::vector<std::string>& GetVoiceNames() const { return mVoiceNames; }
    int GetVoiceCount() const { return mVoiceCount; }
    // What the synthesiser is given, always in UTF-8.
    std::string PrepareSpeechText(std::string_view text, bool skipDictionary, bool utf8) const;

protected:
    RSpeechHandler();

    // Of the last Speak.
    bool mQuiet = true;
    int mVoiceCount = 0;
    int mCurrentVoice = kNoVoice;
    std::vector<std::string> mVoiceNames;

private:
    std::unique_ptr<RUserDict> mUserDict;
};

// The one handler, made on first use and released with the shared objects.
RSpeechHandler& GetSharedSpeechHandler();
bool HasSharedSpeechHandler();
// Gives the handler, when there is one, the dictionary of the user who has just logged in.
void ReloadSpeechUserData();
void ReleaseSharedSpeechHandler();

}  // namespace Tintora
