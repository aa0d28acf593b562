/*
 * Reads whole files and remembers a stamp of date and size, against which later checks tell
 * whether the file on disk has changed.
 */
#include "Tintora/document/files/RFile.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "Gravix/Sources/OS/files/fileAPI.h"

namespace Tintora {
FileStamp StampOf(const tFilePath& path) {
    std::error_code error;
    FileStamp stamp;
    stamp.modified = std::filesystem::last_write_time(path.native(), error);
    // Whichever query fails, the answer is the empty stamp, never a half-filled one, so two stamps
    // of missing files compare equal.
    if (error) return {};
    stamp.size = std::filesystem::file_size(path.native(), error);
    stamp.exists = !error;
    return stamp.exists ? stamp : FileStamp{};
}

RFile::RFile(tFilePath path) {
    SetPath(std::move(path));
}

void RFile::SetPath(tFilePath path) {
    mPath = std::move(path);
    RecordModDate();
}

std::int64_t RFile::GetFileSize() const {
    return fileGetTreeSize(mPath);
}

Status RFile::ReadWholeFile(Bytes& content) const {
    return fileReadAll(mPath, content) == kNoError ? kNoError : kCannotRead;
}

Status ReadWholeFileGuarded(const RFile& file, Bytes& data, std::uint32_t& size) {
    static constexpr std::uint8_t kGuard[] = {'F', 'E', 'E', 'B'};
    data.clear();
    size = 0;
    const std::int64_t length = file.GetFileSize();
    if (length < 0) return 2;
    // The limit leaves room for the guard, so that size + 4 still fits in 32 bits.
    if (static_cast<std::uint64_t>(length) > std::numeric_limits<std::uint32_t>::max() - sizeof kGuard) return -1;
    Bytes content;
    if (file.ReadWholeFile(content) != kNoError) return 2;
    // A file that grew since it was measured is read as far as its measured size.
    const bool complete = content.size() >= static_cast<std::uint64_t>(length);
    // Measured at 100 bytes, a file that now has 120 gives 100 and succeeds. One that now has 80
    // gives size 80, 84 bytes of data with the guard, and status 2.
    content.resize(std::min(content.size(), static_cast<std::size_t>(length)));
    size = static_cast<std::uint32_t>(content.size());
    content.insert(content.end(), std::begin(kGuard), std::end(kGuard));
    data = std::move(content);
    return complete ? kNoError : 2;
}

Status RFile::Open() {
    return -1;
}

bool RFile::HasChangedOnDisk(bool update) {
    const FileStamp now = StampOf(mPath);
    // A file that is gone counts as unchanged and keeps the old stamp, so it is compared with its
    // former state if it comes back.
    if (!now.exists || now == mStamp) return false;
    if (update) mStamp = now;
    return true;
}

void RFile::RecordModDate() {
    mStamp = StampOf(mPath);
}

}  // namespace Tintora
