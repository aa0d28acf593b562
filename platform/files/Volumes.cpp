/*
 * Turns the kernel's table of mounts into Volumes and finds the one that holds a path. The text of
 * the table goes through ParseMountInfo to VolumesIn, which drops kernel and hidden mounts;
 * MountedVolumes then asks each mount point for what the table does not tell. The functions that
 * take a table and an `idOf` work on what they are given, so they also run on a made-up table. No
 * table is kept between calls, so each answer is of the moment it was asked. The one shared state
 * is the free-space override, which GetFreeSpace looks at first.
 */
#include "platform/files/Volumes.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "platform/files/FileSystem.h"
#include "platform/system/Programs.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

fs::path ItemOrItsFolder(const fs::path& path) {
    // Goes up one level only: when the folder is missing too, the caller's own system call fails
    // on it.
    return access(path.c_str(), F_OK) == 0 ? path : path.parent_path();
}

// The table writes a space, a tab, a new line and a backslash in a path as three octal digits after a backslash.
std::string Unescaped(std::string_view field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // In "/my\040disk" the backslash is at 3; "040" in octal is 32, a space, and `i` moves to
        // the last digit, so that the loop goes on at "d".
        if (field[i] == '\\' && i + 3 < field.size() && std::isdigit(static_cast<unsigned char>(field[i + 1]))) {
            text += static_cast<char>(std::stoi(std::string(field.substr(i + 1, 3)), nullptr, 8));
            i += 3;
        } else {
            text += field[i];
        }
    }
    return text;
}

bool Contains(const fs::path& folder, const fs::path& item) {
    // Compares whole path components, without following links: "/dev" holds "/dev/shm" and itself
    // (relative path "."), but not "/device", which gives "../device".
    const fs::path relative = item.lexically_normal().lexically_relative(folder.lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
}

const char* const kSystemFolders[] = {"/dev", "/proc", "/sys"};

// Kernel file systems, which hold no child's files.
bool IsSystemMount(const MountEntry& entry) {
    static const std::set<std::string, std::less<>> kTypes = {
        "autofs", "binfmt_misc", "bpf",        "cgroup",    "cgroup2", "configfs", "debugfs",
        "devpts", "efivarfs",    "fusectl",    "hugetlbfs", "mqueue",  "nsfs",     "proc",
        "pstore", "rootfs",      "securityfs", "sysfs",     "tracefs"};
    if (kTypes.contains(entry.type)) return true;
    // The type alone is not enough: a tmpfs is kept in general, but not one at /dev/shm.
    return std::any_of(std::begin(kSystemFolders), std::end(kSystemFolders),
                       [&](const char* folder) { return Contains(folder, entry.mountPoint); });
}

std::string NameOfMountPoint(const fs::path& mountPoint) {
    // "/" has no last component, so it is its own name.
    return mountPoint.has_filename() ? mountPoint.filename().string() : mountPoint.string();
}

Volume VolumeAt(const fs::path& mountPoint, VolumeId id, std::string device) {
    // Filled in by position, so the order must stay that of Volume's fields; `readOnly` and
    // `longestName` keep their defaults.
    return {id, mountPoint, NameOfMountPoint(mountPoint), std::move(device)};
}

std::optional<VolumeId> IdOfFolder(const fs::path& folder) {
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0) return {};
    return VolumeId{status.st_dev};
}

std::vector<MountEntry> MountTable() {
    std::ifstream file("/proc/self/mountinfo");
    std::stringstream text;
    // Read to the end as a stream, since files in /proc give their size as 0. A table that cannot
    // be opened comes out empty, and VolumesIn then falls back to "/".
    text << file.rdbuf();
    return ParseMountInfo(text.str());
}

// The labels of the disks, by the device that each names.
std::string LabelOf(const std::string& device) {
    // A source that is no path, such as "tmpfs", has no label.
    if (!device.starts_with('/')) return {};
    std::error_code error;
    const fs::path disk = fs::canonical(device, error);
    if (error) return {};
    for (const fs::directory_entry& link : fs::directory_iterator("/dev/disk/by-label", error)) {
        std::error_code unreadable;
        // Both sides are resolved, as the table may name a disk by a link of its own. A link that
        // cannot be resolved gives an empty path, which never equals `disk`.
        if (fs::canonical(link.path(), unreadable) != disk) continue;
        // The link's name writes unsafe characters of the label as \xNN.
        const std::string name = link.path().filename();
        std::string label;
        for (std::size_t i = 0; i < name.size(); ++i) {
            // "MY\x20DISK" becomes "MY DISK": hexadecimal 20 is 32, a space.
            if (name.compare(i, 2, "\\x") == 0 && i + 3 < name.size()) {
                label += static_cast<char>(std::stoi(name.substr(i + 2, 2), nullptr, 16));
                i += 3;
            } else {
                label += name[i];
            }
        }
        return label;
    }
    return {};
}

}  // namespace

std::vector<MountEntry> ParseMountInfo(std::string_view text) {
    std::vector<MountEntry> table;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::vector<std::string> words;
        // The line is split before its paths are unescaped; the other way round, a space in a path
        // would cut it in two.
        for (std::string word; fields >> word;) words.push_back(word);
        // id, parent, device numbers, root, mount point, options, optional fields, "-", type, source, options.
        const auto separator = std::find(words.begin() + std::min<std::size_t>(words.size(), 6), words.end(), "-");
        // The optional fields may be absent, so "-" can be word 6 at the earliest: in "36 35 98:0
        // / /mnt rw - ext4 /dev/sda1 rw" the type is word 7 and the device word 8. Without a "-",
        // the distance to the end is 0 and the line is left out.
        if (words.size() < 6 || words.end() - separator < 3) continue;
        table.push_back({Unescaped(words[4]), separator[1], Unescaped(separator[2])});
    }
    return table;
}

std::vector<Volume> VolumesIn(const std::vector<MountEntry>& table, const VolumeIdOfFolder& idOf) {
    std::vector<Volume> volumes;
    bool rootSeen = false;
    for (auto entry = table.begin(); entry != table.end(); ++entry) {
        // A later mount on the same folder hides the earlier one.
        const auto hides = [&](const MountEntry& later) { return later.mountPoint == entry->mountPoint; };
        // Every later line counts, system mounts too: a kernel file system mounted over a disk
        // hides it and is itself left out, so that folder gives no volume.
        if (IsSystemMount(*entry) || std::any_of(entry + 1, table.end(), hides)) continue;
        const auto id = idOf(entry->mountPoint);
        if (!id) continue;
        rootSeen = rootSeen || entry->mountPoint == "/";
        volumes.push_back(VolumeAt(entry->mountPoint, *id, entry->device));
    }
    // In a changed root, or a container whose root is a folder of another file system, "/" is on no line.
    if (!rootSeen) {
        // Put first and without a device, so LabelOf finds nothing for it and its name stays "/".
        if (const auto id = idOf("/")) volumes.insert(volumes.begin(), VolumeAt("/", *id, {}));
    }
    return volumes;
}

std::optional<Volume> VolumeHolding(const fs::path& folder, const std::vector<MountEntry>& table,
                                    const VolumeIdOfFolder& idOf) {
    const auto id = idOf(folder);
    if (!id) return {};
    std::optional<Volume> nearest;
    for (Volume& volume : VolumesIn(table, idOf)) {
        // The id alone would also accept the same file system mounted elsewhere; the path alone
        // would accept a parent mount of another file system.
        if (volume.id != *id || !Contains(volume.mountPoint, folder)) continue;
        // The deeper mount point wins in either order: of "/a" and "/a/b", the second replaces the
        // first, but the first never replaces the second.
        if (!nearest || Contains(nearest->mountPoint, volume.mountPoint)) nearest = std::move(volume);
    }
    if (nearest) return nearest;
    // A mount that the table does not show: its top is where the file system changes on the way up.
    fs::path top = folder.lexically_normal();
    while (top.has_relative_path() && idOf(top.parent_path()) == id) top = top.parent_path();
    // If "/a/b" and "/a/b/c" share an id that "/a" does not, a search from "/a/b/c" stops at
    // "/a/b". The climb ends at "/" at the latest.
    return VolumeAt(top, *id, {});
}

std::vector<Volume> MountedVolumes() {
    std::vector<Volume> volumes;
    for (Volume& volume : VolumesIn(MountTable(), IdOfFolder)) {
        struct statvfs status {};
        // Besides the table's kinds, a file system that holds no blocks is the kernel's own.
        if (statvfs(volume.mountPoint.c_str(), &status) != 0 || status.f_blocks == 0) continue;
        if (const std::string label = LabelOf(volume.device); !label.empty()) volume.name = label;
        volume.readOnly = (status.f_flag & ST_RDONLY) != 0;
        volume.longestName = static_cast<int>(status.f_namemax);
        volumes.push_back(std::move(volume));
    }
    return volumes;
}

std::optional<Volume> FindVolume(VolumeId id) {
    for (Volume& volume : MountedVolumes()) {
        // When a file system is mounted in several places, the first in the list is given.
        if (volume.id == id) return std::move(volume);
    }
    return {};
}

std::optional<Volume> VolumeHolding(const fs::path& path) {
    std::error_code error;
    // Links are resolved here because Contains compares names only; the part of the path that does
    // not exist yet is kept as written.
    fs::path item = fs::weakly_canonical(fs::absolute(path, error), error);
    if (error) return {};
    if (!fs::is_directory(item, error)) item = item.parent_path();
    auto volume = VolumeHolding(item, MountTable(), IdOfFolder);
    if (!volume) return {};
    for (Volume& mounted : MountedVolumes()) {
        // The entry from MountedVolumes is preferred, as it has the label, the read-only flag and
        // the name length.
        if (mounted.mountPoint == volume->mountPoint) return std::move(mounted);
    }
    return volume;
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
    // A failed call gives false as well, so false does not prove that the volume can be written.
    return statvfs(ItemOrItsFolder(path).c_str(), &status) == 0 && (status.f_flag & ST_RDONLY);
}

namespace {

// Negative, so that an override of 0 bytes, a full disk, remains possible.
constexpr std::int64_t kNoOverride = -1;
std::atomic<std::int64_t> sFreeSpaceOverride = kNoOverride;

}  // namespace

FreeSpaceOverride::FreeSpaceOverride(std::uint64_t bytes) {
    sFreeSpaceOverride = static_cast<std::int64_t>(bytes);
}

FreeSpaceOverride::~FreeSpaceOverride() {
    // One value serves the whole process, so overrides do not nest: the end of any one clears it.
    sFreeSpaceOverride = kNoOverride;
}

std::error_code GetFreeSpace(const fs::path& path, std::uint64_t& bytes) {
    // Read once into a local, so that an override ending on another thread cannot turn the value
    // into -1 between test and use.
    if (const std::int64_t overridden = sFreeSpaceOverride; overridden != kNoOverride) {
        bytes = static_cast<std::uint64_t>(overridden);
        return {};
    }
    struct statvfs status {};
    if (statvfs(ItemOrItsFolder(path).c_str(), &status) != 0) return LastSystemError();
    // Root may use the reserved blocks, others may not. With 1000 blocks free, 950 of them
    // available, and 4096 bytes each, root gets 4096000 and others 3891200.
    bytes = (geteuid() == 0 ? status.f_bfree : status.f_bavail) * status.f_frsize;
    return {};
}

std::error_code Unmount(const Volume& volume) {
    if (umount(volume.mountPoint.c_str()) == 0) return {};
    // Taken at once, before another call can change errno; it is also what the caller gets when
    // the disk service fails.
    const std::error_code error = LastSystemError();
    if (error != std::errc::operation_not_permitted) return error;
    // Ordinary users unmount removable media through the desktop's disk service.
    return RunProgram("udisksctl", {"unmount", "--block-device", volume.device}) == 0 ? std::error_code() : error;
}

}  // namespace platform
