#include "Gravix/audio/units/AudioPlugIns.h"

#include <vector>

#include "Gravix/additions/CAException.h"
#include "platform/base/BigEndian.h"

namespace {

constexpr FourCC kVersion1Unit = "aunt"_cc;
constexpr std::uint32_t kVersion1Units = 0x1;
constexpr std::uint32_t kOtherUnits = 0x2;

// Every system here runs units of the second interface version.
std::uint32_t FlagsOrDefault(std::uint32_t flags) {
    return flags != 0 ? flags : kOtherUnits;
}

bool Admits(std::uint32_t flags, FourCC type) {
    return (flags & (type == kVersion1Unit ? kVersion1Units : kOtherUnits)) != 0;
}

FourCC CodeOf(const platform::Value& text) {
    return platform::BigEndianReader(AsBytes(text.AsString())).U32();
}

std::vector<platform::ComponentDescription> DescriptionsOf(const platform::Bundle& bundle) {
    std::vector<platform::ComponentDescription> descriptions;
    for (const platform::Value& unit : bundle.Info()["AudioComponents"].AsArray())
        descriptions.push_back({CodeOf(unit["type"]), CodeOf(unit["subtype"]), CodeOf(unit["manufacturer"])});
    return descriptions;
}

// The folder's bundles with the extension ".component", in the order of their names.
std::vector<platform::Bundle> BundlesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> paths;
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(folder, error))
        if (item.path().extension() == ".component") paths.push_back(item.path());
    std::ranges::sort(paths);
    std::vector<platform::Bundle> bundles;
    for (const std::filesystem::path& path : paths)
        if (std::optional<platform::Bundle> bundle = platform::Bundle::Open(path))
            bundles.push_back(std::move(*bundle));
        else
            throw CAException(kUnspecifiedError);
    return bundles;
}

}  // namespace

Status RegisterPlugIns(std::uint32_t flags, std::string_view entryName) {
    flags = FlagsOrDefault(flags);
    if (entryName.empty()) UnregisterAllPlugIns();
    return RegisterFolder(platform::Bundle::PlugInsFolder(), flags, entryName);
}

Status RegisterPlugInsNamed(std::string_view entryName) {
    return RegisterPlugIns(0, entryName);
}

void UnregisterAllPlugIns() {
    (void)UnregisterFolder(platform::Bundle::PlugInsFolder());
}

Status RegisterFolder(const std::filesystem::path& folder, std::uint32_t flags, std::string_view entryName) {
    const PlugInFilter filter{FlagsOrDefault(flags), entryName};
    const Status status = CatchStatus([&] {
        for (const platform::Bundle& bundle : BundlesIn(folder))
            if (!RegisterBundle(bundle, filter)) throw CAException(kUnspecifiedError);
    });
    return status != kNoError ? kMissingObjectError : kNoError;
}

Status UnregisterFolder(const std::filesystem::path& folder) {
    const Status status = CatchStatus([&] {
        for (const platform::Bundle& bundle : BundlesIn(folder)) UnregisterBundle(bundle);
    });
    return status != kNoError ? kMissingObjectError : kNoError;
}

// A bundle that names no entry function, or one that its code lacks, registers nothing.
bool RegisterBundle(const platform::Bundle& bundle, const PlugInFilter& filter) {
    if (!bundle.LoadCode()) return false;
    const std::string entryName = bundle.Info()["AudioComponentEntry"].AsString();
    if (!filter.entryName.empty() && filter.entryName != entryName) return true;
    if (entryName.empty()) return true;
    const auto entry = bundle.FindFunction<std::remove_pointer_t<platform::AudioUnitFactory>>(entryName.c_str());
    for (const platform::ComponentDescription& description : DescriptionsOf(bundle))
        if (Admits(filter.flags, description.type)) RegisterComponentAsDefault(description, entry);
    return true;
}

// Its code stays loaded: the program's units may still be made from it.
void UnregisterBundle(const platform::Bundle& bundle) {
    for (const platform::ComponentDescription& description : DescriptionsOf(bundle)) UnregisterMatching(description);
}

bool RegisterComponentAsDefault(const platform::ComponentDescription& description, platform::AudioUnitFactory entry) {
    if (!entry) return false;
    UnregisterMatching(description);
    platform::RegisterAudioComponent(description, entry);
    return true;
}

void UnregisterMatching(const platform::ComponentDescription& description) {
    while (platform::UnregisterAudioComponent(description)) {
    }
}
