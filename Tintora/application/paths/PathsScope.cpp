/*
 * Turns path settings into file locations and remembers them. Organization reads settings with
 * their tokens expanded and builds the user's folders from them, while PathsScope takes the text
 * for an identifier from the virtual readValue and caches the result. A cached location is
 * returned without reading the setting again, so a changed setting shows only after the cache is
 * cleared.
 */
#include "Tintora/application/paths/PathsScope.h"

#include "Tintora/application/paths/SystemTokens.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Folders.h"

namespace Tintora::PathsPrivate {

using std::filesystem::path;

path Below(const path& folder, std::string_view name) {
    return folder.empty() ? path() : folder / path(name).relative_path();
}

path BelowUserSupport(std::string_view name) {
    return Below(platform::SupportFolder().parent_path(), name);
}

std::string Organization::read(std::string_view key) const {
    return ReadPathSetting(&configFile, section(), key);
}

path Organization::usersFolderPath() const {
    const path configured = read("UsersPath");
    // With no UserDocumentsPath, only the last part of UsersPath counts: "/Old/Kids" becomes Kids
    // in the documents folder.
    return read("UserDocumentsPath").empty() ? platform::DocumentsFolder() / configured.filename() : configured;
}

path Organization::userFolderPath() const {
    return userName.empty() ? path() : Below(usersFolderPath(), userName);
}

path Organization::userItemPath(std::string_view name) const {
    return Below(userFolderPath(), name);
}

tFilePath PathsScope::getPath(Identifier id) {
    if (const auto cached = mCache.find(id); cached != mCache.end()) return cached->second;
    const path text = readValue(id);
    const tFilePath found = text.empty() ? tFilePath() : tFilePath(text);
    // A missing location stays out of the cache, so it is read again and found once somebody makes
    // it.
    if (found.exists() == kNoError) mCache[id] = found;
    return found;
}

bool PathsScope::setPath(Identifier id, const tFilePath& folder) {
    if (!folder.isValid() || !storeValue(id, folder.getPath())) return false;
    mCache[id] = folder;
    return true;
}

Status PathsScope::makeDirectory(Identifier id) {
    if (getPath(id).isFolder()) return kNoError;
    const path folder = fallbackValue(id);
    if (folder.empty()) return kFileInvalidPath;
    if (const std::error_code error = platform::MakeFolders(folder)) return fileMapErrno(error);
    mCache[id] = tFilePath(folder);
    return kNoError;
}

}  // namespace Tintora::PathsPrivate
