#include "Gravix/audio/units/AudioPlugIns.h"

#include "Gravix/additions/CAException.h"
#include "platform/audio/AudioComponents.h"
#include "platform/base/BigEndian.h"
#include "platform/system/Bundle.h"

namespace {

FourCC CodeOf(const platform::Value& text) {
    return platform::BigEndianReader(AsBytes(text.AsString())).U32();
}

bool RegisterBundle(const std::filesystem::path& folder) {
    const std::optional<platform::Bundle> bundle = platform::Bundle::Open(folder);
    if (!bundle) return false;
    const std::string entryName = bundle->Info()["AudioComponentEntry"].AsString();
    if (entryName.empty()) return true;
    const auto entry = bundle->FindFunction<std::remove_pointer_t<platform::AudioUnitFactory>>(entryName.c_str());
    if (!entry) return false;
    for (const platform::Value& unit : bundle->Info()["AudioComponents"].AsArray())
        platform::RegisterAudioComponent({CodeOf(unit["type"]), CodeOf(unit["subtype"]), CodeOf(unit["manufacturer"])},
                                         entry);
    return true;
}

}  // namespace

Status RegisterAudioPlugIns(const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(folder, error))
        if (item.path().extension() == ".component" && !RegisterBundle(item.path())) return kMissingObjectError;
    return kNoError;
}
