/*
 * Finds the folder for a kind of library at a location, and the default file in it, by joining a
 * configured name to the container's path. Both scopes share readValue(); they differ in the key
 * table behind keyName() and in the container they are given.
 */
#include "Tintora/application/paths/LibraryScope.h"

#include <span>

#include "Tintora/application/paths/Paths.h"

namespace Tintora::PathsPrivate {
namespace {

struct KindKeys {
    const char* user;
    const char* common;
};

constexpr KindKeys kFolderKeys[] = {
    {"UserBackgroundsDirname", "CommonBackgroundsDirname"},
    {"UserSoundsDirname", "CommonSoundsDirname"},
    {"UserStampsDirname", "CommonStampsDirname"},
    {"UserStickersDirname", "CommonStickersDirname"},
    {"UserToonsDirname", "CommonToonsDirname"},
    {"UserIdeaGenDirname", "CommonIdeaGenDirname"},
};

constexpr KindKeys kFileKeys[] = {
    {"UserBackgroundFile", "CommonDefBackgroundFile"},
    {"UserSoundsFile", "CommonDefSoundsFile"},
    {"UserStampsFile", "CommonDefStampsFile"},
    {"UserStickersFile", "CommonDefStickerFile"},
    {"UserToonsFile", "CommonDefToonFile"},
};

const char* KeyOf(std::span<const KindKeys> keys, PathsScope::Identifier id) {
    // The cast makes a negative kind huge, so one test covers both ends. kIdeaGenerator is 5: it
    // has a folder key, but the file keys end at 4 and give null.
    if (static_cast<std::size_t>(id.kind) >= keys.size()) return nullptr;
    return id.value == kUserLocation ? keys[id.kind].user : keys[id.kind].common;
}

}  // namespace

Status LibraryScope::prepare() {
    for (int kind = 0; kind < std::ssize(kFolderKeys); ++kind)
        if (const Status status = makeDirectory({kUserLocation, kind})) return status;
    return kNoError;
}

const char* LibraryScope::keyName(Identifier id) const {
    return KeyOf(kFolderKeys, id);
}

std::filesystem::path LibraryScope::readValue(Identifier id) {
    if (!keyName(id)) return {};
    const std::string name = mOrganization.read(keyName(id));
    // The container gets the same identifier, so a default file is sought in the folder of its own
    // kind and location.
    if (const tFilePath base = mContainer.getPath(id); base.isFolder()) {
        const std::filesystem::path item = Below(base.native(), name);
        // The user's own are made when they are first needed.
        if (id.value == kUserLocation || tFilePath(item).exists() == kNoError) return item;
    }
    // Reached when the base is no folder or a common item does not exist.
    mOrganization.lastMissingLibrary = name;
    return {};
}

const char* LibraryDefaultItemScope::keyName(Identifier id) const {
    return KeyOf(kFileKeys, id);
}

}  // namespace Tintora::PathsPrivate
