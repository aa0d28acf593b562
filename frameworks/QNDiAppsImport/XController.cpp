#include "frameworks/QNDiAppsImport/XController.h"

#include <limits>

#include "platform/files/Preferences.h"

bool XEventHandler::DispatchCommand(XEventHandler& target, UInt32 command) {
    target.Retain();
    const UInt32 outer = target.mCurrentCommand;
    target.mCurrentCommand = command;
    bool handled = false;
    try {
        handled = target.DoCommand(command);
    } catch (...) {
        target.mCurrentCommand = outer;
        target.Release();
        throw;
    }
    target.mCurrentCommand = outer;
    target.Release();
    return handled;
}

void XPreferences::SetAppPref(std::string_view key, const platform::Value& value) {
    platform::Preferences::Shared().Set(key, value);
}

platform::Value XPreferences::CopyAppPrefPList(std::string_view key) {
    return platform::Preferences::Shared().Get(key);
}

bool XPreferences::Synchronize() {
    return platform::Preferences::Shared().Synchronize() == 0;
}

std::optional<long> XPreferences::GetAppPrefInt(std::string_view key) {
    const platform::Value value = CopyAppPrefPList(key);
    if (!value.IsNumber()) return std::nullopt;
    const double number = value.AsReal();
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<long>(number);
}

bool FileExistsAtURL(const std::filesystem::path& url, bool* isDirectory) {
    std::error_code error;
    const auto status = std::filesystem::status(ResolveAliasesInURL(url), error);
    if (error || !std::filesystem::exists(status)) return false;
    if (isDirectory) *isDirectory = std::filesystem::is_directory(status);
    return true;
}

std::filesystem::path ResolveAliasesInURL(const std::filesystem::path& url) {
    if (url.empty()) return url;
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(url, error);
    return error ? url : resolved;
}
