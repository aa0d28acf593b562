#pragma once

// Audio units that come as plug-ins: bundles with the extension ".component" in the program's plug-in folder. Their
// property list names the entry function under "AudioComponentEntry" and lists the units under "AudioComponents",
// each with a "type", a "subtype" and a "manufacturer" of four characters. The entry function is an extern "C"
// platform::AudioUnitFactory.

#include <filesystem>
#include <string_view>

#include "Gravix/BasicTypes.h"
#include "platform/audio/AudioComponents.h"
#include "platform/system/Bundle.h"

// Which of a bundle's units are registered: bit 0x1 admits those of the type 'aunt' (the first interface version),
// bit 0x2 all others; 0 means the default, 0x2. With an entry name, only bundles whose entry function bears it.
struct PlugInFilter {
    std::uint32_t flags = 0;
    std::string_view entryName;
};

// Registers the plug-in folder's units; without an entry name all units of the folder are unregistered first, so that
// a second start registers nothing twice.
[[nodiscard]] Status RegisterPlugIns(std::uint32_t flags, std::string_view entryName);
[[nodiscard]] Status RegisterPlugInsNamed(std::string_view entryName);
void UnregisterAllPlugIns();
// A folder without such bundles, or none at all, registers nothing. One whose code cannot be loaded fails with -114;
// the bundles before it stay registered.
[[nodiscard]] Status RegisterFolder(const std::filesystem::path& folder, std::uint32_t flags,
                                    std::string_view entryName);
[[nodiscard]] Status UnregisterFolder(const std::filesystem::path& folder);
// False only when the bundle's code cannot be loaded.
bool RegisterBundle(const platform::Bundle& bundle, const PlugInFilter& filter);
void UnregisterBundle(const platform::Bundle& bundle);
// Replaces every unit registered for the description; false without an entry.
bool RegisterComponentAsDefault(const platform::ComponentDescription& description, platform::AudioUnitFactory entry);
void UnregisterMatching(const platform::ComponentDescription& description);
