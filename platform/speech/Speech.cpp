#include "platform/speech/Speech.h"

#include <QString>

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <thread>
#include <utility>

#include "platform/files/Folders.h"
#include "platform/modules/speech/Synthesizer.h"
#include "platform/system/Modules.h"

namespace platform {
namespace {

constexpr char kModule[] = "CrayoniaSpeech";

constexpr Voice kVoices[] = {
    {"Saffron", "slt", Voice::Gender::kFemale, true},
    {"Mr. Pebble", "rms", Voice::Gender::kMale, true},
    {"Juniper", "awb", Voice::Gender::kMale, false},
    {"Clankard", "kal16", Voice::Gender::kNeuter, true},
};

// The letters and signs that decomposing leaves as they are.
constexpr std::pair<char16_t, const char*> kPlainForms[] = {
    {u'’', "'"},  {u'‘', "'"},  {u'ß', "ss"}, {u'æ', "ae"}, {u'Æ', "Ae"},
    {u'œ', "oe"}, {u'Œ', "Oe"}, {u'ø', "o"},  {u'Ø', "O"},
};

// The module is opened by a Synthesize and closed by a thread of its own once no speech has been made for
// kSpeechKeptIdle, its voices freed first.
struct LoadedModule {
    std::mutex mutex;
    std::condition_variable changed;
    decltype(CrayoniaSynthesize)* synthesize = nullptr;
    int inUse = 0;
    Duration lastUse{};
    bool lastUseOnTestClock = false;
    bool closerStarted = false;
};

void CloseWhenIdle(LoadedModule& loaded) {
    std::unique_lock lock(loaded.mutex);
    for (;;) {
        loaded.changed.wait(lock, [&] { return loaded.synthesize && loaded.inUse == 0; });
        // A test that takes the clock over starts the quiet while anew on its own clock.
        if (IsTestClockInUse() != loaded.lastUseOnTestClock) {
            loaded.lastUseOnTestClock = IsTestClockInUse();
            loaded.lastUse = Now();
        }
        const Duration left = loaded.lastUse + kSpeechKeptIdle - Now();
        if (left > Duration::zero()) {
            // A test's clock moves on, or is taken over, without waking this thread.
            const Duration look = IsTestClockInUse() ? std::chrono::milliseconds(10) : std::chrono::seconds(1);
            loaded.changed.wait_for(lock, std::min(left, look));
            continue;
        }
        if (auto* forget = FindModuleFunction<decltype(CrayoniaForgetVoices)>(kModule, "CrayoniaForgetVoices"))
            forget();
        loaded.synthesize = nullptr;
        CloseModule(kModule);
    }
}

LoadedModule& Loaded() {
    // Never destroyed, so that a reading may end as the program does. A child forked from the program has none of its
    // threads: it finds the lock free, and a condition that no thread waits on, and starts a closer of its own.
    static LoadedModule& loaded = *[] {
        auto* state = new LoadedModule();
        pthread_atfork([] { Loaded().mutex.lock(); }, [] { Loaded().mutex.unlock(); },
                       [] {
                           LoadedModule& child = Loaded();
                           new (&child.changed) std::condition_variable();
                           child.closerStarted = false;
                           child.mutex.unlock();
                       });
        return state;
    }();
    return loaded;
}

class ModuleInUse {
public:
    explicit ModuleInUse(LoadedModule& loaded) : mLoaded(loaded) {
        const std::scoped_lock lock(mLoaded.mutex);
        if (!mLoaded.synthesize)
            mLoaded.synthesize = FindModuleFunction<decltype(CrayoniaSynthesize)>(kModule, "CrayoniaSynthesize");
        mSynthesize = mLoaded.synthesize;
        ++mLoaded.inUse;
        if (mSynthesize && !std::exchange(mLoaded.closerStarted, true))
            std::thread([&loaded = mLoaded] { CloseWhenIdle(loaded); }).detach();
    }
    ModuleInUse(const ModuleInUse&) = delete;
    ModuleInUse& operator=(const ModuleInUse&) = delete;
    ~ModuleInUse() {
        {
            const std::scoped_lock lock(mLoaded.mutex);
            --mLoaded.inUse;
            mLoaded.lastUse = Now();
            mLoaded.lastUseOnTestClock = IsTestClockInUse();
        }
        mLoaded.changed.notify_all();
    }

    decltype(CrayoniaSynthesize)* Synthesize() const { return mSynthesize; }

private:
    LoadedModule& mLoaded;
    decltype(CrayoniaSynthesize)* mSynthesize = nullptr;
};

}  // namespace

std::span<const Voice> SpeechVoices() {
    std::error_code error;
    if (!exists(LibrariesFolder() / ("lib" + std::string(kModule) + ".so"), error)) return {};
    return kVoices;
}

std::string ToSpeakableText(std::string_view utf8) {
    std::string plain;
    for (const QChar letter :
         QString::fromUtf8(utf8.data(), std::ssize(utf8)).normalized(QString::NormalizationForm_KD)) {
        const char16_t code = letter.unicode();
        const auto* form = std::ranges::find_if(kPlainForms, [&](const auto& entry) { return entry.first == code; });
        if (form != std::end(kPlainForms))
            plain += form->second;
        else if (!letter.isMark())
            plain += code > u' ' && code <= u'~' ? static_cast<char>(code) : ' ';
    }
    return plain;
}

SpokenSound Synthesize(std::string_view utf8, const Voice& voice, const std::optional<VoiceTuning>& tuning) {
    SpokenSound sound;
    const ModuleInUse module(Loaded());
    if (auto* synthesize = module.Synthesize())
        synthesize(ToSpeakableText(utf8).c_str(), voice.model, tuning ? &*tuning : nullptr, &sound);
    return sound;
}

bool SpeechLoaded() {
    auto& loaded = Loaded();
    const std::scoped_lock lock(loaded.mutex);
    return loaded.synthesize != nullptr;
}

}  // namespace platform
