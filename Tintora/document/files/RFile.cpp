#include "Tintora/document/files/RFile.h"

#include <utility>

#include "Gravix/Sources/OS/files/fileAPI.h"

namespace Tintora {
namespace {

// All zeros for a file that is not there.
fileDate ModDateOf(const tFilePath& path) {
    fileDate date;
    return path.getModDate(date) == kNoError ? date : fileDate{};
}

}  // namespace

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
    fileDate now;
    if (mPath.getModDate(now) != kNoError || now == mModDate) return false;
    if (update) mModDate = now;
    return true;
}

void RFile::RecordModDate() {
    mModDate = ModDateOf(mPath);
}

}  // namespace Tintora
