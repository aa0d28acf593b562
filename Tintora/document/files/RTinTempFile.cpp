#include "Tintora/document/files/RTinTempFile.h"

#include "Gravix/Sources/OS/files/fileErrors.h"
#include "Gravix/Sources/OS/files/fileHelpers.h"
#include "Tintora/document/files/PageFileNames.h"

namespace Tintora {

RTinTempFile::~RTinTempFile() {
    SetReadOnly(true);
    (void)Close();
    if (mOwnsFile) (void)GetPath().remove();
}

Status RTinTempFile::Create() {
    const Status status = RGVXFile::Create();
    // Another running copy of the program can take the name between choosing and creating.
    mOwnsFile = status != kFileAlreadyExists;
    if (status) return status;
    // Or its sweep can take the new file for a leftover before it is locked; then it is that copy's to remove.
    if (const std::error_code error = mLock.Take(GetPath().native())) {
        mOwnsFile = false;
        return fileMapErrno(error);
    }
    return WriteHeader();
}

std::unique_ptr<RTinTempFile> CreateTempPageFile(const tFilePath& folder, Status& error) {
    constexpr int kTries = 3;
    for (int tries = 0; tries < kTries; ++tries) {
        std::string name = GetTempPageFileBasename();
        tFilePath path;
        error = MakeUniqueFileName(folder, name, {}, &path, kMaxPageNameLength, IsPageNameFree, true);
        if (error) return nullptr;
        auto file = std::make_unique<RTinTempFile>(path);
        error = file->Create();
        if (!error) return file;
        // A name that another copy took is tried again; a failure of the disk is not.
        if (file->OwnsFile()) return nullptr;
    }
    return nullptr;
}

}  // namespace Tintora
