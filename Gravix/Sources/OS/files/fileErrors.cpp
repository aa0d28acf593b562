#include "Gravix/Sources/OS/files/fileErrors.h"

#include <cerrno>
#include <span>

#include "platform/files/FileSystem.h"

namespace {

using enum fileErrorClass;

struct Mapping {
    int result = 0;
    Status code = kNoError;
    fileErrorClass errorClass = kOrdinary;
};

constexpr Mapping kSystemErrors[] = {
    {EPERM, kFileNotPermitted},
    {ENOENT, kFileNotFound},
    {EINTR, kFileFailed},
    {ENOTSUP, kFileFailed},
    {ENXIO, kFileNoSuchDevice},
    {EISDIR, kFileNoSuchDevice},
    {EACCES, kFileAccessRefused},
    {EFAULT, kFileInvalidPath},
    {ELOOP, kFileInvalidPath},
    {EEXIST, kFileAlreadyExists},
    {ENOTDIR, kFileBadName},
    {EINVAL, kFileInvalidArgument, kUnclassified},
    {ETXTBSY, kFileTextBusy},
    {ENOSPC, kFileDiskFull},
    {EDQUOT, kFileDiskFull},
    {EROFS, kFileWriteProtected, kWriteProtected},
    {ENAMETOOLONG, kFileNameTooLong},
    {ENOTEMPTY, kFileBusy},
    {EBUSY, kFileBusy},
    {EBADF, kFileBadRecord},
};

constexpr Mapping kPlatformStatuses[] = {
    {platform::kDiskFullError, kFileDiskFull},
    {platform::kBadNameError, kFileBadName},
    {platform::kEndOfFileError, kFileEndReached},
    {platform::kFileNotFoundError, kFileNotFound},
    {platform::kWriteProtectedError, kFileWriteProtected, kWriteProtected},
    {platform::kFileBusyError, kFileBusy},
    {platform::kDuplicateNameError, kFileAlreadyExists},
    {platform::kParameterError, kFileInvalidPath},
    {platform::kPermissionError, kFileAccessRefused},
};

thread_local Status gLastError = kNoError;
fileErrorHandler gErrorHandler;

Mapping Find(std::span<const Mapping> table, int result, Status otherwise) {
    if (result == 0) return {};
    for (const Mapping& mapping : table) {
        if (mapping.result == result) return mapping;
    }
    return {result, otherwise, kUnclassified};
}

}  // namespace

Status fileGetLastError() {
    return gLastError;
}

Status fileSetLastError(Status code) {
    return gLastError = code;
}

Status fileSetLastError(std::error_code error) {
    return fileSetLastError(fileMapErrno(error));
}

fileErrorHandler fileSetErrorHandler(fileErrorHandler handler) {
    gErrorHandler.swap(handler);
    return handler;
}

Status fileMapErrno(std::error_code error) {
    return Find(kSystemErrors, error.value(), kFileFailed).code;
}

Status fileMapOSErr(Status result) {
    return Find(kPlatformStatuses, result, result).code;
}

bool fileReportOSErr(Status result) {
    return result != kNoError && gErrorHandler && gErrorHandler(Find(kPlatformStatuses, result, result).errorClass);
}
