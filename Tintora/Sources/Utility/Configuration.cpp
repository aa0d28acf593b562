/*
 * Builds the paths of the two INI files in the resources folder, each once on its first call, and
 * reads a switch from such a file as one of four answers.
 */
#include "Tintora/Sources/Utility/Configuration.h"

#include <strings.h>

#include "Gravix/resources/ini/ini.h"
#include "platform/files/Folders.h"

namespace Tintora {

const tFilePath* GetConfigFile() {
    static const tFilePath file(platform::ResourcesFolder() / kConfigFileName);
    return &file;
}

const tFilePath* GetSettingsFile() {
    static const tFilePath file(platform::ResourcesFolder() / kSettingsFileName);
    return &file;
}

IniFlag GetIniFlag(const tFilePath* file, std::string_view section, std::string_view key) {
    constexpr std::size_t kMaxLength = 128;
    std::string text;
    // Any error from the read counts as missing, not as false, so a caller can apply a default of
    // its own.
    if (iniGetString(file, section, key, text, {}, kMaxLength) != kNoError) return IniFlag::kMissing;
    if (strcasecmp(text.c_str(), "TRUE") == 0) return IniFlag::kTrue;
    return strcasecmp(text.c_str(), "TRUE_2") == 0 ? IniFlag::kTrue2 : IniFlag::kFalse;
}

}  // namespace Tintora
