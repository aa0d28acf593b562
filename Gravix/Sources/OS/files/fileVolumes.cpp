#include "Gravix/Sources/OS/files/fileVolumes.h"

#include "platform/files/FileSystem.h"
#include "platform/files/Volumes.h"

namespace {

[[nodiscard]] Status Unavailable() {
    return fileSetLastError(kFileVolumeUnavailable);
}

}  // namespace

Status fileGetVolumeInfo(fileVolume volume, VOLUME_INFO& info) {
    const auto mounted = platform::FindVolume(volume);
    if (!mounted) return Unavailable();
    info = {mounted->name, mounted->longestName, mounted->readOnly};
    return fileSetLastError(kNoError);
}

std::int64_t fileGetFreeSpace(fileVolume volume) {
    std::uint64_t size = 0;
    return tFilePath(volume).getFreeSpace(size) == kNoError ? static_cast<std::int64_t>(size) : -1;
}

Status fileFindVolume(tFilePath& root, std::string_view name) {
    for (const platform::Volume& volume : platform::MountedVolumes()) {
        if (name.ends_with('*') ? volume.name.starts_with(name.substr(0, name.size() - 1)) : volume.name == name) {
            root = tFilePath(volume.mountPoint);
            return fileGetLastError();
        }
    }
    return Unavailable();
}

Status fileFindVolumes(std::vector<tFilePath>& roots, std::string_view prefix) {
    for (const platform::Volume& volume : platform::MountedVolumes()) {
        if (volume.name.starts_with(prefix) || prefix.starts_with(volume.name)) roots.emplace_back(volume.mountPoint);
    }
    return roots.empty() ? Unavailable() : fileSetLastError(kNoError);
}

Status fileUnmountVolume(fileVolume volume) {
    const auto mounted = platform::FindVolume(volume);
    return mounted ? fileSetLastError(platform::Unmount(*mounted)) : Unavailable();
}

Status fileUnmountVolumeRetrying(fileVolume volume) {
    if (platform::VolumeOf(".") == volume) return fileSetLastError(kFileBusy);
    const auto mounted = platform::FindVolume(volume);
    if (!mounted) return Unavailable();
    Status result = kNoError;
    do {
        result = platform::ToStatus(platform::Unmount(*mounted));
    } while (fileReportOSErr(result));
    return fileSetLastError(fileMapOSErr(result));
}
