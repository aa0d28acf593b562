#pragma once

// Work files: a save's new content, written beside the file that it is to replace. The process that writes one holds a
// lock on it for as long as it does, so a work file without a lock is what a save cut short (a crash, a power cut) left
// behind, and may go.

#include <filesystem>
#include <span>
#include <string>
#include <system_error>

namespace platform {

// The name of a FileReplacement's work file begins with this; the application's own work files have prefixes of theirs.
inline constexpr std::string_view kReplacementPrefix = ".saving-";

// Holds the lock on a work file; released with the object, or when the process ends however it ends.
class WorkFileLock {
public:
    WorkFileLock() = default;
    WorkFileLock(const WorkFileLock&) = delete;
    WorkFileLock& operator=(const WorkFileLock&) = delete;
    ~WorkFileLock();

    // The file that was just made at `path`; fails when another process holds it, or when it is no longer there (a
    // sweep of another running copy took it between its making and this call).
    [[nodiscard]] std::error_code Take(const std::filesystem::path& path);
    void Release();
    bool IsHeld() const { return mDescriptor >= 0; }

private:
    int mDescriptor = -1;
};

// A folder of work files for one save, made in `parent` and removed with all it holds when the object goes. It is
// locked as a work file is, so that what it holds may be replaced as often as need be.
class WorkFolder {
public:
    WorkFolder() = default;
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
    ~WorkFolder();

    [[nodiscard]] std::error_code Make(const std::filesystem::path& parent, const std::string& prefix);
    const std::filesystem::path& Path() const { return mPath; }

private:
    std::filesystem::path mPath;
    WorkFileLock mLock;
};

// Whether `name` is a prefix followed by letters and digits only, as the work files' names are made.
bool IsWorkFileName(const std::string& name, std::span<const std::string> prefixes);

// Removes from `folder` every regular file of this user whose name is a work file's and on which nobody holds the lock,
// and nothing else; or with `workFolders`, every such folder (a WorkFolder) with what it holds. Gives the number
// removed.
int RemoveLeftoverWorkFiles(const std::filesystem::path& folder, std::span<const std::string> prefixes,
                            bool workFolders = false);

}  // namespace platform
