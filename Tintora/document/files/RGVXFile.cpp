/*
 * Reads and writes the resources of one archive file, which is opened by the first call that needs
 * it and stays open until Close or the destructor. Methods that change resources first go through
 * OpenForWriting, which turns read-only files away. Both bulk copies run through WriteChunks and
 * differ in the reader that they hand to it. Removing a resource sets a flag that makes Close
 * compact the archive. The stamp of the base class is renewed after creating and closing, so that
 * the object's own work is not taken for another writer's.
 */
#include "Tintora/document/files/RGVXFile.h"

#include <utime.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>
#include <thread>
#include <utility>

#include "Gravix/Sources/OS/files/fileRec.h"
#include "Gravix/resources/archives/ResLock.h"
#include "Gravix/resources/archives/resources.h"
#include "Tintora/document/files/LibraryWriteGuard.h"

namespace Tintora {
namespace {

constexpr std::uint32_t kChunkSize = 65536;
// A resource that shrinks by more than this gives up its place in the file.
constexpr std::size_t kSlack = 500;
constexpr std::chrono::microseconds kSharedWritePause{2000};

// The type goes in as a decimal number and the id as unsigned 16 bits, so id -1 contributes
// "65535".
std::string ResourceName(int id, FourCC type) {
    return std::to_string(type) + std::to_string(static_cast<std::uint16_t>(id));
}

}  // namespace

RGVXFile::RGVXFile(tFilePath path, bool readOnly) : RFile(std::move(path)), mReadOnly(readOnly) {}

// Commits like any other Close, but the status is lost. A caller that must know whether the
// changes were written has to call Close itself.
RGVXFile::~RGVXFile() {
    (void)Close();
}

Status RGVXFile::Open() {
    if (mArchive) return kNoError;
    mArchive = resOpenArchive(GetPath(), mReadOnly);
    return mArchive ? kNoError : resGetLastError();
}

Status RGVXFile::Create() {
    if (mReadOnly) return kRefused;
    if (const Status status = resCreateArchiveFile(GetPath())) return status;
    RecordModDate();
    return kNoError;
}

Status RGVXFile::Close(bool commit) {
    // Locks that are still held do not prevent closing. They are released before the archive that
    // they refer to goes away, and the refusal is only reported.
    Status result = mLocks.empty() ? kNoError : kRefused;
    mLocks.clear();
    if (!mArchive) return result;

    // The members are reset before anything can fail, so the object counts as closed whatever the
    // calls below answer.
    const resArchive archive = std::exchange(mArchive, nullptr);
    const bool compact = std::exchange(mMapChanged, false) && !mReadOnly;
    if (commit && !mReadOnly) {
        if (const Status status = resUpdateArchive(archive)) result = status;
    }
    const Status closed = resCloseArchive(archive, compact, mReadOnly);
    if (closed == kNoError)
        RecordModDate();
    else if (!mReadOnly)
        (void)resCloseArchive(archive, false, true);  // Left open, it would be handed to the next opener of this path.
    // A failed update comes before kRefused, and both come before an error from closing.
    return result ? result : closed;
}

Status RGVXFile::Commit() {
    if (const Status status = OpenForWriting()) return status;
    return resUpdateArchive(mArchive);
}

Status RGVXFile::ReopenIfChanged(bool commit) {
    // With `update` set, one change causes one reopening. Open is called virtually here, unlike in
    // the resource methods, so a derived class can load its own data again.
    if (mArchive && HasChangedOnDisk(true)) (void)Close(commit);
    return Open();
}

bool RGVXFile::SetReadOnly(bool readOnly) {
    return std::exchange(mReadOnly, readOnly);
}

Status RGVXFile::GetResourceSize(int id, FourCC type, std::uint32_t& size) {
    if (const Status status = RGVXFile::Open()) return status;
    const resObject resource = resGetResource(type, id, mArchive);
    if (!resource) return kRefused;
    const int stored = resGetSize(resource);
    if (stored < 0) return resGetLastError();
    // `size` is set only on success; callers must not use it after an error.
    size = static_cast<std::uint32_t>(stored);
    return kNoError;
}

Status RGVXFile::ReadResource(int id, FourCC type, OwnedHandle& data) {
    resObject resource;
    if (const Status status = Find(id, type, resource)) return status;
    data = resCopyData(resource);
    return data ? kNoError : resGetLastError();
}

Status RGVXFile::ReadResourceCopy(int id, FourCC type, Bytes& data) {
    if (const Status status = RGVXFile::Open()) return status;
    const resObject resource = resGetResource(type, id, mArchive);
    return resource ? resReadAll(resource, data) : kMissingResource;
}

Status RGVXFile::ReadResourcePart(int id, FourCC type, MutableByteSpan buffer, std::uint32_t offset) {
    resObject resource;
    if (const Status status = Find(id, type, resource)) return status;
    return resReadData(resource, buffer, offset);
}

int RGVXFile::GetNextResourceId(FourCC type) {
    if (RGVXFile::Open() != kNoError) return 0;
    int highest = 0;
    (void)resForEachId(mArchive, type, [&](resId id, const resObject&) {
        // Keeps the id that was visited last, so the result relies on ids arriving in ascending
        // order. A type without resources gives 1, which keeps 0 free to mean failure.
        highest = id;
        return false;
    });
    return highest + 1;
}

Status RGVXFile::WriteResource(int id, FourCC type, ByteSpan data) {
    if (const Status status = OpenForWriting()) return status;
    if (const resObject old = resGetResource(type, id, mArchive)) {
        // For an old size of 1000, new data of 400 bytes removes the resource, as 1000 > 900, and
        // it is added again below. With 500 bytes it is replaced where it is. A negative size,
        // which signals an error, never compares as greater.
        if (std::cmp_greater(resGetSize(old), data.size() + kSlack)) {
            if (const Status status = Remove(old)) return status;
        }
    }
    resObject resource;
    if (const Status status = FindOrAdd(id, type, resource, ResourceName(id, type))) return status;
    return resReplaceData(resource, data);
}

Status RGVXFile::WriteResourceShared(int id, FourCC type, ByteSpan data) {
    // The guard is held until the write below has returned. Each check in the loop also takes over
    // the new stamp, so waiting ends at the first check that finds the file as it was one pause
    // earlier. A missing file does not hold up the write.
    const LibraryWriteGuard lock(GetPath());
    while (HasChangedOnDisk(true)) std::this_thread::sleep_for(kSharedWritePause);
    // The other writers see the date move and wait in their turn.
    if (!mReadOnly) utime(GetPath().getPath().c_str(), nullptr);
    return WriteResource(id, type, data);
}

Status RGVXFile::WriteResourcePart(int id, FourCC type, ByteSpan data, std::uint32_t offset) {
    if (const Status status = OpenForWriting()) return status;
    resObject resource;
    // A missing resource is created, so a part can be written before the resource exists.
    if (const Status status = FindOrAdd(id, type, resource)) return status;
    return resWriteData(resource, data, offset);
}

Status RGVXFile::WriteResourceFromFile(int id, FourCC type, const tFilePath& path, std::uint32_t offset, bool shrink) {
    if (const Status status = OpenForWriting()) return status;
    const OwnedFile source = fileOpen(path, kFileRead | kFileSharedRead);
    if (!source) return fileGetLastError();
    std::uint64_t size = 0;
    if (const Status status = source->getSize(size)) return status;
    // The sum is formed in 64 bits and cannot wrap round as a 32-bit one could. Past this check
    // the size also fits the narrower type that it is cast to.
    if (size + offset > std::numeric_limits<std::int32_t>::max()) return kResBadEntry;
    return WriteChunks(id, type, offset, static_cast<std::uint32_t>(size), shrink,
                       [&](MutableByteSpan chunk, std::uint32_t at) { return source->readAt(at, chunk); });
}

Status RGVXFile::CopyResourceFrom(int id, FourCC type, RGVXFile& source, std::uint32_t destOffset,
                                  std::uint32_t sourceOffset, bool shrink) {
    // Copying a file onto itself ends here with the status of the comparison. Going on with
    // `shrink` would cut the resource before it had been read.
    if (const Status comparison = GetPath().compare(source.GetPath()); comparison != kFilePathsDiffer)
        return comparison;
    if (const Status status = OpenForWriting()) return status;
    std::uint32_t size = 0;
    if (const Status status = source.GetResourceSize(id, type, size)) return status;
    // An offset equal to the size is allowed and copies nothing. With a size of 100 and an offset
    // of 30, 70 bytes are copied, and the reader's position 0 is byte 30 of the source.
    if (size < sourceOffset) return kRefused;
    return WriteChunks(id, type, destOffset, size - sourceOffset, shrink, [&](MutableByteSpan chunk, std::uint32_t at) {
        return source.ReadResourcePart(id, type, chunk, sourceOffset + at);
    });
}

Status RGVXFile::RemoveResource(int id, FourCC type) {
    if (const Status status = OpenForWriting()) return status;
    const resObject resource = resGetResource(type, id, mArchive);
    return resource ? Remove(resource) : kNoError;
}

Status RGVXFile::LockResource(int id, FourCC type, resObject& resource) {
    resource = {};
    if (const Status status = RGVXFile::Open()) return status;
    auto lock = std::make_unique<ResLock>();
    if (const Status status = lock->lock(mArchive, type, id)) return status;
    resource = lock->resource();
    // The lock lives in mLocks until UnlockResource or Close drops it; the caller gets only the
    // resource, which serves as the key for unlocking.
    mLocks.push_back(std::move(lock));
    return kNoError;
}

Status RGVXFile::UnlockResource(const resObject& resource) {
    const auto found = std::ranges::find(mLocks, resource, &ResLock::resource);
    if (found == mLocks.end()) return kRefused;
    // One call drops one lock, so a resource that was locked twice has to be unlocked twice.
    mLocks.erase(found);
    return kNoError;
}

Status RGVXFile::GetResourceDataOffset(resArchive archive, int id, FourCC type, std::uint32_t& offset) {
    const resObject resource = resGetResource(type, id, archive);
    if (!resource) return resGetLastError();
    resLocation location;
    if (const Status status = resGetFileLocation(resource, location)) return status;
    offset = location.offset;
    return kNoError;
}

// Here and above the archive is opened as an RGVXFile: a document would read its header over the one in memory.
Status RGVXFile::OpenForWriting() {
    return mReadOnly ? kRefused : RGVXFile::Open();
}

Status RGVXFile::Find(int id, FourCC type, resObject& resource) {
    if (const Status status = RGVXFile::Open()) return status;
    resource = resGetResource(type, id, mArchive);
    return resource ? kNoError : resGetLastError();
}

Status RGVXFile::FindOrAdd(int id, FourCC type, resObject& resource, std::string_view name) {
    resource = resGetResource(type, id, mArchive);
    if (resource) return kNoError;
    // resAddResource takes no archive and adds to the current one, so this archive has to be
    // current during the call.
    const CurrentArchiveScope current(mArchive);
    resource = resAddResource(type, id, name);
    return resource ? kNoError : resGetLastError();
}

Status RGVXFile::Remove(const resObject& resource) {
    // Set before the outcome is known: a removal that fails costs at most a needless compaction.
    mMapChanged = true;
    return resRemoveResource(resource);
}

// Keeps the first `size` bytes of a resource that is longer.
Status RGVXFile::Truncate(int id, FourCC type, std::uint32_t size) {
    const resObject resource = resGetResource(type, id, mArchive);
    // A negative size counts as short enough here, so a resource whose size cannot be told is left
    // alone.
    if (!resource || std::cmp_less_equal(resGetSize(resource), size)) return kNoError;
    // Nothing is to be kept, so the resource goes entirely; WriteChunks adds it again afterwards.
    if (size == 0) return Remove(resource);
    Bytes head(size);
    if (const Status status = resReadData(resource, head)) return status;
    return resReplaceData(resource, head);
}

Status RGVXFile::WriteChunks(int id, FourCC type, std::uint32_t offset, std::uint32_t size, bool shrink,
                             const ChunkReader& read) {
    // Cutting to `offset` first means that nothing old remains behind the new data. It has to come
    // before FindOrAdd, since it may remove the resource.
    if (shrink) {
        if (const Status status = Truncate(id, type, offset)) return status;
    }
    resObject resource;
    if (const Status status = FindOrAdd(id, type, resource)) return status;
    Bytes buffer(std::min(size, kChunkSize));
    // The reader counts from 0 and the resource from `offset`. A size of 150000 gives chunks of
    // 65536, 65536 and 18928 bytes at 0, 65536 and 131072. A size of 0 skips the loop but leaves
    // the resource in existence. After an error, the chunks already written stay.
    for (std::uint32_t done = 0; done < size; done += kChunkSize) {
        const MutableByteSpan chunk(buffer.data(), std::min(size - done, kChunkSize));
        if (const Status status = read(chunk, done)) return status;
        if (const Status status = resWriteData(resource, chunk, offset + done)) return status;
    }
    return kNoError;
}

}  // namespace Tintora
