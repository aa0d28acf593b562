#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "Gravix/Sources/OS/files/fileErrors.h"

namespace platform {
enum class VolumeId : std::uint64_t;
}
using fileVolume = platform::VolumeId;

class fileRec;

// Attribute bits.
inline constexpr unsigned kFileKindFile = 1;
inline constexpr unsigned kFileKindFolder = 2;
inline constexpr unsigned kFileInvisible = 4;  // Follows from a name that begins with a dot; it cannot be set.
inline constexpr unsigned kFileLocked = 8;     // Nobody has write permission.

// A modification time in local time, as documents and projects store it.
struct fileDate {
    std::uint8_t second = 0;
    std::uint8_t minute = 0;
    std::uint8_t hour = 0;
    std::uint8_t day = 0;
    std::uint8_t month = 0;  // From 1.
    std::uint8_t yearsSince1980 = 0;

    friend bool operator==(const fileDate&, const fileDate&) = default;
};

// The name of a file or folder: an absolute path free of links, "." and "..", so that two paths to one file are equal.
// The item itself need not exist, but its folder must; otherwise the path is invalid and the last error says why.
class tFilePath {
public:
    enum class NameStyle { kWithoutColon, kWithoutSlash };

    tFilePath() = default;
    explicit tFilePath(const char* path);
    explicit tFilePath(const std::string& path);
    explicit tFilePath(const std::filesystem::path& path);
    tFilePath(const tFilePath& base, std::string_view relative);
    // The root folder of a mounted volume.
    explicit tFilePath(fileVolume volume);

    bool isValid() const { return !mPath.empty(); }
    // 0, kFilePathsDiffer or kFileInvalidPath.
    [[nodiscard]] Status compare(const tFilePath& other) const;
    friend bool operator==(const tFilePath&, const tFilePath&) = default;
    bool isValidName(NameStyle style) const;

    // UTF-8; empty for an invalid path.
    const std::string& getPath() const { return mPath; }
    std::string getParentPath() const;
    std::string getFileName() const;
    std::filesystem::path native() const { return mPath; }
    tFilePath parent() const;

    // 0 when the item exists, kFileNotFound when it does not.
    [[nodiscard]] Status exists() const;
    bool isFile() const;
    bool isFolder() const;
    // `mode` as for access(2).
    [[nodiscard]] Status access(int mode) const;
    [[nodiscard]] Status getMode(std::uint16_t& mode) const;
    [[nodiscard]] Status getModDate(fileDate& date) const;
    [[nodiscard]] Status getAttributes(unsigned& attributes) const;
    // By extension, else by first bytes: see platform/files/FileType.h.
    FourCC getType() const;
    // A file's length, or the space that a folder's tree takes.
    [[nodiscard]] Status getTreeSize(std::uint64_t& size) const;
    [[nodiscard]] Status getAllocatedSize(std::uint64_t& size) const;
    [[nodiscard]] Status getFreeSpace(std::uint64_t& size) const;
    [[nodiscard]] Status getVolume(fileVolume& volume) const;
    // For a volume's root folder.
    [[nodiscard]] Status getVolumeName(std::string& name) const;

    // An item of that kind that exists already is left as it is, without an error.
    [[nodiscard]] Status create(unsigned attributes = kFileKindFile) const;
    [[nodiscard]] Status setAttributes(unsigned attributes) const;
    [[nodiscard]] Status setMode(std::uint16_t mode) const;
    // A file or an empty folder.
    [[nodiscard]] Status remove() const;
    // Within its folder. This object goes on naming the old path.
    [[nodiscard]] Status rename(std::string_view newName) const;
    [[nodiscard]] Status setCurrentDirectory() const;
    // A new record for the file, opened with fileOpen's flags; null on failure, with the last error set.
    std::unique_ptr<fileRec> openFile(unsigned flags) const;

private:
    void resolve(const std::filesystem::path& path);

    std::string mPath;
};
