#pragma once

// Path settings may hold tokens, written $(NAME): another key of the section, "section.key", or one of the system's
// folders, such as SYS_HOME_PATH. A key wins over a system folder of the same name.

#include <string>
#include <string_view>

class tFilePath;

namespace Tintora {

std::string ExpandTokens(const tFilePath* file, std::string_view section, std::string text);
// Empty when the key is missing.
std::string ReadPathSetting(const tFilePath* file, std::string_view section, std::string_view key);

}  // namespace Tintora
