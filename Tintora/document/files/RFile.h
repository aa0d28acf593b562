#pragma once

#include <cstdint>

#include "Gravix/Sources/OS/files/tFilePath.h"

namespace Tintora {

// A file on disk, with the modification date that it had when it was last read or written through this object.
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
    fileDate mModDate;
};

}  // namespace Tintora
