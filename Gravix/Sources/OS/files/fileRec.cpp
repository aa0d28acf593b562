#include "Gravix/Sources/OS/files/fileRec.h"

#include <sys/mman.h>
#include <unistd.h>

#include "platform/files/FileSystem.h"

namespace {

[[nodiscard]] Status BadRecord() {
    return fileSetLastError(kFileBadRecord);
}

platform::File::OpenMode ModeOf(unsigned flags) {
    const auto has = [&](unsigned bits) { return (flags & bits) != 0; };
    return {.read = has(kFileRead | kFileSharedRead),
            .write = has(kFileWrite | kFileSharedWrite),
            .create = has(kFileCreate),
            .exclusive = has(kFileCreateNew),
            .append = has(kFileAppend),
            .truncate = has(kFileTruncate)};
}

}  // namespace

fileRec::fileRec(platform::File file, tFilePath path) : mFile(std::move(file)), mPath(std::move(path)) {}

Status fileRec::getSize(std::uint64_t& size) const {
    return fileSetLastError(mFile.GetSize(size));
}

Status fileRec::setSize(std::uint64_t size) {
    return fileSetLastError(mFile.Resize(size));
}

std::int64_t fileRec::tell() {
    return seek(0, fileWhence::kCurrent);
}

std::int64_t fileRec::seek(std::int64_t offset, fileWhence whence) {
    const int origin = whence == fileWhence::kStart ? SEEK_SET : whence == fileWhence::kCurrent ? SEEK_CUR : SEEK_END;
    (void)fileSetLastError(mFile.Seek(offset, origin));
    return offset;
}

Status fileRec::read(MutableByteSpan buffer, std::size_t& count) {
    return fileSetLastError(mFile.Read(buffer, count));
}

Status fileRec::write(ByteSpan bytes) {
    return fileSetLastError(mFile.Write(bytes));
}

Status fileRec::readAt(std::uint64_t offset, MutableByteSpan buffer) {
    std::size_t count = 0;
    if (seek(static_cast<std::int64_t>(offset), fileWhence::kStart) < 0 || read(buffer, count) != kNoError)
        return fileGetLastError();
    return fileSetLastError(count == buffer.size() ? kNoError : kFileEndReached);
}

Status fileRec::writeAt(std::uint64_t offset, ByteSpan bytes) {
    return seek(static_cast<std::int64_t>(offset), fileWhence::kStart) < 0 ? fileGetLastError() : write(bytes);
}

Status fileRec::close() {
    return isOpen() ? fileSetLastError(mFile.Close()) : BadRecord();
}

OwnedFile tFilePath::openFile(unsigned flags) const {
    platform::File file;
    const Status result = isValid() ? fileMapErrno(file.Open(native(), ModeOf(flags))) : kFileInvalidPath;
    return fileSetLastError(result) == kNoError ? std::make_unique<fileRec>(std::move(file), *this) : nullptr;
}

OwnedFile fileOpen(const tFilePath& path, unsigned flags) {
    return path.openFile(flags);
}

Status fileClose(OwnedFile file) {
    return file ? file->close() : BadRecord();
}

Status fileRead(fileRec* file, MutableByteSpan buffer, std::size_t& count) {
    count = 0;
    return file ? file->read(buffer, count) : BadRecord();
}

Status fileWrite(fileRec* file, ByteSpan bytes) {
    return file ? file->write(bytes) : BadRecord();
}

std::int64_t fileSeek(fileRec* file, std::int64_t offset, fileWhence whence) {
    if (file) return file->seek(offset, whence);
    (void)BadRecord();
    return -1;
}

std::int64_t fileGetSize(fileRec* file) {
    std::uint64_t size = 0;
    return (file ? file->getSize(size) : BadRecord()) == kNoError ? static_cast<std::int64_t>(size) : -1;
}

Status fileSetSize(fileRec* file, std::uint64_t size) {
    return file ? file->setSize(size) : BadRecord();
}

Status fileGetPath(fileRec* file, tFilePath& path) {
    if (!file || !file->isOpen()) return BadRecord();
    path = file->getPath();
    return fileSetLastError(kNoError);
}

const std::uint8_t* fileMapFile(fileRec* file, std::size_t& length, std::int64_t& offset) {
    if (!file || !file->isOpen() || length == 0 || offset < 0) {
        (void)fileSetLastError(file && file->isOpen() ? kFileBadArgument : kFileBadRecord);
        return nullptr;
    }
    const std::int64_t page = sysconf(_SC_PAGESIZE);
    length = ((length + offset % page) / page + 1) * page;
    offset -= offset % page;
    const void* address = mmap(nullptr, length, PROT_READ, MAP_PRIVATE, file->getDescriptor(), offset);
    (void)fileSetLastError(address == MAP_FAILED ? platform::LastSystemError() : std::error_code());
    return address == MAP_FAILED ? nullptr : static_cast<const std::uint8_t*>(address);
}

Status fileUnmapFile(const std::uint8_t* address, std::size_t length) {
    const bool failed = munmap(const_cast<std::uint8_t*>(address), length) != 0;
    return fileSetLastError(failed ? platform::LastSystemError() : std::error_code());
}
