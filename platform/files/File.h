#pragma once

#include <cstdint>
#include <filesystem>
#include <system_error>

#include "platform/base/Bytes.h"

namespace platform {

// An open file, closed with the object. Interrupted calls are repeated.
class File {
public:
    struct OpenMode {
        bool read = true;
        bool write = false;
        bool create = false;
        bool exclusive = false;  // Create, and fail when the name is taken.
        bool append = false;
        bool truncate = false;
    };
    static constexpr OpenMode kRead{true, false, false, false, false, false};
    static constexpr OpenMode kCreateNew{true, true, true, true, false, false};

    File() = default;
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    [[nodiscard]] std::error_code Open(const std::filesystem::path& path, OpenMode mode);
    std::error_code Close();
    bool IsOpen() const { return mDescriptor >= 0; }
    int Descriptor() const { return mDescriptor; }
    // False once the file was deleted, moved or replaced.
    bool IsAt(const std::filesystem::path& path) const;

    // Fills the buffer unless the file ends first.
    [[nodiscard]] std::error_code Read(MutableByteSpan buffer, std::size_t& count);
    // Writes everything or fails.
    [[nodiscard]] std::error_code Write(ByteSpan bytes);
    // Writes the rest of `source`.
    [[nodiscard]] std::error_code CopyFrom(File& source);
    // `whence` as for lseek; `offset` becomes the new position.
    [[nodiscard]] std::error_code Seek(std::int64_t& offset, int whence);
    // Only regular files have one.
    [[nodiscard]] std::error_code GetSize(std::uint64_t& size) const;
    [[nodiscard]] std::error_code Resize(std::uint64_t size);
    [[nodiscard]] std::error_code Sync();

private:
    int mDescriptor = -1;
};

}  // namespace platform
