/*
 * Works on files and folders by name and reports failures as error codes made from errno.
 * Replacing a file goes in layers: WriteWholeFile fills a FileReplacement, whose Commit calls
 * MoveOver, and MoveOver syncs the content, renames it and syncs the folder. When the rename meets
 * a border between volumes, MoveOver turns back to FileReplacement for a copy beside the target.
 * Renames, links, permissions and new folders ask WriteFault first, which can make them fail
 * without touching the disk.
 */
#include "platform/files/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <random>

#include "platform/files/FileReplacement.h"
#include "platform/files/WriteFault.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

// `call` has to return 0 for success and set errno otherwise. When WriteFault gives an error, the
// call is not made at all.
template <typename Call>
std::error_code ChangeDisk(Call call) {
    if (const auto fault = WriteFault::Next()) return fault;
    return call() == 0 ? std::error_code() : LastSystemError();
}

// `content` must still stand at its start, since CopyFrom takes only the rest.
std::error_code MoveAcrossVolumes(File& content, const fs::path& source, const fs::path& target) {
    FileReplacement copy;
    if (const auto error = copy.Begin(target)) return error;
    if (const auto error = copy.Content().CopyFrom(content)) return error;
    if (const auto error = copy.Commit()) return error;
    unlink(source.c_str());
    return {};
}

}  // namespace

// Looks at the number only, not the category, so the code must hold an errno value.
Status ToStatus(std::error_code error) {
    switch (error.value()) {
        case 0:
            return kNoError;
        case ENOENT:
            return kFileNotFoundError;
        case ENOSPC:
        case EDQUOT:
            return kDiskFullError;
        case EEXIST:
            return kDuplicateNameError;
        case EACCES:
        case EPERM:
            return kPermissionError;
        case EROFS:
            return kWriteProtectedError;
        case EBUSY:
        case ETXTBSY:
        case ENOTEMPTY:
            return kFileBusyError;
        case ENOTDIR:
            return kNotAFolderError;
        case ENAMETOOLONG:
            return kBadNameError;
        case EINVAL:
            return kParameterError;
        case ENOMEM:
            return kOutOfMemoryError;
        default:
            return kInputOutputError;
    }
}

// To be called straight after the failure, before another call can overwrite errno.
std::error_code LastSystemError() {
    return {errno, std::generic_category()};
}

std::optional<fs::path> ResolvePath(const fs::path& path) {
    if (path.empty() || path.native().find('\0') != std::string::npos) return {};
    std::error_code error;
    if (fs::path resolved = fs::canonical(path, error); !error) return resolved;
    if (error != std::errc::no_such_file_or_directory) return {};

    // A trailing slash leaves no file name: for a missing "/tmp/new/" the item becomes "/tmp/new",
    // the folder "/tmp" and the result "/tmp/new".
    const fs::path item = path.has_filename() ? path : path.parent_path();
    const fs::path folder = fs::canonical(item.has_parent_path() ? item.parent_path() : ".", error);
    if (error) return {};
    return folder / item.filename();
}

bool IsLocked(const fs::path& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

std::error_code CheckAccess(const fs::path& path, int mode) {
    if (access(path.c_str(), mode) != 0) return LastSystemError();
    // access grants the superuser writing even at mode 0444; IsLocked looks at the bits
    // themselves.
    return (mode & W_OK) && IsLocked(path) ? make_error_code(std::errc::permission_denied) : std::error_code();
}

std::error_code ReadWholeFile(const fs::path& path, Bytes& content) {
    content.clear();
    File file;
    std::uint64_t size = 0;
    if (const auto error = file.Open(path, File::kRead)) return error;
    if (const auto error = file.GetSize(size)) return error;
    content.resize(size);
    std::size_t count = 0;
    const auto error = file.Read(content, count);
    // The file may have shrunk since GetSize; what resize put behind the bytes read must not pass
    // for content.
    content.resize(count);
    return error;
}

std::error_code WriteWholeFile(const fs::path& path, ByteSpan content) {
    FileReplacement replacement;
    if (const auto error = replacement.Begin(path)) return error;
    if (const auto error = replacement.Content().Write(content)) return error;
    return replacement.Commit();
}

std::error_code MoveOver(const fs::path& source, const fs::path& target) {
    File content;
    if (const auto error = content.Open(source, File::kRead)) return error;
    if (struct stat old{}; stat(target.c_str(), &old) == 0) {
        if (S_ISDIR(old.st_mode)) return make_error_code(std::errc::is_a_directory);
        if (const auto error = CheckAccess(target, W_OK)) return error;
        // Not every file system keeps permissions, and the content matters more.
        fchmod(content.Descriptor(), old.st_mode & ACCESSPERMS);
    }
    // Before the rename, or a power cut could leave the target's name on content that never
    // reached the disk.
    if (const auto error = content.Sync()) return error;
    // Compares the spelling only. FileReplacement builds its temporary name from the target's
    // folder, so the two agree there, and a failed rename is reported instead of starting another
    // copy.
    const bool besideTarget = source.parent_path() == target.parent_path();
    if (const auto error = RenameItem(source, target)) {
        return error == std::errc::cross_device_link && !besideTarget ? MoveAcrossVolumes(content, source, target)
                                                                      : error;
    }
    // Until its folder is on the disk, a power cut can bring the old file back.
    if (const auto error = SyncFolder(target.parent_path())) return error;
    // Coming from another folder, the source also has to stay gone after a power cut.
    return besideTarget ? std::error_code() : SyncFolder(source.parent_path());
}

std::error_code SyncFolder(const fs::path& folder) {
    const int descriptor =
        TEMP_FAILURE_RETRY(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor < 0) return LastSystemError();
    // Some file systems have no such call.
    const bool synced = TEMP_FAILURE_RETRY(fsync(descriptor)) == 0 || errno == EINVAL;
    // Read before close, which may set errno anew.
    const std::error_code error = synced ? std::error_code() : LastSystemError();
    close(descriptor);
    return error;
}

std::error_code MakeFolder(const fs::path& path) {
    return ChangeDisk([&] { return mkdir(path.c_str(), ACCESSPERMS); });
}

std::error_code MakeFolders(const fs::path& path) {
    std::error_code error;
    if (is_directory(path, error)) return {};
    if (const auto fault = WriteFault::Next()) return fault;
    create_directories(path, error);
    return error;
}

// symlink takes the two names in the other order. A relative target counts from the folder of the
// link, not from the current one.
std::error_code MakeLink(const fs::path& link, const fs::path& target) {
    return ChangeDisk([&] { return symlink(target.c_str(), link.c_str()); });
}

std::error_code RenameItem(const fs::path& from, const fs::path& to) {
    return ChangeDisk([&] { return std::rename(from.c_str(), to.c_str()); });
}

std::error_code RemoveItem(const fs::path& path) {
    return std::remove(path.c_str()) == 0 ? std::error_code() : LastSystemError();
}

std::error_code SetPermissions(const fs::path& path, fs::perms permissions) {
    return ChangeDisk([&] { return chmod(path.c_str(), static_cast<mode_t>(permissions)); });
}

// Free now does not mean free later: the caller must create the item exclusively, as
// FileReplacement does with kCreateNew.
fs::path UnusedName(const fs::path& folder, const std::string& prefix) {
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr int kRandomLength = 6;
    std::random_device random;
    for (;;) {
        std::string name = prefix;
        for (int i = 0; i < kRandomLength; ++i) name += kLetters[random() % kLetters.size()];
        fs::path path = folder / name;
        // lstat also sees links that point nowhere. Any failure ends the search, so a missing
        // folder cannot keep the loop running.
        if (struct stat status{}; lstat(path.c_str(), &status) != 0) return path;
    }
}

}  // namespace platform
