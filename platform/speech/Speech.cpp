#include "platform/speech/Speech.h"

#include <QString>

#include <algorithm>

#include "platform/files/Folders.h"
#include "platform/modules/speech/Synthesizer.h"
#include "platform/system/HeldWhileUsed.h"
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

// The module is opened by a Synthesize and closed once no speech has been made for kSpeechKeptIdle, its voices freed
// first. Nothing else writes the function found in it, which stays valid while a use of the module lives.
decltype(CrayoniaSynthesize)* gSynthesize = nullptr;

HeldWhileUsed& TheModule() {
    static HeldWhileUsed& module = *new HeldWhileUsed(
        kSpeechKeptIdle,
        [] {
            gSynthesize = FindModuleFunction<decltype(CrayoniaSynthesize)>(kModule, "CrayoniaSynthesize");
            return gSynthesize != nullptr;
        },
        [] {
            if (auto* forget = FindModuleFunction<decltype(CrayoniaForgetVoices)>(kModule, "CrayoniaForgetVoices"))
                forget();
            gSynthesize = nullptr;
            CloseModule(kModule);
        });
    return module;
}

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
    const HeldWhileUsed::Use module(TheModule());
    if (module.Holds()) gSynthesize(ToSpeakableText(utf8).c_str(), voice.model, tuning ? &*tuning : nullptr, &sound);
    return sound;
}

bool SpeechLoaded() {
    return TheModule().Holds();
}

}  // namespace platform
