#pragma once

// Icons by creator and type. The desktop keeps no icons of other programs, so each panel bundle registers the picture
// files it ships, and the panels find them here by the same two codes.

#include <filesystem>

#include "frameworks/QNDiAppsImport/XController.h"

// The creator under which the panels register their icons.
inline constexpr UInt32 kCrayoniaIconCreator = 0x434E5333;  // 'CNS3'
// What registering a file that is not there answers.
inline constexpr long kIconFileNotFound = -43;

long RegisterIconFile(UInt32 creator, UInt32 type, const std::filesystem::path& file);
void UnregisterIconFile(UInt32 creator, UInt32 type);
// Empty when none is registered.
std::filesystem::path IconFileFor(UInt32 creator, UInt32 type);
