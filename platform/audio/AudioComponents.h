#pragma once

// The registry of the kinds of audio unit. Main thread only.

#include <compare>
#include <memory>

#include "platform/audio/AUBase.h"
#include "platform/base/FourCC.h"

namespace platform {

struct ComponentDescription {
    FourCC type = 0;
    FourCC subtype = 0;
    FourCC manufacturer = 0;

    friend auto operator<=>(const ComponentDescription&, const ComponentDescription&) = default;
};

// The kind of the units that end a graph.
inline constexpr FourCC kOutputComponentType = "auou"_cc;

// These two are always there.
inline constexpr ComponentDescription kStereoMixerComponent{"aumx"_cc, "smxr"_cc, "syst"_cc};
inline constexpr ComponentDescription kDefaultOutputComponent{"auou"_cc, "def "_cc, "syst"_cc};

using AudioUnitFactory = std::unique_ptr<AUBase> (*)();

template <typename Unit>
std::unique_ptr<AUBase> MakeAudioUnit() {
    return std::make_unique<Unit>();
}

// Replaces an earlier component of the same description.
void RegisterAudioComponent(const ComponentDescription& description, AudioUnitFactory factory);
// False when none was registered.
bool UnregisterAudioComponent(const ComponentDescription& description);
// Null for an unknown description.
std::unique_ptr<AUBase> OpenAudioComponent(const ComponentDescription& description);

}  // namespace platform
