/*
 * Holds the application's one speech handler and prepares text for it, as UTF-8 with the user's
 * pronunciations put in. The handler is created by the first GetSharedSpeechHandler, which also
 * registers its release.
 */
#include "Tintora/Sources/Text/speech/RSpeechHandler.h"

#include "Tintora/Sources/Text/speech/RAppleSpeechHandler.h"
#include "Tintora/Sources/Text/speech/RUserDict.h"
#include "Tintora/Sources/Utility/SharedObjects.h"
#include "platform/base/Immortal.h"
#include "platform/base/TextEncoding.h"
#include "platform/speech/Speech.h"

namespace Tintora {

bool IsSpeechAvailable() {
    return !platform::SpeechVoices().empty();
}
namespace {

constexpr std::string_view kDelimiters = " .,:;\t\n\r?!";

std::unique_ptr<RSpeechHandler>& SharedHandler() {
    return platform::Immortal<std::unique_ptr<RSpeechHandler>>();
}

}  // namespace

RSpeechHandler::RSpeechHandler() : mUserDict(std::make_unique<RUserDict>()) {}

RSpeechHandler::~RSpeechHandler() = default;

void RSpeechHandler::ReloadUserDictionary() {
    mUserDict = std::make_unique<RUserDict>();
}

// Replaces word by word and keeps the delimiters: with an entry that turns Bob into Bahb, "Hi,
// Bob!" becomes "Hi, Bahb!".
std::string RSpeechHandler::PrepareSpeechText(std::string_view text, bool skipDictionary, bool utf8) const {
    const std::string source = platform::ToUtf8(
        utf8 ? platform::ToUtf16(text) : platform::DecodeText(text, platform::TextEncoding::kMacRoman).value_or(u""));
    // Text without a word, including Mac Roman bytes that fail to decode, becomes one space, so
    // the result is not empty.
    if (source.find_first_not_of(kDelimiters) == source.npos) return " ";
    if (skipDictionary) return source;

    (void)mUserDict->Load();
    std::string prepared;
    for (std::size_t start = 0; start < source.size();) {
        const std::size_t end = std::min(source.find_first_of(kDelimiters, start), source.size());
        const std::string word = source.substr(start, end - start);
        if (!word.empty()) prepared += mUserDict->Lookup(word).value_or(word);
        // After the last word end equals the size, where substr gives an empty string and not an
        // exception.
        prepared += source.substr(end, 1);
        start = end + 1;
    }
    return prepared;
}

RSpeechHandler& GetSharedSpeechHandler() {
    if (!SharedHandler()) {
        SharedHandler() = std::make_unique<RAppleSpeechHandler>();
        RegisterSharedCleanup(ReleaseSharedSpeechHandler);
    }
    return *SharedHandler();
}

bool HasSharedSpeechHandler() {
    return SharedHandler() != nullptr;
}

void ReloadSpeechUserData() {
    if (HasSharedSpeechHandler()) GetSharedSpeechHandler().ReloadUserDictionary();
}

void ReleaseSharedSpeechHandler() {
    // Shutdown runs while the shared pointer still holds the handler. Without a handler the call
    // does nothing.
    if (SharedHandler()) SharedHandler()->Shutdown();
    SharedHandler().reset();
}

}  // namespace Tintora
