/*
 * Holds an exclusive flock on a file's folder from construction to destruction, and keeps a set of
 * folder names, shared by the whole process, by which a nested guard sees that the lock is already
 * held.
 */
#include "Tintora/document/files/LibraryWriteGuard.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <set>

#include "Gravix/Sources/OS/files/tFilePath.h"

namespace Tintora {
namespace {

std::set<std::string>& LockedFolders() {
    static std::set<std::string> folders;
    return folders;
}

}  // namespace

// Where a disk has no locks, writing goes on without one.
LibraryWriteGuard::LibraryWriteGuard(const tFilePath& file) : mFolder(file.getParentPath()) {
    // A second open of the folder would make a lock of its own and wait for the first one, even
    // within one process.
    if (LockedFolders().contains(mFolder)) return;
    mDescriptor = open(mFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (mDescriptor < 0) return;
    LockedFolders().insert(mFolder);
    // A signal can interrupt the wait, which then starts again; any other error ends it.
    while (flock(mDescriptor, LOCK_EX) != 0 && errno == EINTR) {
    }
}

LibraryWriteGuard::~LibraryWriteGuard() {
    if (mDescriptor < 0) return;
    LockedFolders().erase(mFolder);
    close(mDescriptor);
}

}  // namespace Tintora
