#pragma once

// The program's lasting settings: the application's own values, and one dictionary for each user under that user's
// settings key. A value that is missing reads as null, and storing null removes it. SynchronizePreferences catches up
// with what other processes have written.

#include <filesystem>
#include <string>
#include <string_view>

#include "Tintora/application/settings/PreferenceKeys.h"
#include "platform/base/Value.h"

namespace Tintora {

platform::Value CopyAppPreference(std::string_view key);
void SetAppPreference(const platform::Value& value, std::string_view key);
void SynchronizePreferences();
bool IsAppPreferenceKey(std::string_view key);

// The installed "<name>.plist" or "<name>.list".
platform::Value CopyBundlePropertyList(std::string_view name);
// The same from `folder`, which need not be the installed one.
platform::Value CopyPropertyListIn(const std::filesystem::path& folder, std::string_view name);
void RegisterPreferenceDefaults(const platform::Value& defaults);
void RegisterGlobalDefaults();
// The factory settings stand for the current user's whole dictionary, until the first write stores a copy of it.
void RegisterUserDefaults();

// Who is painting: the name they logged in with and the key of their settings. The portfolio holds them, and sets
// them at each log-in.
struct CurrentUser {
    std::string name;
    std::string key;
};

std::string MakeUserSettingsKey(std::string_view userName);
// Empty while nobody is logged in; reads then give null and writes do nothing.
std::string CopyUserSettingsKey();
platform::Value CopyUserSettingsValue(std::string_view userKey, std::string_view key);
// The value under `key` in the dictionary under `section`.
platform::Value CopyUserSettingsValue(std::string_view userKey, std::string_view section, std::string_view key);
void SetUserSettingsValue(std::string_view userKey, const platform::Value& value, std::string_view key);
platform::Value CopyUserSetting(std::string_view key);
void SetUserSetting(const platform::Value& value, std::string_view key);

}  // namespace Tintora
