#pragma once

#include "Gravix/Sources/OS/files/tFilePath.h"
#include "Tintora/application/settings/RUserFile.h"

namespace Tintora {

struct GlobalUserSettings;

// Moves the current user's general preferences between their record and the settings. A user who has stored none yet
// gets those of their older preferences file, if there is one.
class RGlobalSave : public RUserFile {
public:
    explicit RGlobalSave(GlobalUserSettings& settings);

    Status Load() override;
    Status Save() override;

private:
    bool ReadFlag(const char* key, bool fallback) const;
    std::string ReadText(const char* section, const char* key, const std::string& fallback,
                         std::size_t maxLength) const;

    GlobalUserSettings& mSettings;
    tFilePath mLegacyFile;
    bool mImportLegacy = false;
};

// Invalid while nobody is logged in.
tFilePath GetLegacyPreferencesFile();

}  // namespace Tintora
