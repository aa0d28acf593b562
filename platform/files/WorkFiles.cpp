#include "platform/files/WorkFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/files/FileSystem.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

// The lock goes with the open file description: another descriptor on the same file, in this process too, is refused.
bool TryLock(int descriptor) {
    return TEMP_FAILURE_RETRY(flock(descriptor, LOCK_EX | LOCK_NB)) == 0;
}

// True when the descriptor is on the file that `path` names at this moment.
bool IsStillAt(int descriptor, const fs::path& path) {
    struct stat open {};
    struct stat named {};
    return fstat(descriptor, &open) == 0 && lstat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino && open.st_nlink > 0;
}

}  // namespace

WorkFileLock::~WorkFileLock() {
    Release();
}

std::error_code WorkFileLock::Take(const fs::path& path) {
    Release();
    // A description of its own, so that the lock outlives the writer's closing of the file.
    const int descriptor = TEMP_FAILURE_RETRY(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (descriptor < 0) return LastSystemError();
    if (!TryLock(descriptor)) {
        close(descriptor);
        return make_error_code(std::errc::resource_unavailable_try_again);
    }
    if (!IsStillAt(descriptor, path)) {
        close(descriptor);
        return make_error_code(std::errc::no_such_file_or_directory);
    }
    mDescriptor = descriptor;
    return {};
}

void WorkFileLock::Release() {
    if (mDescriptor >= 0) close(std::exchange(mDescriptor, -1));
}

WorkFolder::~WorkFolder() {
    std::error_code ignored;
    if (!mPath.empty()) remove_all(mPath, ignored);
}

std::error_code WorkFolder::Make(const fs::path& parent, const std::string& prefix) {
    const fs::path path = UnusedName(parent, prefix);
    if (const auto error = MakeFolder(path)) return error;
    if (const auto error = mLock.Take(path)) {
        // Unless another copy's sweep took it first, it is this one's to remove.
        if (error != std::errc::no_such_file_or_directory) rmdir(path.c_str());
        return error;
    }
    mPath = path;
    return {};
}

bool IsWorkFileName(const std::string& name, std::span<const std::string> prefixes) {
    return std::ranges::any_of(prefixes, [&](const std::string& prefix) {
        return !prefix.empty() && name.size() > prefix.size() && name.starts_with(prefix) &&
               std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                           [](unsigned char c) { return std::isalnum(c); });
    });
}

int RemoveLeftoverWorkFiles(const fs::path& folder, std::span<const std::string> prefixes, bool workFolders) {
    std::error_code error;
    int removed = 0;
    for (fs::directory_iterator item(folder, error), end; !error && item != end; item.increment(error)) {
        const fs::path& path = item->path();
        if (!IsWorkFileName(path.filename().string(), prefixes)) continue;
        // A name alone proves nothing: it must be a plain file of this user that nobody writes.
        const int descriptor = TEMP_FAILURE_RETRY(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (descriptor < 0) continue;
        struct stat status {};
        const bool ours = fstat(descriptor, &status) == 0 && status.st_uid == geteuid() &&
                          (workFolders ? S_ISDIR(status.st_mode) : S_ISREG(status.st_mode));
        // Held while it is removed, so that no other copy's sweep or save can come between.
        if (ours && TryLock(descriptor) && IsStillAt(descriptor, path)) {
            std::error_code failed;
            if (workFolders ? remove_all(path, failed) > 0 : unlink(path.c_str()) == 0) ++removed;
        }
        close(descriptor);
    }
    return removed;
}

}  // namespace platform
