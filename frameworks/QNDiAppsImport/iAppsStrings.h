#pragma once

#include <string>
#include <string_view>

// The framework's own texts by key; a missing key gives the key itself.
std::string iAppsLocalizedString(std::string_view key);
