#pragma once

#include <cstdint>
#include <memory>

#include "Gravix/Sources/OS/files/tFilePath.h"
#include "platform/files/File.h"

// Open flags. Without kFileWrite a file is opened for reading.
inline constexpr unsigned kFileRead = 0x0001;
inline constexpr unsigned kFileWrite = 0x0002;
inline constexpr unsigned kFileSharedRead = 0x0010;
inline constexpr unsigned kFileSharedWrite = 0x0020;
inline constexpr unsigned kFileCreate = 0x0100;
inline constexpr unsigned kFileCreateNew = 0x0200;  // Fails when the file exists.
inline constexpr unsigned kFileAppend = 0x1000;
inline constexpr unsigned kFileTruncate = 0x4000;

enum class fileWhence { kStart, kCurrent, kEnd };

// An open file and the path it was opened from. Made by fileOpen; closed by fileClose or with the object.
class fileRec {
public:
    fileRec(platform::File file, tFilePath path);

    bool isOpen() const { return mFile.IsOpen(); }
    int getDescriptor() const { return mFile.Descriptor(); }
    const tFilePath& getPath() const { return mPath; }
    // False once the file was deleted, moved or replaced under its path.
    bool isAtItsPath() const { return mFile.IsAt(mPath.native()); }

    [[nodiscard]] Status getSize(std::uint64_t& size) const;
    [[nodiscard]] Status setSize(std::uint64_t size);
    // These two give the position, or -1.
    std::int64_t tell();
    std::int64_t seek(std::int64_t offset, fileWhence whence);
    [[nodiscard]] Status read(MutableByteSpan buffer, std::size_t& count);
    [[nodiscard]] Status write(ByteSpan bytes);
    // Fills the whole buffer from `offset`; kFileEndReached when the file is too short.
    [[nodiscard]] Status readAt(std::uint64_t offset, MutableByteSpan buffer);
    [[nodiscard]] Status writeAt(std::uint64_t offset, ByteSpan bytes);
    [[nodiscard]] Status close();

private:
    platform::File mFile;
    tFilePath mPath;
};

using OwnedFile = std::unique_ptr<fileRec>;

// Null on failure, with the last error set.
OwnedFile fileOpen(const tFilePath& path, unsigned flags);
[[nodiscard]] Status fileClose(OwnedFile file);
// The end of the file is no error: `count` is then smaller than the buffer.
[[nodiscard]] Status fileRead(fileRec* file, MutableByteSpan buffer, std::size_t& count);
// Writes everything or fails.
[[nodiscard]] Status fileWrite(fileRec* file, ByteSpan bytes);
// These two give -1 on failure.
std::int64_t fileSeek(fileRec* file, std::int64_t offset, fileWhence whence);
std::int64_t fileGetSize(fileRec* file);
[[nodiscard]] Status fileSetSize(fileRec* file, std::uint64_t size);
[[nodiscard]] Status fileGetPath(fileRec* file, tFilePath& path);

// Maps for reading. `offset` and `length` are widened to whole pages, and the first page's address is returned.
const std::uint8_t* fileMapFile(fileRec* file, std::size_t& length, std::int64_t& offset);
[[nodiscard]] Status fileUnmapFile(const std::uint8_t* address, std::size_t length);
