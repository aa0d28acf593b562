#pragma once

// Audio units that come as plug-ins: bundles with the extension ".component". Their property list names the entry
// function under "AudioComponentEntry" and lists the units under "AudioComponents", each with a "type", a "subtype"
// and a "manufacturer" of four characters. The entry function is an extern "C" platform::AudioUnitFactory.

#include <filesystem>

#include "Gravix/BasicTypes.h"

// A folder without such bundles, or none at all, registers nothing. One whose code cannot be loaded fails.
[[nodiscard]] Status RegisterAudioPlugIns(const std::filesystem::path& folder);
