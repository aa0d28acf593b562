#pragma once

// Operations on files by name. Everything that changes the disk goes through these functions or through File, so that
// a WriteFault reaches it.

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "platform/base/Bytes.h"
#include "platform/base/Status.h"

namespace platform {

inline constexpr Status kBadNameError = -37;
inline constexpr Status kWriteProtectedError = -44;
inline constexpr Status kFileBusyError = -47;
inline constexpr Status kDuplicateNameError = -48;
inline constexpr Status kPermissionError = -54;
inline constexpr Status kNotAFolderError = -1407;

[[nodiscard]] Status ToStatus(std::error_code error);
// The current errno.
std::error_code LastSystemError();

// The absolute path without links, "." or "..". Only the last component may be missing.
std::optional<std::filesystem::path> ResolvePath(const std::filesystem::path& path);

// An item without any write permission counts as locked, for the superuser too.
bool IsLocked(const std::filesystem::path& path);
// `mode` as for access(2).
[[nodiscard]] std::error_code CheckAccess(const std::filesystem::path& path, int mode);

[[nodiscard]] std::error_code ReadWholeFile(const std::filesystem::path& path, Bytes& content);
// Creates the file or replaces it in one step, keeping its permissions.
[[nodiscard]] std::error_code WriteWholeFile(const std::filesystem::path& path, ByteSpan content);
// Puts `source` in the place of `target` in one step, also across volumes, keeping the target's permissions; the folder
// is on the disk when it returns.
[[nodiscard]] std::error_code MoveOver(const std::filesystem::path& source, const std::filesystem::path& target);
// Writes what the folder lists to the disk, so that a rename or a new name in it outlasts a power cut.
[[nodiscard]] std::error_code SyncFolder(const std::filesystem::path& folder);

[[nodiscard]] std::error_code MakeFolder(const std::filesystem::path& path);
// With the folders on the way; one that exists is no error.
[[nodiscard]] std::error_code MakeFolders(const std::filesystem::path& path);
[[nodiscard]] std::error_code MakeLink(const std::filesystem::path& link, const std::filesystem::path& target);
[[nodiscard]] std::error_code RenameItem(const std::filesystem::path& from, const std::filesystem::path& to);
// A file, a link or an empty folder.
[[nodiscard]] std::error_code RemoveItem(const std::filesystem::path& path);
[[nodiscard]] std::error_code SetPermissions(const std::filesystem::path& path, std::filesystem::perms permissions);

// `prefix` and six random letters or digits: a name that is free in `folder` at this moment.
std::filesystem::path UnusedName(const std::filesystem::path& folder, const std::string& prefix);

}  // namespace platform
