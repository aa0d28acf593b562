#include "Gravix/audio/units/AudioPlugIns.h"

#include "Gravix/additions/CAException.h"
#include "platform/audio/AudioComponents.h"
#include "platform/base/BigEndian.h"
#include "platform/system/Bundle.h"

namespace {

FourCC CodeOf(const platform::Value& text) {
    return platform::BigEndianReader(AsBytes(text.AsString())).U32();
}

// Units of the first interface version, which this system no longer runs.
constexpr FourCC kVersion1Unit = "aunt"_cc;

// False only when the bundle or its code cannot be loaded. A bundle that names no entry function, or one that its code
// lacks, registers nothing.
bool RegisterBundle(const std::filesystem::path& folder) {
    const std::optional<platform::Bundle> bundle = platform::Bundle::Open(folder);
    if (!bundle || !bundle->LoadCode()) return false;
    const std::string entryName = bundle->Info()["AudioComponentEntry"].AsString();
    if (entryName.empty()) return true;
    const auto entry = bundle->FindFunction<std::remove_pointer_t<platform::AudioUnitFactory>>(entryName.c_str());
    if (!entry) return true;
    for (const platform::Value& unit : bundle->Info()["AudioComponents"].AsArray()) {
        const platform::ComponentDescription description{CodeOf(unit["type"]), CodeOf(unit["subtype"]),
                                                         CodeOf(unit["manufacturer"])};
        if (description.type != kVersion1Unit) platform::RegisterAudioComponent(description, entry);
    }
    return true;
}

}  // namespace

Status RegisterAudioPlugIns(const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(folder, error))
        if (item.path().extension() == ".component" && !RegisterBundle(item.path())) return kMissingObjectError;
    return kNoError;
}
