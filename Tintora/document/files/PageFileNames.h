#pragma once

// Names for picture documents.

#include <string>
#include <string_view>

#include "Gravix/Sources/OS/files/tFilePath.h"

namespace Tintora {

inline constexpr std::string_view kPictureExtension = ".crn";
inline constexpr std::size_t kMaxPageNameLength = 512;
// Work files of a user's set of stamps as it is saved, and of projects as earlier versions saved them.
inline constexpr std::string_view kStampsWorkFilePrefix = ".Stamps";
inline constexpr std::string_view kProjectWorkFilePrefix = ".project";

std::string GetTempPageFileBasename();

// Removes from `folder` the work files of saves cut short (of pictures, projects, libraries and whole files alike) that
// no running copy of the program is writing, and nothing else. Each save does this in the folder that it saves into.
void RemoveLeftoverSaves(const tFilePath& folder);

// Whether no open page uses the path, saved or not.
bool IsPageNameFree(const tFilePath& path);
// Numbers `name`, or the default page name when it is empty, until it is free in `folder`. The name comes back without
// the extension, the path with it.
[[nodiscard]] Status MakeUniquePageFileName(const tFilePath& folder, std::string& name, tFilePath& path);
// Unless it is there already.
void AppendPictureExtension(std::string& name);

}  // namespace Tintora
