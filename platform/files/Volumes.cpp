#include "platform/files/Volumes.h"

#include <atomic>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QStorageInfo>

#include "platform/files/FileSystem.h"
#include "platform/system/Programs.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

fs::path ItemOrItsFolder(const fs::path& path) {
    return access(path.c_str(), F_OK) == 0 ? path : path.parent_path();
}

}  // namespace

std::vector<Volume> MountedVolumes() {
    std::vector<Volume> volumes;
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
        const fs::path mountPoint = storage.rootPath().toStdString();
        const auto id = VolumeOf(mountPoint);
        struct statvfs status {};
        if (!id || statvfs(mountPoint.c_str(), &status) != 0) continue;
        std::string name = storage.name().toStdString();
        if (name.empty()) name = mountPoint.has_filename() ? mountPoint.filename() : mountPoint;
        volumes.push_back({*id, mountPoint, name, storage.device().toStdString(), (status.f_flag & ST_RDONLY) != 0,
                           static_cast<int>(status.f_namemax)});
    }
    return volumes;
}

std::optional<Volume> FindVolume(VolumeId id) {
    for (Volume& volume : MountedVolumes()) {
        if (volume.id == id) return std::move(volume);
    }
    return {};
}

std::optional<VolumeId> VolumeOf(const fs::path& path) {
    // A file is asked through its folder: on layered file systems files report the device of their layer.
    std::error_code ignored;
    const fs::path folder = is_directory(path, ignored) ? path : path.parent_path();
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0) return {};
    return VolumeId{status.st_dev};
}

bool IsOnReadOnlyVolume(const fs::path& path) {
    struct statvfs status {};
    return statvfs(ItemOrItsFolder(path).c_str(), &status) == 0 && (status.f_flag & ST_RDONLY);
}

namespace {

constexpr std::int64_t kNoOverride = -1;
std::atomic<std::int64_t> sFreeSpaceOverride = kNoOverride;

}  // namespace

FreeSpaceOverride::FreeSpaceOverride(std::uint64_t bytes) {
    sFreeSpaceOverride = static_cast<std::int64_t>(bytes);
}

FreeSpaceOverride::~FreeSpaceOverride() {
    sFreeSpaceOverride = kNoOverride;
}

std::error_code GetFreeSpace(const fs::path& path, std::uint64_t& bytes) {
    if (const std::int64_t overridden = sFreeSpaceOverride; overridden != kNoOverride) {
        bytes = static_cast<std::uint64_t>(overridden);
        return {};
    }
    struct statvfs status {};
    if (statvfs(ItemOrItsFolder(path).c_str(), &status) != 0) return LastSystemError();
    bytes = (geteuid() == 0 ? status.f_bfree : status.f_bavail) * status.f_frsize;
    return {};
}

std::error_code Unmount(const Volume& volume) {
    if (umount(volume.mountPoint.c_str()) == 0) return {};
    const std::error_code error = LastSystemError();
    if (error != std::errc::operation_not_permitted) return error;
    // Ordinary users unmount removable media through the desktop's disk service.
    return RunProgram("udisksctl", {"unmount", "--block-device", volume.device}) == 0 ? std::error_code() : error;
}

}  // namespace platform
