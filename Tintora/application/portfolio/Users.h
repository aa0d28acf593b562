#pragma once

// The children who have logged in on this account. A user is known by having settings, so deleting one leaves the
// folder with their pictures alone, and logging in under that name again finds them.

#include <string>
#include <string_view>
#include <vector>

namespace Tintora {

enum class UserNameProblem {
    kNone,
    kEmpty,
    kNotAFolderName,  // Holds a slash or a control character, is "." or "..", or is too long.
    kReserved,        // Is one of the application's own preference keys.
};

UserNameProblem CheckUserName(std::string_view name);
// In alphabetical order.
std::vector<std::string> ListUsers();
// Empty when nobody has logged in yet, or that user was deleted.
std::string GetLastLoginUser();
void DeleteUser(const std::string& name);

}  // namespace Tintora
