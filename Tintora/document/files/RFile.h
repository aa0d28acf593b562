#pragma once

#include <cstdint>
#include <filesystem>

#include "Gravix/Sources/OS/files/tFilePath.h"

namespace Tintora {

// What tells one state of a file from another. The engine's dates count whole seconds, so they miss a file that another
// program replaced within the second; this has the time to the nanosecond, and the size.
struct FileStamp {
    std::filesystem::file_time_type modified{};
    std::uintmax_t size = 0;
    bool exists = false;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

FileStamp StampOf(const tFilePath& path);

// A file on disk, with the state that it had when it was last read or written through this object.
class RFile {
public:
    static constexpr Status kCannotRead = 2;

    RFile() = default;
    explicit RFile(tFilePath path);
    RFile(const RFile&) = delete;
    RFile& operator=(const RFile&) = delete;
    virtual ~RFile() = default;

    const tFilePath& GetPath() const { return mPath; }
    // For a file that was renamed or copied while it was closed.
    void SetPath(tFilePath path);

    // -1 when it cannot be read.
    std::int64_t GetFileSize() const;
    [[nodiscard]] Status ReadWholeFile(Bytes& content) const;
    // A plain file has nothing to open, and answers -1.
    [[nodiscard]] virtual Status Open();

    // With `update`, a change is reported only once.
    bool HasChangedOnDisk(bool update);
    void RecordModDate();

private:
    tFilePath mPath;
    FileStamp mStamp;
};

// The whole file followed by a guard word, "FEEB", which tells a reader that runs past the end where it stopped:
// `data` holds size + 4 bytes. 0, 2 when fewer bytes than the file's size could be read, or -1 when it cannot be.
[[nodiscard]] Status ReadWholeFileGuarded(const RFile& file, Bytes& data, std::uint32_t& size);

}  // namespace Tintora
