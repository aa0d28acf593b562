#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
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
