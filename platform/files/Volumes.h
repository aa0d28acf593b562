#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform {

// Names a mounted file system for as long as it stays mounted.
enum class VolumeId : std::uint64_t {};

struct Volume {
    VolumeId id{};
    std::filesystem::path mountPoint;
    std::string name;  // Its label, else the name of its mount point.
    std::string device;
    bool readOnly = false;
    int longestName = 0;
};

std::vector<Volume> MountedVolumes();
std::optional<Volume> FindVolume(VolumeId id);
// The volume that holds an item, or its folder when it does not exist yet.
std::optional<Volume> VolumeHolding(const std::filesystem::path& path);

// One line of the kernel's table of mounts, as this process sees it (its root may be no mount point at all).
struct MountEntry {
    std::filesystem::path mountPoint;
    std::string type;
    std::string device;
};

// Reads the kernel's mountinfo form; lines it cannot read are left out.
std::vector<MountEntry> ParseMountInfo(std::string_view text);

// The id of the volume that a folder is on, as stat gives it, or nothing when the folder cannot be reached.
using VolumeIdOfFolder = std::function<std::optional<VolumeId>(const std::filesystem::path&)>;

// The volumes that a table shows, one for each mount point that is seen, with the root among them even when the table
// has no mount at "/". Only id, mountPoint, name and device are filled in.
std::vector<Volume> VolumesIn(const std::vector<MountEntry>& table, const VolumeIdOfFolder& idOf);
// The volume that holds an absolute folder: the nearest mount point above it on the same file system, else the highest
// folder above it on the same file system.
std::optional<Volume> VolumeHolding(const std::filesystem::path& folder, const std::vector<MountEntry>& table,
                                    const VolumeIdOfFolder& idOf);

// These three answer for the folder of an item that does not exist yet.
std::optional<VolumeId> VolumeOf(const std::filesystem::path& path);
bool IsOnReadOnlyVolume(const std::filesystem::path& path);
[[nodiscard]] std::error_code GetFreeSpace(const std::filesystem::path& path, std::uint64_t& bytes);

// While it lives, every volume has `bytes` free, so that a test can fill the disk without filling it.
class FreeSpaceOverride {
public:
    explicit FreeSpaceOverride(std::uint64_t bytes);
    FreeSpaceOverride(const FreeSpaceOverride&) = delete;
    FreeSpaceOverride& operator=(const FreeSpaceOverride&) = delete;
    ~FreeSpaceOverride();
};

[[nodiscard]] std::error_code Unmount(const Volume& volume);

}  // namespace platform
