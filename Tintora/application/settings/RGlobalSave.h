#pragma once

#include <functional>

#include "Gravix/Sources/OS/files/tFilePath.h"
#include "Tintora/application/settings/RUserFile.h"

namespace Tintora {

struct GlobalUserSettings;

// Moves the current user's general preferences between their record and the settings. A user who has stored none yet
// gets those of their older preferences file, if there is one, and the load hands that file to `importDictionary` for
// the pronunciations it holds.
class RGlobalSave : public RUserFile {
public:
    using DictionaryImport = std::function<void(const tFilePath& legacyFile)>;

    explicit RGlobalSave(GlobalUserSettings& settings, DictionaryImport importDictionary = {});

    [[nodiscard]] Status Load() override;
    [[nodiscard]] Status Save() override;

private:
    bool ReadFlag(const char* key, bool fallback) const;
    std::string ReadText(const char* section, const char* key, const std::string& fallback,
                         std::size_t maxLength) const;

    GlobalUserSettings& mSettings;
    DictionaryImport mImportDictionary;
    tFilePath mLegacyFile;
    bool mImportLegacy = false;
};

// Invalid while nobody is logged in.
tFilePath GetLegacyPreferencesFile();

}  // namespace Tintora
