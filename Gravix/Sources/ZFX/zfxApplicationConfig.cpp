// The texts that the application object keeps in resources.

#include <filesystem>

#include "Gravix/Sources/OS/dbgPrintf.h"
#include "Gravix/Sources/OS/files/tFilePath.h"
#include "Gravix/Sources/OS/zfxXcept.h"
#include "Gravix/Sources/ZFX/zfxApplication.h"
#include "Gravix/Sources/ZFX/zfxResources.h"
#include "Gravix/resources/archives/LoadedResource.h"
#include "platform/files/Folders.h"

namespace {

constexpr resId kFirstConfigId = 128;
constexpr std::size_t kMaxResourceNameSize = 31;

// Needs a registered application, because its name is the file name.
std::filesystem::path configPath() {
    return platform::PreferencesFolder() / zfxApplication::get()->getName().bytes();
}

void check(Status status) {
    if (status != kNoError) throw zfxXcept(status);
}

tString textOf(const LoadedResource& resource) {
    platform::BigEndianReader reader(resource.bytes());
    return zfxReadText(reader);
}

// Opening an archive makes it the current one, which the caller's own lookups must not notice.
CurrentArchiveScope keepCurrentArchive() {
    // resUseArchive hands back the archive it replaces, so the current one is read by setting null
    // and then putting it back.
    const resArchive current = resUseArchive(nullptr);
    resUseArchive(current);
    return CurrentArchiveScope(current);
}

OwnedArchive openConfigForWriting() {
    std::error_code ignored;
    // An error here is ignored; if the folder is really unusable, creating or opening the archive
    // below throws.
    std::filesystem::create_directories(platform::PreferencesFolder(), ignored);
    const tFilePath path(configPath());
    // The file is created only when absent, so texts stored earlier survive.
    if (!std::filesystem::exists(configPath(), ignored)) check(resCreateArchiveFile(path));
    OwnedArchive archive(resOpenArchive(path, false));
    if (!archive) throw zfxXcept(resGetLastError());
    return archive;
}

}  // namespace

tString zfxApplication::getResourceString(std::uint16_t id) {
    return textOf(LoadedResource(kStringResource, id));
}

tString zfxApplication::getConfig(const char* key, const char* defaultText) {
    // Declared before the archive, so it is destroyed after it: the archive is released first,
    // then the caller's current archive comes back. setConfig relies on the same order.
    const CurrentArchiveScope current = keepCurrentArchive();
    const OwnedArchive archive(resOpenArchive(tFilePath(configPath().c_str()), true));
    // A missing archive and a missing key both give the default, and reading never creates the
    // file.
    if (!archive) return defaultText;
    const auto id = resFindNamed(kStringResource, key, archive.get());
    return id ? textOf(LoadedResource(kStringResource, *id, archive.get())) : tString(defaultText);
}

void zfxApplication::setConfig(const char* key, const char* value) {
    // A name that was cut short could never be found again.
    if (std::string_view(key).size() > kMaxResourceNameSize) throw zfxXcept(platform::kParameterError);
    dbgReportingText("zfxApplication::setConfig() : '%s'", [&] {
        const CurrentArchiveScope current = keepCurrentArchive();
        const OwnedArchive archive = openConfigForWriting();
        // Opening an archive that is already open does not make it current, and new resources go to the current one.
        resUseArchive(archive.get());

        std::optional<resId> id = resFindNamed(kStringResource, key, archive.get());
        // A known name keeps its id and only has its data replaced. A new one takes the first free
        // id from 128 up: with 128 and 129 in use it gets 130.
        if (!id) {
            id = kFirstConfigId;
            while (resGetResource(kStringResource, *id, archive.get())) ++*id;
            if (!resAddResource(kStringResource, *id, key)) throw zfxXcept(resGetLastError());
        }
        Bytes data;
        platform::BigEndianWriter writer(data);
        // A null value is stored as an empty text, so getConfig then finds the key and does not
        // fall back to its default.
        zfxWriteText(writer, value ? value : "");
        check(resReplaceData(resGetResource(kStringResource, *id, archive.get()), data));
        check(resUpdateArchive(archive.get()));
    });
}

// Links are resolved first, so the folder must exist. If "/opt/data" contains no links it gives
// ":opt:data:", or "/:opt:data:" with the volume; the root alone gives ":" or "/:". On failure the
// path is left empty.
Status zfxApplication::getFolderPath(std::string& path, const std::string& folder, bool withVolume) {
    constexpr std::string_view kRootVolumeName = "/";
    path.clear();
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::canonical(folder, error);
    if (error || !std::filesystem::is_directory(resolved, error)) return platform::kFileNotFoundError;

    if (withVolume) path = kRootVolumeName;
    path += ':';
    for (const auto& name : resolved.relative_path()) path += name.string() + ':';
    return kNoError;
}
