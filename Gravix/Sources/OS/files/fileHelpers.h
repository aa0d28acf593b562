#pragma once

// What saving and exporting need of the file layer: related paths, free names, room, and safe replacement.

#include <functional>

#include "Gravix/Sources/OS/files/tFilePath.h"

// Returned for an empty name, an invalid source and a copy that could not be made.
inline constexpr Status kFileHelperFailed = 1;

[[nodiscard]] Status MakeSiblingPath(const tFilePath& path, std::string_view name, tFilePath& sibling);
// From the base's folder, or from the base itself when it is a folder. Across volumes, the target's full path.
[[nodiscard]] Status MakeRelativePath(const tFilePath& base, bool baseIsFolder, const tFilePath& target,
                                      std::string& relative);

// Answers false for a path that must not be used.
using UniqueNameFilter = std::function<bool(const tFilePath&)>;

// Numbers `name` until it is free in `folder`, and leaves it without the extension (given with its dot). A `maxLength`
// of 0 sets no limit. Unless `startAtOne`, the name is first tried without a number.
[[nodiscard]] Status MakeUniqueFileName(const tFilePath& folder, std::string& name, std::string_view extension,
                                        tFilePath* path = nullptr, std::size_t maxLength = 0,
                                        const UniqueNameFilter& filter = {}, bool startAtOne = false);

bool CanWriteFile(const tFilePath& path);
// 0 or kFileDiskFull. With `sameFolderCounts`, a source in the destination's folder needs no room of its own.
[[nodiscard]] Status CheckSpaceForCopy(const tFilePath& source, const tFilePath& destination, bool sameFolderCounts);

// The next two put the first file in the place of the second, which survives any failure. With `allowCopy`, a
// destination that is too busy to be replaced is overwritten.
[[nodiscard]] Status ExchangeFiles(const tFilePath& fresh, const tFilePath& target, bool allowCopy);
[[nodiscard]] Status ReplaceFile(const tFilePath& source, const tFilePath& destination, bool allowCopy);
// Overwrites an existing file in place. An empty source empties it and gives kFileHelperFailed.
[[nodiscard]] Status CopyFileContents(const tFilePath& source, const tFilePath& destination);
