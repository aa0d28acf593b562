/*
 * Speaks text through a single SpeechChannel, which exists only if the system has voices; without
 * it the calls do nothing. SetVoice stores the voice and tuning that the next Speak uses, and
 * SpeechDone tells the application when asynchronous speech has ended.
 */
#include "Tintora/Sources/Text/speech/RAppleSpeechHandler.h"

#include "Tintora/Sources/Interface/panels/EaselMessage.h"
#include "Tintora/Sources/Interface/panels/PanelHost.h"
#include "Tintora/Sources/Text/speech/SpeechChannel.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/messaging/ApplicationListener.h"
#include "platform/events/EventLoop.h"

namespace Tintora {
namespace {

constexpr platform::VoiceTuning kTunings[] = {
    {46, 148, 100},  // Juniper
    {40, 148, 5},    // Cobalt
    {59, 490, 5},    // Juniper
    {30, 100, 5},    // Tundra
    {33, 148, 0},    // Clankard
    {48, 148, 0},    // Whirligig
    {57, 148, 100},  // Saffron
    {47, 148, 100},  // Mr. Pebble
};
// These rows count from 0 in kTunings.
constexpr int kFemaleRow = 6;
constexpr int kMaleRow = 7;

// What is being said, as it was given to the synthesiser.
std::string sSpokenText;

}  // namespace

RAppleSpeechHandler::RAppleSpeechHandler() : mVoices(platform::SpeechVoices()) {
    for (const platform::Voice& voice : mVoices) mVoiceNames.emplace_back(voice.name);
    mVoiceCount = static_cast<int>(mVoiceNames.size());
    // Since a channel implies at least one voice, Speak can index mVoices once it has checked
    // mChannel.
    if (!mVoices.empty()) mChannel = std::make_unique<SpeechChannel>([this] { SpeechDone(); });
}

RAppleSpeechHandler::~RAppleSpeechHandler() = default;

void RAppleSpeechHandler::Speak(std::string_view text, SpeakOptions options) {
    if (text.empty() || !mChannel) return;
    mAsynchronous = options.asynchronous;
    mQuiet = options.quiet;
    sSpokenText = PrepareSpeechText(text, options.skipDictionary, options.utf8);
    if (!sSpokenText.empty()) mChannel->Speak(sSpokenText, mVoices[mVoiceIndex], mTuning);
    // IsBusy() is also false without a channel, so a Shutdown during this wait ends it.
    if (!options.asynchronous) platform::WaitUntil([this] { return !IsBusy(); });
}

bool RAppleSpeechHandler::IsBusy() {
    return mChannel && mChannel->IsBusy();
}

void RAppleSpeechHandler::Stop() {
    if (mChannel) mChannel->Stop();
}

void RAppleSpeechHandler::Shutdown() {
    mChannel.reset();
    mCurrentVoice = kNoVoice;
    mVoiceNames.clear();
    mVoiceCount = 0;
}

bool RAppleSpeechHandler::SetVoice(int index) {
    if (!mChannel) return false;
    // An index out of range keeps the present voice and still returns true; false means only that
    // there is no speech at all.
    if (index < 0 || index >= GetVoiceCount()) return true;
    const platform::Voice& voice = mVoices[index];
    mVoiceIndex = index;
    // Counted from 1, so voice 0 becomes 1. For a voice that wants tuning, the same number then
    // serves as a row of kTunings.
    mCurrentVoice = index + 1;
    mTuning.reset();
    if (!voice.wantsTuning) return true;
    if (voice.gender == platform::Voice::Gender::kFemale) mCurrentVoice = kFemaleRow;
    if (voice.gender == platform::Voice::Gender::kMale) mCurrentVoice = kMaleRow;
    // A voice of neither gender keeps index + 1 as its row: voice 3 takes row 4, while voice 7
    // would need row 8, beyond the last, and stays untuned.
    if (mCurrentVoice < std::ssize(kTunings)) mTuning = kTunings[mCurrentVoice];
    return true;
}

void RAppleSpeechHandler::SpeechDone() {
    // After synchronous speech nobody is told, as the caller of Speak was waiting for it.
    if (!mAsynchronous || !FindApplicationListener()) return;
    TellApplication({AppMessage::kSpeechFinished});
    PanelHost* const easel = PanelHost::Find();
    // A quiet request spares only the easel; the application has already been told.
    if (easel && !mQuiet) easel->Tell({EaselMessage::kStopPlaying});
}

}  // namespace Tintora
