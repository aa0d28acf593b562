/*
 * Decides which names can belong to a user and finds the users among the stored preferences. A key
 * counts as a user when it passes CheckUserName and has a GlobalUser value stored, and listing,
 * the last log-in and deletion all rest on that test.
 */
#include "Tintora/application/portfolio/Users.h"

#include <strings.h>

#include <algorithm>
#include <climits>
#include <utility>

#include "Tintora/application/portfolio/OpenRecentMenu.h"
#include "Tintora/application/portfolio/RPortfolio.h"
#include "Tintora/application/settings/Settings.h"
#include "platform/files/Preferences.h"

namespace Tintora {
namespace {

bool IsUser(const std::string& key) {
    return CheckUserName(key) == UserNameProblem::kNone && platform::Preferences::Shared().IsStored(key, "GlobalUser");
}

}  // namespace

UserNameProblem CheckUserName(std::string_view name) {
    if (name.find_first_not_of(' ') == std::string_view::npos) return UserNameProblem::kEmpty;
    // Unsigned, so that the bytes of accented letters are not taken for negative values below a
    // space.
    const auto unfit = [](unsigned char c) { return c == '/' || c < ' '; };
    if (name == "." || name == ".." || name.size() > NAME_MAX || std::ranges::any_of(name, unfit))
        return UserNameProblem::kNotAFolderName;
    // DeleteUser clears the user's key as an application preference, so a name that matches one of
    // the application's own has to be refused.
    return IsAppPreferenceKey(MakeUserSettingsKey(name)) ? UserNameProblem::kReserved : UserNameProblem::kNone;
}

std::vector<std::string> ListUsers() {
    std::vector<std::string> names;
    for (std::string& key : platform::Preferences::Shared().GetStoredKeys())
        if (IsUser(key)) names.push_back(std::move(key));
    std::ranges::stable_sort(names, [](const auto& a, const auto& b) { return strcasecmp(a.c_str(), b.c_str()) < 0; });
    return names;
}

std::string GetLastLoginUser() {
    const std::string name = CopyAppPreference(kLastLoginUserKey).AsString();
    return IsUser(name) ? name : std::string();
}

void DeleteUser(const std::string& name) {
    const std::string key = MakeUserSettingsKey(name);
    if (!IsUser(key)) return;
    GetRecentFiles().ForgetUser(name);
    if (key == GetLastLoginUser()) SetAppPreference({}, kLastLoginUserKey);
    if (key == CopyUserSettingsKey()) GetPortfolio().ClearUser();
    // Comes last: GetLastLoginUser gives an empty name once the user is no longer stored, and the
    // comparison above would miss it.
    SetAppPreference({}, key);
}

}  // namespace Tintora
