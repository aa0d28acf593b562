#include "Tintora/application/settings/Settings.h"

#include <algorithm>

#include "Gravix/BasicTypes.h"
#include "Gravix/Sources/OS/stringSearch.h"
#include "Tintora/Sources/Utility/ServiceHolder.h"
#include "platform/base/PropertyList.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Folders.h"
#include "platform/files/Preferences.h"

namespace Tintora {

using platform::Preferences;
using platform::Value;

Value CopyAppPreference(std::string_view key) {
    return Preferences::Shared().Get(key);
}

void SetAppPreference(const Value& value, std::string_view key) {
    Preferences::Shared().Set(key, value);
}

void SynchronizePreferences() {
    (void)Preferences::Shared().Synchronize();
}

bool IsAppPreferenceKey(std::string_view key) {
    constexpr std::string_view kKeys[] = {kSkipStartupMovieKey, kLoginlessKey, kLastLoginUserKey,
                                          kLibrariesInstalledKey, kProjectsFolderScannedKey};
    return std::ranges::find(kKeys, key) != std::end(kKeys);
}

Value CopyBundlePropertyList(std::string_view name) {
    return CopyPropertyListIn(platform::ResourcesFolder(), name);
}

Value CopyPropertyListIn(const std::filesystem::path& folder, std::string_view name) {
    for (const char* extension : {".plist", ".list"}) {
        Bytes content;
        if (!platform::ReadWholeFile(folder / std::string(name).append(extension), content))
            return platform::ParsePropertyList(content).value_or(Value());
    }
    return {};
}

void RegisterPreferenceDefaults(const Value& defaults) {
    Preferences::Shared().RegisterDefaults(defaults);
}

void RegisterGlobalDefaults() {
    RegisterPreferenceDefaults(CopyBundlePropertyList("GlobalDefaults"));
}

// Only the current user's stand registered. A user's settings are stored as they log in, and stored settings hide the
// defaults under the same key, so those of the users before would only pile up, a copy of some 2 KB for each new name.
void RegisterUserDefaults() {
    static std::string registeredKey;
    const std::string userKey = CopyUserSettingsKey();
    if (userKey.empty()) return;
    Value::Dictionary defaults{{userKey, CopyBundlePropertyList("UserDefaults")}};
    if (!registeredKey.empty() && registeredKey != userKey) defaults.emplace(registeredKey, Value());
    RegisterPreferenceDefaults(defaults);
    registeredKey = userKey;
}

std::string MakeUserSettingsKey(std::string_view userName) {
    std::string key(userName);
    strFoldCombiningMarks(key);
    return key;
}

std::string CopyUserSettingsKey() {
    const CurrentUser* const user = ServiceHolder<CurrentUser>::FindMade();
    return user ? user->key : std::string();
}

// Read many times a second: only the value is copied, not the user's settings around it.
Value CopyUserSettingsValue(std::string_view userKey, std::string_view key) {
    return userKey.empty() ? Value() : Preferences::Shared().Get(userKey, {key});
}

Value CopyUserSettingsValue(std::string_view userKey, std::string_view section, std::string_view key) {
    return userKey.empty() ? Value() : Preferences::Shared().Get(userKey, {section, key});
}

void SetUserSettingsValue(std::string_view userKey, const Value& value, std::string_view key) {
    // A panel that is still open must not bring back the user who has just been deleted.
    const bool stored = Preferences::Shared().IsStored(userKey);
    if (userKey.empty() || (!stored && userKey != CopyUserSettingsKey())) return;
    // A value found is one of the stored dictionary, which then stays as it is.
    if (stored && !value.IsNull() && CopyUserSettingsValue(userKey, key) == value) return;
    const Value before = CopyAppPreference(userKey);
    Value settings = before;
    settings.EditDictionary();
    settings.Set(key, value);
    // Each write goes to disk, and most only repeat what is there.
    if (settings != before || !stored) SetAppPreference(settings, userKey);
}

Value CopyUserSetting(std::string_view key) {
    return CopyUserSettingsValue(CopyUserSettingsKey(), key);
}

void SetUserSetting(const Value& value, std::string_view key) {
    SetUserSettingsValue(CopyUserSettingsKey(), value, key);
}

}  // namespace Tintora
