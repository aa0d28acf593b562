/*
 * Copies, deletes and counts whole folder trees by recursion. The public functions check the paths
 * and translate error codes into a Status, while the inner ones work level by level on sorted
 * lists of a folder's items and stop at the first error. Symbolic links are treated as items in
 * their own right and not followed. A copy that fails is removed again, whereas one that the
 * caller's filter stops keeps what it has so far.
 */
#include "Tintora/document/files/FileTrees.h"

#include <algorithm>

#include "platform/files/File.h"
#include "platform/files/FileSystem.h"

namespace fs = std::filesystem;

namespace Tintora {
namespace {

// The whole list is read before anything is done with it, so deleting items cannot disturb the
// iteration. After an error it holds what was read up to then.
std::error_code List(const fs::path& folder, std::vector<fs::path>& items) {
    std::error_code error;
    for (fs::directory_iterator item(folder, error), end; !error && item != end; item.increment(error))
        items.push_back(item->path());
    std::ranges::sort(items);
    return error;
}

bool IsFolder(const fs::path& item) {
    std::error_code ignored;
    // symlink_status does not follow links, so a link to a folder is no folder here: Delete
    // removes the link and leaves its target alone.
    return is_directory(symlink_status(item, ignored));
}

std::error_code Delete(const fs::path& item);

std::error_code DeleteFolderLevel(const fs::path& folder) {
    std::vector<fs::path> items;
    std::error_code error = List(folder, items);
    for (auto item = items.begin(); !error && item != items.end(); ++item) error = Delete(*item);
    return error;
}

std::error_code Delete(const fs::path& item) {
    if (IsFolder(item)) {
        std::error_code ignored;
        // A folder without these permissions could not be listed or emptied. If adding them fails,
        // the steps below report the error.
        permissions(item, fs::perms::owner_all, fs::perm_options::add, ignored);
        if (const auto error = DeleteFolderLevel(item)) return error;
    }
    return platform::RemoveItem(item);
}

// Adds to `count`, which the caller must have set to zero. Folders are not counted, but links are.
std::error_code Count(const fs::path& folder, int& count) {
    std::vector<fs::path> items;
    std::error_code error = List(folder, items);
    for (auto item = items.begin(); !error && item != items.end(); ++item) {
        if (IsFolder(*item))
            error = Count(*item, count);
        else
            ++count;
    }
    return error;
}

// Not every volume keeps these, and the copy is good without them.
void CopyDateAndPermissions(const fs::path& source, const fs::path& copy) {
    std::error_code error;
    if (const auto time = last_write_time(source, error); !error) last_write_time(copy, time, error);
    if (const auto status = fs::status(source, error); !error) permissions(copy, status.permissions(), error);
}

// One copy of a tree: the caller's choices, and whether the filter has asked to stop.
class FolderCopyState {
public:
    explicit FolderCopyState(const CopyParams& params) : mParams(params) {}

    std::error_code Copy(const fs::path& source, const fs::path& copy, int level) {
        std::error_code error;
        const fs::file_status status = symlink_status(source, error);
        if (error) return error;
        if (is_symlink(status)) return platform::MakeLink(copy, read_symlink(source, error));
        // Pipes, sockets and devices are refused.
        if (!is_directory(status) && !is_regular_file(status)) return make_error_code(std::errc::invalid_argument);

        platform::File file;
        error = is_directory(status) ? platform::MakeFolder(copy) : file.Open(copy, platform::File::kCreateNew);
        // Nothing was created in this case. Returning before the Delete below spares an item that
        // already had the name.
        if (error) return error;
        error = is_directory(status) ? CopyFolderLevel(source, copy, level + 1) : FillFile(source, file);
        // Date and permissions come last: filling a folder changes its date, and a read-only one
        // could not be filled.
        if (error)
            Delete(copy);
        else
            CopyDateAndPermissions(source, copy);
        return error;
    }

private:
    static std::error_code FillFile(const fs::path& source, platform::File& copy) {
        platform::File original;
        if (const auto error = original.Open(source, platform::File::kRead)) return error;
        if (const auto error = copy.CopyFrom(original)) return error;
        // Closed explicitly, so that an error in closing counts as a failed copy.
        return copy.Close();
    }

    std::error_code CopyFolderLevel(const fs::path& source, const fs::path& copy, int level) {
        std::vector<fs::path> items;
        // A folder that may not be read does not end the copy; whatever was listed is still
        // copied.
        if (const auto error = List(source, items); error && error != std::errc::permission_denied) return error;
        for (const fs::path& item : items) {
            const bool isFolder = IsFolder(item);
            // The source's direct children are at level 1. With maxLevels 1 only its files and
            // links are copied, with 2 also its folders but not theirs; 0 never matches and sets
            // no limit.
            if (isFolder && level == mParams.maxLevels) continue;
            const fs::path itemCopy = copy / item.filename();
            const std::error_code error = Copy(item, itemCopy, level);
            if (!mStopped && mParams.filter)
                mStopped = mParams.filter(itemCopy, isFolder, level, platform::ToStatus(error));
            // A stop without an error returns success, so the enclosing folders are kept. An error
            // makes each of them delete its copy on the way up.
            if (error || mStopped) return error;
        }
        return {};
    }

    const CopyParams& mParams;
    bool mStopped = false;
};

// A folder cannot be copied into itself or into one of its own folders.
[[nodiscard]] Status CheckDestinationInsideSource(const tFilePath& source, const tFilePath& folder) {
    // For the source /a/b, the folder /a/b/c gives "c" and /a/b itself gives ".", so both are
    // refused; /a/x gives "../x" and passes.
    return *folder.native().lexically_relative(source.native()).begin() != ".." ? kDestinationInsideSource : kNoError;
}

}  // namespace

Status CopyFileSystemObject(const tFilePath& source, const tFilePath& folder, const CopyParams& params,
                            tFilePath* copy) {
    if (!source.isValid() || !folder.isValid() || params.newName.find('/') != std::string::npos)
        return platform::kParameterError;
    if (!folder.isFolder()) return platform::kNotAFolderError;
    const bool isFolder = source.isFolder();
    if (isFolder) {
        if (const Status status = CheckDestinationInsideSource(source, folder)) return status;
    }

    // The new name applies to files and links to them; a folder keeps its own name.
    const fs::path target =
        folder.native() / (isFolder || params.newName.empty() ? source.getFileName() : params.newName);
    const Status result = platform::ToStatus(FolderCopyState(params).Copy(source.native(), target, 0));
    // The filter hears of the top item last, at level 0, even after a failure or a stop, and its
    // answer is not used.
    if (params.filter) params.filter(target, isFolder, 0, result);
    if (copy && result == kNoError) *copy = tFilePath(target);
    return result;
}

Status DeleteFileSystemObject(const tFilePath& item) {
    return item.isValid() ? platform::ToStatus(Delete(item.native())) : platform::kParameterError;
}

Status DeleteFolderContents(const tFilePath& folder) {
    return folder.isValid() ? platform::ToStatus(DeleteFolderLevel(folder.native())) : platform::kParameterError;
}

Status CountTreeFiles(const tFilePath& folder, int& count) {
    // After an error, `count` holds the files found up to then.
    count = 0;
    return folder.isValid() ? platform::ToStatus(Count(folder.native(), count)) : platform::kParameterError;
}

}  // namespace Tintora
