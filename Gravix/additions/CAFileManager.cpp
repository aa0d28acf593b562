/*
 * Wraps single file operations so that an error code, mapped by fileMapErrno, leaves as a
 * CAException.
 */
#include "Gravix/additions/CAFileManager.h"

#include "Gravix/Sources/OS/files/fileErrors.h"
#include "Gravix/additions/CAException.h"
#include "platform/base/Immortal.h"
#include "platform/files/File.h"

CAFileManager& CAFileManager::GetDefaultManager() {
    return platform::Immortal<CAFileManager>();
}

void CAFileManager::CreateFileAtPath(const std::filesystem::path& file) const {
    platform::File created;
    std::error_code error = created.Open(file, {.read = false, .write = true, .create = true, .truncate = true});
    // Closed explicitly, so that an error reported only on closing is thrown too.
    if (!error) error = created.Close();
    if (error) throw CAException(fileMapErrno(error));
}

void CAFileManager::RemoveFileAtPath(const std::filesystem::path& file) const {
    std::error_code error;
    // remove answers false without an error when nothing was there; that case is made an error
    // here.
    if (!std::filesystem::remove(file, error) && !error)
        error = std::make_error_code(std::errc::no_such_file_or_directory);
    if (error) throw CAException(fileMapErrno(error));
}

std::uint64_t CAFileManager::GetFileSize(const std::filesystem::path& file) const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // Must precede any use of size, which on failure is the largest uintmax_t, not a real length.
    if (error) throw CAException(fileMapErrno(error));
    return size;
}
