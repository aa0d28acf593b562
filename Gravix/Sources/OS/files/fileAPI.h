#pragma once

// The file layer: well-known folders, path operations, whole files and folder listings. Open files are in fileRec.h,
// volumes in fileVolumes.h.

#include <functional>

#include "Gravix/Sources/OS/files/fileRec.h"
#include "Gravix/Sources/OS/files/tFilePath.h"

// Fails when the system services are not started or the installation has no resources folder.
[[nodiscard]] Status fileInit();
void fileTerm();

// The folders are invalid paths when they cannot be found.
tFilePath fileGetResourcesDirectory();
tFilePath fileGetDefaultDirectory();
tFilePath fileGetCurrentDirectory();
[[nodiscard]] Status fileSetCurrentDirectory(const tFilePath& folder);
// Private to the user.
tFilePath fileGetTempFolder();
tFilePath fileGetSystemFolder();
// A free name "crnXXXXXX" in the temporary folder. The file is not created.
[[nodiscard]] Status fileMakeTempFile(tFilePath& path);

[[nodiscard]] Status fileCreate(const tFilePath& path, unsigned attributes = kFileKindFile);
[[nodiscard]] Status fileDelete(const tFilePath& path);
// 0 when the item exists, kFileNotFound when it does not.
[[nodiscard]] Status fileExists(const tFilePath& path);
[[nodiscard]] Status fileGetAttributes(const tFilePath& path, unsigned& attributes);
[[nodiscard]] Status fileAccess(const tFilePath& path, int mode);
[[nodiscard]] Status fileRename(const tFilePath& path, std::string_view newName);
// -1 on failure.
std::int64_t fileGetTreeSize(const tFilePath& path);

[[nodiscard]] Status fileReadAll(const tFilePath& path, Bytes& content);
// Creates the file or replaces it in one step; a failure leaves the old one.
[[nodiscard]] Status fileWriteAll(const tFilePath& path, ByteSpan content);

struct FILE_ENTRY {
    std::string name;  // With composed accents, for showing and comparing. Open the item by `path`.
    tFilePath path;
    fileVolume volume{};
};
// Answers true to stop the walk.
using fileEnumCallback = std::function<bool(const FILE_ENTRY&)>;

// The visible files of a folder, in name order.
[[nodiscard]] Status fileEnumDirectory(const tFilePath& folder, const fileEnumCallback& callback);
[[nodiscard]] Status fileEnumCurrentDirectory(const fileEnumCallback& callback);
// Its visible subfolders. A package is a folder that stands for one document or program.
[[nodiscard]] Status fileEnumSubdirectories(const tFilePath& folder, const fileEnumCallback& callback,
                                            bool includePackages);
