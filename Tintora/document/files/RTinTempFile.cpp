#include "Tintora/document/files/RTinTempFile.h"

#include "Gravix/Sources/OS/files/fileHelpers.h"
#include "Tintora/document/files/PageFileNames.h"

namespace Tintora {

RTinTempFile::~RTinTempFile() {
    SetReadOnly(true);
    Close();
    if (mOwnsFile) static_cast<void>(GetPath().remove());
}

Status RTinTempFile::Create() {
    const Status status = RTinFile::Create();
    // Another running copy of the program can take the name between choosing and creating.
    mOwnsFile = status != kFileAlreadyExists;
    return status;
}

std::unique_ptr<RTinTempFile> CreateTempPageFile(const tFilePath& folder, Status& error) {
    std::string name = GetTempPageFileBasename();
    tFilePath path;
    error = MakeUniqueFileName(folder, name, {}, &path, kMaxPageNameLength, IsPageNameFree, true);
    if (error) return nullptr;
    auto file = std::make_unique<RTinTempFile>(path);
    error = file->Create();
    return error ? nullptr : std::move(file);
}

}  // namespace Tintora
