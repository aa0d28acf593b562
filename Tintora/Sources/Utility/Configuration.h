#pragma once

// The two installed INI files that the application reads.

#include <string_view>

#include "Gravix/Sources/OS/files/tFilePath.h"

namespace Tintora {

// The table of contents, the directory organization and the tools' parameters.
inline constexpr char kConfigFileName[] = "CRM3.cfg";
// The screens' layout, limits and switches.
inline constexpr char kSettingsFileName[] = "CRM3.ini";

const tFilePath* GetConfigFile();
const tFilePath* GetSettingsFile();

enum class IniFlag { kMissing = -1, kFalse, kTrue, kTrue2 };
// "TRUE" and "TRUE_2" in any case; every other text is false.
IniFlag GetIniFlag(const tFilePath* file, std::string_view section, std::string_view key);

}  // namespace Tintora
