#pragma once

// Names for picture documents.

#include <string>
#include <string_view>

#include "Gravix/Sources/OS/files/tFilePath.h"

namespace Tintora {

inline constexpr std::string_view kPictureExtension = ".crn";
inline constexpr std::size_t kMaxPageNameLength = 512;

std::string GetTempPageFileBasename();

// Whether no open page uses the path, saved or not.
bool IsPageNameFree(const tFilePath& path);
// Numbers `name`, or the default page name when it is empty, until it is free in `folder`. The name comes back without
// the extension, the path with it.
[[nodiscard]] Status MakeUniquePageFileName(const tFilePath& folder, std::string& name, tFilePath& path);
// Unless it is there already.
void AppendPictureExtension(std::string& name);

}  // namespace Tintora
