/*
 * Speaks a text as a queue of sentences. Speak cuts the text into mRequests, the worker
 * synthesises the front one into the single slot mReady, and Advance plays it once the sentence
 * before has had its time. The worker touches only what mMutex guards, not the sound or mBusy.
 */
#include "Tintora/Sources/Text/speech/SpeechChannel.h"

#include "Gravix/audio/waves/waveObj.h"
#include "platform/base/BigEndian.h"
#include "platform/base/TextEncoding.h"

namespace Tintora {
namespace {

constexpr std::chrono::milliseconds kTickTime{20};
constexpr std::size_t kLongestSentence = 200;
// So that "Mr. Fox" is not cut in two.
constexpr std::size_t kShortestSentence = 20;

// Returns at least one byte of any text that is not empty, or the loop in Speak would not end. A
// stop before a space cuts only from index 20 on, so "Mr. Fox ran. He hid." stays whole, while a
// line end may cut earlier.
std::string_view FirstSentence(std::string_view text) {
    const std::string_view most = platform::TruncateUtf8(text, kLongestSentence);
    for (std::size_t index = 0; index + 1 < most.size(); ++index) {
        const bool stop = std::string_view(".!?").find(most[index]) != most.npos && most[index + 1] == ' ';
        if (most[index] == '\r' || most[index] == '\n' || (stop && index >= kShortestSentence))
            return most.substr(0, index + 1);
    }
    // A longer text with no such end is cut after the last space within the limit, so that no word
    // is split.
    const std::size_t space = most.rfind(' ');
    if (most.size() < text.size() && space != most.npos) return most.substr(0, space + 1);
    return most.empty() ? text.substr(0, kLongestSentence) : most;
}

Bytes ToEngineSound(const platform::SpokenSound& sound) {
    constexpr int kBitsPerSample = 16;
    const std::size_t sampleBytes = sound.samples.size() * sizeof(std::int16_t);
    Bytes data = waveMakeHead({.sampleRate = sound.rate,
                               .frameCount = static_cast<std::uint32_t>(sound.samples.size()),
                               .bitsPerSample = kBitsPerSample,
                               .channels = 1},
                              sampleBytes);
    platform::BigEndianWriter out(data);
    for (const std::int16_t sample : sound.samples) out.U16(sample);
    return data;
}

}  // namespace

SpeechChannel::SpeechChannel(std::function<void()> done) : mDone(std::move(done)), mTimer([this] { Tick(); }) {}

SpeechChannel::~SpeechChannel() {
    // After this, mWorker is destroyed before the other members, as it is declared last. It is
    // joined while the mutex and the queue still exist.
    Stop();
}

void SpeechChannel::Speak(std::string_view utf8, const platform::Voice& voice,
                          std::optional<platform::VoiceTuning> tuning) {
    // Must come before the lock below, because Stop takes the same mutex.
    Stop();
    if (!mWorker.joinable()) mWorker = std::jthread([this](std::stop_token stop) { Work(stop); });
    const std::scoped_lock lock(mMutex);
    while (!utf8.empty()) {
        const std::string_view sentence = FirstSentence(utf8);
        utf8.remove_prefix(sentence.size());
        if (sentence.find_first_not_of(" \t\r\n") != sentence.npos)
            mRequests.push_back({std::string(sentence), voice, tuning});
    }
    mChanged.notify_all();
    // Set even when the text was blank and nothing was queued. The next tick then finds no work
    // and still reports the end.
    mBusy = true;
    mTimer.Start(kTickTime, kTickTime);
}

void SpeechChannel::Stop() {
    mBusy = false;
    mTimer.Stop();
    ReleaseSound();
    const std::scoped_lock lock(mMutex);
    mRequests.clear();
    mReady.reset();
    ++mGeneration;
}

bool SpeechChannel::IsBusy() {
    Advance();
    return mBusy;
}

void SpeechChannel::Tick() {
    if (IsBusy()) return;
    // Stopped before the callback, so that a Speak made from within it can start the timer again.
    mTimer.Stop();
    mDone();
}

void SpeechChannel::Advance() {
    if (!mBusy || platform::Now() < mSoundEnd) return;
    ReleaseSound();
    std::unique_lock lock(mMutex);
    // On a clock that stands still, synthesis takes no time.
    if (platform::IsTestClockInUse()) mChanged.wait(lock, [this] { return mReady || mRequests.empty(); });
    const std::optional<platform::SpokenSound> next = std::exchange(mReady, std::nullopt);
    // Still busy while a sentence is being synthesised, even if none is ready to play yet.
    mBusy = next || !mRequests.empty();
    mChanged.notify_all();
    lock.unlock();
    if (next && !next->samples.empty()) Play(*next);
}

// A sentence ends in a pause longer than the output's delay, so it can be timed by the clock, with or without sound.
void SpeechChannel::Play(const platform::SpokenSound& sound) {
    // 11025 samples at a rate of 22050 last half a second.
    mSoundEnd = platform::Now() + platform::FromSeconds(static_cast<double>(sound.samples.size()) / sound.rate);
    mSoundData = memMakeHandle(ToEngineSound(sound));
    mSound = audioNewFromHandle(mSoundData.get());
    if (mSound && audioOpen(mSound) == kNoError) (void)audioPlay(mSound);
}

void SpeechChannel::ReleaseSound() {
    if (const audioHandle sound = std::exchange(mSound, nullptr)) {
        (void)audioStop(sound);
        (void)audioClose(sound);
        (void)audioDelete(sound);
    }
    // The sound was made from this handle, so the data goes only after the sound has been deleted.
    mSoundData.reset();
    mSoundEnd = {};
}

void SpeechChannel::Work(std::stop_token stop) {
    std::unique_lock lock(mMutex);
    while (mChanged.wait(lock, stop, [this] { return !mRequests.empty() && !mReady; })) {
        // Copied, because Stop may clear the queue while the lock is released for the synthesis.
        const Request request = mRequests.front();
        const int generation = mGeneration;
        lock.unlock();
        platform::SpokenSound sound = platform::Synthesize(request.text, request.voice, request.tuning);
        lock.lock();
        // After a Stop the front of the queue, if any, belongs to a newer text and must not be
        // popped for this result.
        if (generation != mGeneration) continue;
        mRequests.pop_front();
        mReady = std::move(sound);
        mChanged.notify_all();
    }
}

}  // namespace Tintora
