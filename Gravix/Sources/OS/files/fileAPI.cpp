#include "Gravix/Sources/OS/files/fileAPI.h"

#include <algorithm>

#include "Gravix/Sources/OS/stringSearch.h"
#include "Gravix/Sources/OS/sysServices.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Folders.h"

namespace fs = std::filesystem;

namespace {

bool IsPackage(const fs::path& folder) {
    constexpr std::string_view kExtensions[] = {".app", ".band", ".bundle", ".framework", ".iMovieProject", ".plugin"};
    return std::ranges::count(kExtensions, folder.extension().native()) > 0;
}

[[nodiscard]] Status WalkFolder(const tFilePath& folder,
                                const std::function<bool(const fs::path&, bool isFolder)>& wanted,
                                const fileEnumCallback& callback) {
    if (!folder.isValid()) return fileSetLastError(kFileInvalidPath);
    std::error_code error;
    std::vector<fs::path> items;
    for (fs::directory_iterator item(folder.native(), error), end; !error && item != end; item.increment(error)) {
        std::error_code ignored;
        const bool visible = !item->path().filename().native().starts_with('.');
        if (visible && wanted(item->path(), item->is_directory(ignored))) items.push_back(item->path());
    }
    if (error) return fileSetLastError(error);

    std::ranges::sort(items);
    for (const fs::path& item : items) {
        FILE_ENTRY entry{item.filename(), tFilePath(item)};
        strFoldCombiningMarks(entry.name);
        if (entry.path.getVolume(entry.volume) == kNoError && callback(entry)) break;
    }
    return fileSetLastError(kNoError);
}

}  // namespace

Status fileInit() {
    if (sysGetVersion() == 0) return fileSetLastError(kFileCannotStart);
    return fileGetResourcesDirectory().isFolder() ? kNoError : fileSetLastError(kFileNotFound);
}

void fileTerm() {
    fileSetErrorHandler({});
}

tFilePath fileGetResourcesDirectory() {
    return tFilePath(platform::ResourcesFolder());
}

tFilePath fileGetDefaultDirectory() {
    return fileGetResourcesDirectory();
}

tFilePath fileGetCurrentDirectory() {
    return tFilePath(".");
}

Status fileSetCurrentDirectory(const tFilePath& folder) {
    return folder.setCurrentDirectory();
}

tFilePath fileGetTempFolder() {
    return tFilePath(platform::TemporaryItemsFolder());
}

tFilePath fileGetSystemFolder() {
    return tFilePath("/usr");
}

Status fileMakeTempFile(tFilePath& path) {
    const fs::path folder = platform::TemporaryItemsFolder();
    if (folder.empty()) return fileSetLastError(kFileAccessRefused);
    path = tFilePath(platform::UnusedName(folder, "crn"));
    return fileGetLastError();
}

Status fileCreate(const tFilePath& path, unsigned attributes) {
    return path.create(attributes);
}

Status fileDelete(const tFilePath& path) {
    return path.remove();
}

Status fileExists(const tFilePath& path) {
    return path.exists();
}

Status fileGetAttributes(const tFilePath& path, unsigned& attributes) {
    return path.getAttributes(attributes);
}

Status fileAccess(const tFilePath& path, int mode) {
    return path.access(mode);
}

Status fileRename(const tFilePath& path, std::string_view newName) {
    return path.rename(newName);
}

std::int64_t fileGetTreeSize(const tFilePath& path) {
    std::uint64_t size = 0;
    return path.getTreeSize(size) == kNoError ? static_cast<std::int64_t>(size) : -1;
}

Status fileReadAll(const tFilePath& path, Bytes& content) {
    if (!path.isValid()) return fileSetLastError(kFileInvalidPath);
    return fileSetLastError(platform::ReadWholeFile(path.native(), content));
}

Status fileWriteAll(const tFilePath& path, ByteSpan content) {
    if (!path.isValid()) return fileSetLastError(kFileInvalidPath);
    return fileSetLastError(platform::WriteWholeFile(path.native(), content));
}

Status fileEnumDirectory(const tFilePath& folder, const fileEnumCallback& callback) {
    const auto wanted = [](const fs::path&, bool isFolder) { return !isFolder; };
    return WalkFolder(folder, wanted, callback);
}

Status fileEnumCurrentDirectory(const fileEnumCallback& callback) {
    return fileEnumDirectory(fileGetCurrentDirectory(), callback);
}

Status fileEnumSubdirectories(const tFilePath& folder, const fileEnumCallback& callback, bool includePackages) {
    const auto wanted = [&](const fs::path& item, bool isFolder) {
        return isFolder && (includePackages || !IsPackage(item));
    };
    return WalkFolder(folder, wanted, callback);
}
