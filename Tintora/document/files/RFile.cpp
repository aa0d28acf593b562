#include "Tintora/document/files/RFile.h"

#include <utility>

#include "Gravix/Sources/OS/files/fileAPI.h"

namespace Tintora {
FileStamp StampOf(const tFilePath& path) {
    std::error_code error;
    FileStamp stamp;
    stamp.modified = std::filesystem::last_write_time(path.native(), error);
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

Status RFile::Open() {
    return -1;
}

bool RFile::HasChangedOnDisk(bool update) {
    const FileStamp now = StampOf(mPath);
    if (!now.exists || now == mStamp) return false;
    if (update) mStamp = now;
    return true;
}

void RFile::RecordModDate() {
    mStamp = StampOf(mPath);
}

}  // namespace Tintora
