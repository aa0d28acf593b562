#pragma once

// The resource manager: GVX archives of resources named by type and id. Each call leaves its outcome as the last error;
// codes of the file layer and of memory pass through. Main thread only. Most readers want LoadedResource.h.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Gravix/resources/archives/resObject.h"
#include "Gravix/resources/memory/memory.h"

class fileRec;
class tFilePath;

inline constexpr Status kResRangeExceeded = 10400;
inline constexpr Status kResDuplicate = 10401;
inline constexpr Status kResProtected = 10402;
inline constexpr Status kResNotFound = 10403;
inline constexpr Status kResNotAnArchive = 10404;
inline constexpr Status kResFixed = 10406;
inline constexpr Status kResReadOnly = 10407;
inline constexpr Status kResArchiveFull = 10408;
inline constexpr Status kResMappingRefused = 10409;
inline constexpr Status kResBadEntry = 10450;
inline constexpr Status kResInvalidArchive = 10452;
inline constexpr Status kResInvalidResource = 10453;
inline constexpr Status kResInUse = 10454;
inline constexpr Status kResNotInUse = 10455;

// Opens the system archive, if there is one. Other archives can be used without it.
[[nodiscard]] Status resInit();
// Closes every archive.
void resShutdown();
[[nodiscard]] Status resGetLastError();

// Archives. Opening makes an archive the current one; opening its path again only counts another user. A file that may
// not be written is opened read-only. Null on failure.
resArchive resOpenArchive(const tFilePath& path, bool readOnly);
resArchive resOpenArchiveFile(std::unique_ptr<fileRec> file, bool readOnly);
// The last close writes changes back. Without `force`, a failure or a resource in use leaves the archive open.
[[nodiscard]] Status resCloseArchive(resArchive archive, bool compact, bool force);
// Returns the archive that was current. Null stands for the one opened last.
resArchive resUseArchive(resArchive archive);

struct resArchiveCloser {
    void operator()(resArchive archive) const { (void)resCloseArchive(archive, false, true); }
};
// One opening of an archive. A writer calls resUpdateArchive first, to learn of errors.
using OwnedArchive = std::unique_ptr<resMap, resArchiveCloser>;

// Makes an archive the current one for a scope.
class CurrentArchiveScope {
public:
    explicit CurrentArchiveScope(resArchive archive) : mPrevious(resUseArchive(archive)) {}
    CurrentArchiveScope(const CurrentArchiveScope&) = delete;
    CurrentArchiveScope& operator=(const CurrentArchiveScope&) = delete;
    ~CurrentArchiveScope();

private:
    resArchive mPrevious = nullptr;
};

// Lookup. Without an archive, in the current one and then in those opened before it.
resObject resGetResource(FourCC type, resId id, resArchive archive = nullptr);
// Names are compared without regard to the case of ASCII letters, as the archive orders them.
std::optional<resId> resFindNamed(FourCC type, std::string_view name, resArchive archive = nullptr);
// In ascending order of the unsigned ids. The callback answers true to stop.
[[nodiscard]] Status resForEachId(resArchive archive, FourCC type,
                                  const std::function<bool(resId, const resObject&)>& callback);

struct resInfo {
    FourCC type = 0;
    resId id = 0;
    std::string name;
};
[[nodiscard]] Status resGetInfo(const resObject& resource, resInfo& info);
// These two give -1 on failure.
int resGetSize(const resObject& resource);
int resGetUseCount(const resObject& resource);

struct resLocation {
    fileRec* file = nullptr;
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};
[[nodiscard]] Status resGetFileLocation(const resObject& resource, resLocation& location);

// Data. A loaded handle belongs to the archive and stays until it is released. An empty resource loads as null without
// an error.
memHandle resLoadData(const resObject& resource, bool takeUse);
// Maps instead of reading; for read-only archives. The bytes must not be changed.
memHandle resLoadDataMapped(const resObject& resource, bool takeUse);
memHandle resGetLoadedData(const resObject& resource);
// Frees the data unless someone else uses it.
[[nodiscard]] Status resReleaseData(const resObject& resource, bool dropUse);
// Swaps the resource's data with `data`; either may be null.
[[nodiscard]] Status resExchangeData(const resObject& resource, OwnedHandle& data);
// The resource's bytes in a handle of the caller's own, whoever else uses it. Null on failure or when it is empty.
OwnedHandle resCopyData(const resObject& resource);
// Reads without loading. Past the end, what there is is copied, `count` says how much, and kResRangeExceeded results.
[[nodiscard]] Status resReadData(const resObject& resource, MutableByteSpan buffer, std::uint32_t offset = 0,
                                 std::size_t* count = nullptr);
[[nodiscard]] Status resReadAll(const resObject& resource, Bytes& content);
// A view that lasts until the resource is released; cut at the end like resReadData.
[[nodiscard]] Status resMapData(const resObject& resource, ByteSpan& view, std::size_t length, std::uint32_t offset);

// Which file an open descriptor reads, and as it stood: another file put at its path, or the same one written again,
// stamps otherwise.
struct resFileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified = 0;  // In nanoseconds.

    friend bool operator==(const resFileStamp&, const resFileStamp&) = default;
};
std::optional<resFileStamp> resStampOfFile(int descriptor);

// Where the bytes of a resource lie in its archive's file, while that is the only place that holds them: a reader with
// a file of its own, on any thread, can take them from there if the file it opens has the same stamp. Nothing
// otherwise.
struct resStoredPlace {
    std::string file;
    resFileStamp stamp;
    std::uint64_t offset = 0;
    std::uint32_t length = 0;

    friend bool operator==(const resStoredPlace&, const resStoredPlace&) = default;
};
std::optional<resStoredPlace> resGetStoredPlace(const resObject& resource);

// Flags. Each gives the previous setting, or nothing on failure.
std::optional<bool> resSetChanged(const resObject& resource, bool changed);
std::optional<bool> resSetProtected(const resObject& resource, bool isProtected);
std::optional<bool> resSetUserFlag(const resObject& resource, bool flag);

// Writing. Data goes straight to the file; the directory waits for an update or the last close. The same calls always
// give the same bytes.
inline constexpr std::int64_t kResAtEnd = -1;

// Fails when the file exists. The archive is not opened.
[[nodiscard]] Status resCreateArchiveFile(const tFilePath& path);
// An empty resource in the current archive. Names are cut to 31 bytes and must differ within a type.
resObject resAddResource(FourCC type, resId id, std::string_view name = {});
[[nodiscard]] Status resRemoveResource(const resObject& resource);
// Grows the resource as needed and never shrinks it.
[[nodiscard]] Status resWriteData(const resObject& resource, ByteSpan data, std::int64_t offset = 0);
// Makes `data` the whole resource, shorter or longer than before.
[[nodiscard]] Status resReplaceData(const resObject& resource, ByteSpan data);
[[nodiscard]] Status resUpdateArchive(resArchive archive);
