/*
 * Owns one POSIX file descriptor, -1 when closed, and reports system failures as error codes.
 * Steps that change the disk first ask WriteFault::Next and pass on its error as if the system had
 * failed. Reads and writes go on after partial transfers, and calls interrupted by a signal are
 * repeated, except for close.
 */
#include "platform/files/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "platform/files/FileSystem.h"
#include "platform/files/WriteFault.h"

namespace platform {
namespace {

constexpr std::size_t kCopyChunkSize = 256 * 1024;

int OpenFlags(File::OpenMode mode) {
    // Without `write` the file is opened for reading, whatever `read` says.
    int flags = O_CLOEXEC | (!mode.write ? O_RDONLY : mode.read ? O_RDWR : O_WRONLY);
    if (mode.create) flags |= O_CREAT;
    // O_EXCL has a defined meaning only together with O_CREAT, so both are set.
    if (mode.exclusive) flags |= O_CREAT | O_EXCL;
    if (mode.append) flags |= O_APPEND;
    if (mode.truncate) flags |= O_TRUNC;
    return flags;
}

std::error_code Outcome(long result) {
    return result < 0 ? LastSystemError() : std::error_code();
}

}  // namespace

File::File(File&& other) noexcept : mDescriptor(std::exchange(other.mDescriptor, -1)) {}

File& File::operator=(File&& other) noexcept {
    // The descriptor held before passes to `other` and is closed when that object closes or dies.
    std::swap(mDescriptor, other.mDescriptor);
    return *this;
}

File::~File() {
    Close();
}

std::error_code File::Open(const std::filesystem::path& path, OpenMode mode) {
    // The old file is closed even when the checks below refuse the new one.
    Close();
    // The system would open a directory for reading without complaint, so it is refused here.
    if (std::error_code ignored; is_directory(path, ignored)) return make_error_code(std::errc::is_a_directory);
    if (mode.write && !mode.exclusive && IsLocked(path)) return make_error_code(std::errc::permission_denied);
    if (mode.create || mode.exclusive || mode.truncate) {
        if (const auto fault = WriteFault::Next()) return fault;
    }
    mDescriptor = static_cast<int>(TEMP_FAILURE_RETRY(open(path.c_str(), OpenFlags(mode), DEFFILEMODE)));
    return Outcome(mDescriptor);
}

std::error_code File::Close() {
    if (!IsOpen()) return {};
    // The descriptor is gone even when the call is interrupted.
    return close(std::exchange(mDescriptor, -1)) == 0 || errno == EINTR ? std::error_code() : LastSystemError();
}

bool File::IsAt(const std::filesystem::path& path) const {
    // Device and inode together identify a file, so a link to it matches, and a new file put under
    // the same name does not. A closed file or a missing path gives false.
    struct stat mine {};
    struct stat named {};
    return fstat(mDescriptor, &mine) == 0 && stat(path.c_str(), &named) == 0 && mine.st_dev == named.st_dev &&
           mine.st_ino == named.st_ino;
}

std::error_code File::Read(MutableByteSpan buffer, std::size_t& count) {
    for (count = 0; count < buffer.size();) {
        const ssize_t got = TEMP_FAILURE_RETRY(read(mDescriptor, buffer.data() + count, buffer.size() - count));
        // The end of the file is no error: with 300 bytes left and room for 1000, the count is
        // 300. A count of 0 for a buffer with room means the end, or an error if one is returned.
        if (got <= 0) return Outcome(got);
        count += got;
    }
    return {};
}

std::error_code File::Write(ByteSpan bytes) {
    // A disk that fills up takes part of the bytes first.
    const std::error_code fault = WriteFault::Next();
    // With a fault, 101 bytes become 50, which are really written before the fault is returned.
    if (fault) bytes = bytes.first(bytes.size() / 2);
    while (!bytes.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(mDescriptor, bytes.data(), bytes.size()));
        if (written < 0) return LastSystemError();
        // Nothing written and no error would otherwise repeat for ever.
        if (written == 0) return make_error_code(std::errc::no_space_on_device);
        bytes = bytes.subspan(written);
    }
    return fault;
}

// Copies from the present position of both files. 600 KiB goes in chunks of 256, 256 and 88, and
// an empty read ends the loop. After an error, what was already written stays.
std::error_code File::CopyFrom(File& source) {
    Bytes chunk(kCopyChunkSize);
    for (std::size_t count = 0;;) {
        if (const auto error = source.Read(chunk, count); error || count == 0) return error;
        if (const auto error = Write(ByteSpan(chunk).first(count))) return error;
    }
}

std::error_code File::Seek(std::int64_t& offset, int whence) {
    // `offset` is also the result: the new position from the start of the file, or -1 on failure.
    offset = lseek(mDescriptor, offset, whence);
    return Outcome(offset);
}

std::error_code File::GetSize(std::uint64_t& size) const {
    struct stat status {};
    if (fstat(mDescriptor, &status) != 0) return LastSystemError();
    // Only a regular file has a size that means its length; on failure `size` is left as it was.
    if (!S_ISREG(status.st_mode)) return make_error_code(std::errc::bad_file_descriptor);
    size = status.st_size;
    return {};
}

std::error_code File::Resize(std::uint64_t size) {
    if (const auto fault = WriteFault::Next()) return fault;
    return Outcome(TEMP_FAILURE_RETRY(ftruncate(mDescriptor, static_cast<off_t>(size))));
}

std::error_code File::Sync() {
    if (const auto fault = WriteFault::Next()) return fault;
    // Some file systems have no such call.
    return TEMP_FAILURE_RETRY(fsync(mDescriptor)) == 0 || errno == EINVAL ? std::error_code() : LastSystemError();
}

}  // namespace platform
