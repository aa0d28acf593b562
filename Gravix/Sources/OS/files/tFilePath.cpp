/*
 * Turns paths into one resolved absolute form, then queries or changes the items they name.
 * Constructors that are given input go through resolve, and an empty mPath is the mark of an
 * invalid path. The queries built on Stat and the methods that change the disk test that mark
 * first. Results are returned as a Status and also kept as the last error through
 * fileSetLastError, so a later call replaces what an earlier one left there.
 */
#include "Gravix/Sources/OS/files/tFilePath.h"

#include <fts.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <ctime>

#include "platform/files/File.h"
#include "platform/files/FileSystem.h"
#include "platform/files/FileType.h"
#include "platform/files/Volumes.h"

namespace fs = std::filesystem;

namespace {

// stat counts st_blocks in units of 512 bytes whatever the volume's own block size: 8 blocks are
// 4096 bytes.
constexpr std::uint64_t kBlockSize = 512;
constexpr unsigned kKindBits = kFileKindFile | kFileKindFolder;
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

[[nodiscard]] Status Invalid() {
    return fileSetLastError(kFileInvalidPath);
}

// `status` has meaning only when this returns kNoError. A call that a signal interrupts is
// repeated, not reported.
[[nodiscard]] Status Stat(const tFilePath& path, struct stat& status) {
    if (!path.isValid()) return Invalid();
    const bool failed = TEMP_FAILURE_RETRY(stat(path.getPath().c_str(), &status)) != 0;
    return fileSetLastError(failed ? platform::LastSystemError() : std::error_code());
}

// Follows no links and stays on the folder's volume.
[[nodiscard]] Status MeasureTree(std::string folder, std::uint64_t& size) {
    // fts_open wants a null-terminated list of writable strings, which is why `folder` is taken by
    // value.
    const std::array<char*, 2> roots{folder.data(), nullptr};
    // FTS_NOCHDIR keeps the walk from changing the current directory of the whole process.
    FTS* walk = fts_open(roots.data(), FTS_PHYSICAL | FTS_XDEV | FTS_NOCHDIR, nullptr);
    if (!walk) return fileSetLastError(platform::LastSystemError());
    const ScopeExit closeWalk([&] { fts_close(walk); });
    size = 0;
    while (const FTSENT* entry = fts_read(walk)) {
        const int kind = entry->fts_info;
        // A folder is met twice, before its contents (FTS_D) and after (FTS_DP); skipping the
        // first visit counts it once. Entries that could not be read add nothing and do not end
        // the walk.
        if (kind != FTS_D && kind != FTS_DC && kind != FTS_DNR && kind != FTS_ERR && kind != FTS_NS)
            size += entry->fts_statp->st_blocks * kBlockSize;
    }
    // fts_read returns null both at the end, with errno 0, and on failure, so errno tells the two
    // apart. It is read before closeWalk runs.
    return fileSetLastError(platform::LastSystemError());
}

}  // namespace

tFilePath::tFilePath(const char* path) {
    if (path)
        resolve(path);
    else
        (void)Invalid();
}

tFilePath::tFilePath(const std::string& path) {
    resolve(path);
}

tFilePath::tFilePath(const fs::path& path) {
    resolve(path);
}

// The parts are joined as text, so a `relative` that begins with "/" stays below `base`; the path
// operator "/" would drop `base` instead.
tFilePath::tFilePath(const tFilePath& base, std::string_view relative) {
    if (base.isValid())
        resolve(base.mPath + '/' + std::string(relative));
    else
        (void)Invalid();
}

tFilePath::tFilePath(fileVolume volume) {
    const auto mounted = platform::FindVolume(volume);
    resolve(mounted ? mounted->mountPoint : fs::path());
}

// Constructors return no status, so the last error carries the outcome, and a success clears an
// older error.
void tFilePath::resolve(const fs::path& path) {
    mPath = platform::ResolvePath(path).value_or(fs::path());
    (void)fileSetLastError(isValid() ? kNoError : kFileFailed);
}

Status tFilePath::compare(const tFilePath& other) const {
    // Two invalid paths are an error here, although operator== finds them equal.
    if (!isValid() || !other.isValid()) return Invalid();
    return fileSetLastError(*this == other ? kNoError : kFilePathsDiffer);
}

bool tFilePath::isValidName(NameStyle style) const {
    return isValid() && getFileName().find(style == NameStyle::kWithoutColon ? ':' : '/') == std::string::npos;
}

std::string tFilePath::getParentPath() const {
    return native().parent_path();
}

// filename() of "/" is empty, so the root serves as its own name. It is therefore the one valid
// path that fails kWithoutSlash in isValidName.
std::string tFilePath::getFileName() const {
    return mPath == "/" ? mPath : native().filename().string();
}

// Sets mPath without resolve, so the disk is not read and the last error stays. The parent of "/"
// is "/" again: a loop that climbs must stop there.
tFilePath tFilePath::parent() const {
    tFilePath folder;
    folder.mPath = getParentPath();
    return folder;
}

Status tFilePath::exists() const {
    struct stat status {};
    return Stat(*this, status);
}

// False also stands for an invalid path or a failed stat; the last error tells these from an item
// of another kind.
bool tFilePath::isFile() const {
    struct stat status {};
    return Stat(*this, status) == kNoError && S_ISREG(status.st_mode);
}

bool tFilePath::isFolder() const {
    struct stat status {};
    return Stat(*this, status) == kNoError && S_ISDIR(status.st_mode);
}

Status tFilePath::access(int mode) const {
    return isValid() ? fileSetLastError(platform::CheckAccess(mPath, mode)) : Invalid();
}

Status tFilePath::getMode(std::uint16_t& mode) const {
    struct stat status {};
    if (const Status error = Stat(*this, status)) return error;
    mode = static_cast<std::uint16_t>(status.st_mode);
    return kNoError;
}

Status tFilePath::getModDate(fileDate& date) const {
    constexpr int kYearsFrom1900To1980 = 80;
    struct stat status {};
    if (const Status error = Stat(*this, status)) return error;
    std::tm time{};
    if (!localtime_r(&status.st_mtime, &time)) return Invalid();
    // Years before 1980 become 0: 1975 gives 75 - 80 = -5. For March 2024, tm_mon 2 and tm_year
    // 124 are stored as 3 and 44.
    const auto byte = [](int value) { return static_cast<std::uint8_t>(std::max(value, 0)); };
    date = {byte(time.tm_sec),  byte(time.tm_min),     byte(time.tm_hour),
            byte(time.tm_mday), byte(time.tm_mon + 1), byte(time.tm_year - kYearsFrom1900To1980)};
    return kNoError;
}

Status tFilePath::getAttributes(unsigned& attributes) const {
    struct stat status {};
    if (const Status error = Stat(*this, status)) return error;
    attributes = 0;
    if (S_ISREG(status.st_mode)) attributes |= kFileKindFile;
    if (S_ISDIR(status.st_mode)) attributes |= kFileKindFolder;
    if (getFileName().starts_with('.')) attributes |= kFileInvisible;
    if ((status.st_mode & kWriteBits) == 0) attributes |= kFileLocked;
    return kNoError;
}

FourCC tFilePath::getType() const {
    return platform::FileTypeOf(mPath);
}

Status tFilePath::getTreeSize(std::uint64_t& size) const {
    struct stat status {};
    if (const Status error = Stat(*this, status)) return error;
    // Folders give the same figure here and in getAllocatedSize; only for files do length and
    // allocated space differ.
    if (S_ISDIR(status.st_mode)) return MeasureTree(mPath, size);
    size = status.st_size;
    return kNoError;
}

Status tFilePath::getAllocatedSize(std::uint64_t& size) const {
    struct stat status {};
    if (const Status error = Stat(*this, status)) return error;
    if (S_ISDIR(status.st_mode)) return MeasureTree(mPath, size);
    size = status.st_blocks * kBlockSize;
    return kNoError;
}

Status tFilePath::getFreeSpace(std::uint64_t& size) const {
    return isValid() ? fileSetLastError(platform::GetFreeSpace(mPath, size)) : Invalid();
}

Status tFilePath::getVolume(fileVolume& volume) const {
    const auto found = platform::VolumeOf(mPath);
    if (!found) return Invalid();
    volume = *found;
    return fileSetLastError(kNoError);
}

Status tFilePath::getVolumeName(std::string& name) const {
    if (const Status error = exists()) return error;
    for (const platform::Volume& volume : platform::MountedVolumes()) {
        // Only the mount point itself matches; a folder further down ends in kFileInvalidArgument,
        // with `name` untouched.
        if (volume.mountPoint != native()) continue;
        name = volume.name;
        return kNoError;
    }
    return fileSetLastError(kFileInvalidArgument);
}

Status tFilePath::create(unsigned attributes) const {
    if (!isValid()) return Invalid();
    // Only a plain 0 gets the default kind. kFileLocked alone has no kind bit and is refused
    // below, as are both kind bits together.
    if (attributes == 0) attributes = kFileKindFile;
    const unsigned kind = attributes & kKindBits;
    if (kind != kFileKindFile && kind != kFileKindFolder) return fileSetLastError(kFileBadArgument);
    // An item of the right kind returns here before setAttributes, so asking for kFileLocked does
    // not lock a file that exists already.
    if (unsigned present = 0; getAttributes(present) == kNoError)
        return fileSetLastError(present & kind ? kNoError : kFileAlreadyExists);

    const std::error_code made = kind == kFileKindFolder ? platform::MakeFolder(mPath)
                                                         : platform::File().Open(mPath, platform::File::kCreateNew);
    if (made) return fileSetLastError(made);
    const Status result = setAttributes(attributes);
    // The failure to report is the first one.
    if (result != kNoError) (void)remove();
    // remove() has stored its own outcome as the last error, so the earlier result is put back.
    return fileSetLastError(result);
}

// Changes nothing but the lock. The kind bits only check what the item is, with no kind bit
// accepting either, and kFileInvisible is ignored.
Status tFilePath::setAttributes(unsigned attributes) const {
    const unsigned kind = attributes & kKindBits;
    unsigned present = 0;
    std::uint16_t mode = 0;
    if (const Status error = getAttributes(present)) return error;
    if (kind == kKindBits) return fileSetLastError(kFileBadArgument);
    if ((present & kind) != kind) return fileSetLastError(kFileAlreadyExists);
    if ((present & kFileLocked) == (attributes & kFileLocked)) return kNoError;
    if (const Status error = getMode(mode)) return error;
    // Locking takes write permission from everyone, unlocking returns it to the owner alone: 0664
    // becomes 0444, then 0644.
    return setMode(attributes & kFileLocked ? mode & ~kWriteBits : mode | S_IWUSR);
}

Status tFilePath::setMode(std::uint16_t mode) const {
    if (!isValid()) return Invalid();
    // The mask drops the file type bits that getMode passes along: 0100644 becomes 0644.
    return fileSetLastError(platform::SetPermissions(mPath, static_cast<fs::perms>(mode) & fs::perms::mask));
}

Status tFilePath::remove() const {
    if (!isValid()) return Invalid();
    // Deleting needs write permission on the folder, not on the item, so the system alone would
    // let a read-only file go.
    if (platform::IsLocked(mPath)) return fileSetLastError(kFileNotPermitted);
    return fileSetLastError(platform::RemoveItem(mPath));
}

Status tFilePath::rename(std::string_view newName) const {
    if (!isValid()) return Invalid();
    // Besides keeping the item in its folder, this rules out an absolute name, which would replace
    // the parent path in the join below.
    if (newName.find('/') != std::string_view::npos) return fileSetLastError(kFileBadArgument);
    return fileSetLastError(platform::RenameItem(mPath, native().parent_path() / newName));
}

Status tFilePath::setCurrentDirectory() const {
    if (!isValid()) return Invalid();
    return fileSetLastError(chdir(mPath.c_str()) == 0 ? std::error_code() : platform::LastSystemError());
}
