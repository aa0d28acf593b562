// Reading and writing single resources.

#include <sys/stat.h>

#include <algorithm>
#include <limits>

#include "Gravix/resources/archives/resManager.h"
#include "Gravix/resources/archives/resRequests.h"

namespace {

// `load` fills the entry when it is not loaded yet.
template <typename Loader>
memHandle Load(const resObject& resource, bool takeUse, Loader load) {
    // An entry that is already loaded skips the loader and only has its use counted.
    resMapEntry* entry = resFindEntry(resource);
    if (entry && !entry->loaded) {
        if (resSetLastError(load(*entry)) != kNoError) return nullptr;
        (void)resCompleteRequests(resource);
        // The entry is looked up again, and its state tested again below, instead of trusting the
        // old pointer across the completed requests.
        entry = resFindEntry(resource);
    }
    if (!entry || !entry->loaded) return nullptr;
    if (takeUse) {
        // The count ends at 255. One more would wrap an 8-bit counter to 0 and make data in use
        // look free, so the use is refused while the data stays loaded.
        if (entry->useCount == std::numeric_limits<std::uint8_t>::max()) {
            (void)resSetLastError(kResInUse);
            return nullptr;
        }
        ++entry->useCount;
    }
    return entry->data.get();
}

// How much of a range lies within `size` bytes.
std::size_t Available(std::size_t size, std::size_t offset, std::size_t length) {
    // With 10 bytes, offset 8 and length 5 this gives 2. The inner minimum keeps an offset of 12
    // from wrapping below zero and gives 0.
    return std::min(length, size - std::min(size, offset));
}

// Returns the former state of the flag, or nothing for a missing or fixed resource. Callers must
// test has_value for success, since a former state of false is a success too.
std::optional<bool> SetFlag(const resObject& resource, std::uint8_t flag, bool on) {
    resMapEntry* entry = resFindEntry(resource);
    if (!entry || resSetLastError(entry->has(resFileEntry::kFixed) ? kResFixed : kNoError) != kNoError) return {};
    const bool previous = entry->has(flag);
    entry->flags = on ? entry->flags | flag : entry->flags & ~flag;
    return previous;
}

// The entry of a resource whose data nobody depends on, with its requests cancelled.
resMapEntry* Vacate(const resObject& resource) {
    // The checks come before the cancelling, so a refused call leaves the requests alone. The
    // entry is then looked up once more for the caller.
    const resMapEntry* entry = resFindEntry(resource);
    if (!entry || resSetLastError(entry->checkChangeable()) != kNoError) return nullptr;
    if (resSetLastError(entry->useCount > 0 ? kResInUse : kNoError) != kNoError) return nullptr;
    (void)resCancelRequests(resource);
    return resFindEntry(resource);
}

}  // namespace

// Leaves `info` untouched on failure.
Status resGetInfo(const resObject& resource, resInfo& info) {
    if (!resFindEntry(resource)) return resGetLastError();
    const auto found = resource.archive->directory().describe(resource.index);
    if (found) info = *found;
    return resSetLastError(found ? kNoError : kResBadEntry);
}

// Tells a missing resource, -1, from an empty one, 0.
int resGetSize(const resObject& resource) {
    const resMapEntry* entry = resFindEntry(resource);
    return entry ? static_cast<int>(entry->size()) : -1;
}

int resGetUseCount(const resObject& resource) {
    const resMapEntry* entry = resFindEntry(resource);
    return entry ? entry->useCount : -1;
}

Status resGetFileLocation(const resObject& resource, resLocation& location) {
    if (const resMapEntry* entry = resFindEntry(resource))
        location = {&resource.archive->file(), entry->offset, entry->length};
    return resGetLastError();
}

memHandle resLoadData(const resObject& resource, bool takeUse) {
    return Load(resource, takeUse, [&](resMapEntry& entry) { return resource.archive->load(entry); });
}

// Differs from resLoadData in that the data is a view of the file instead of a block read from it.
// A resource that is already loaded keeps the data it has.
memHandle resLoadDataMapped(const resObject& resource, bool takeUse) {
    return Load(resource, takeUse, [&](resMapEntry& entry) {
        // Nothing to map is not an error, but the entry stays unloaded, so the caller gets null.
        if (entry.length == 0) return kNoError;
        // Mapping comes first: if it fails, the entry's old data has not been touched.
        if (const Status error = resource.archive->map(entry)) return error;
        if (const Status error = entry.freeData()) return error;
        // The handle covers the mapped bytes themselves, so the mapping has to last as long as the
        // handle does.
        entry.data.reset(memAllocHandleFromPtr(const_cast<std::uint8_t*>(entry.view.data()), entry.length));
        entry.loaded = true;
        return kNoError;
    });
}

memHandle resGetLoadedData(const resObject& resource) {
    const resMapEntry* entry = resFindEntry(resource);
    return entry && entry->loaded ? entry->data.get() : nullptr;
}

// Data is freed when nobody else uses it. With two uses and `dropUse`, one remains and the data
// stays; with one use the data goes. Without `dropUse`, unused data is freed and used data is left
// alone without an error.
Status resReleaseData(const resObject& resource, bool dropUse) {
    resMapEntry* entry = resFindEntry(resource);
    if (!entry) return resGetLastError();
    if (dropUse && entry->useCount == 0) return resSetLastError(kResNotInUse);
    const int otherUsers = entry->useCount - (dropUse ? 1 : 0);
    const Status result = otherUsers == 0 ? entry->freeData() : kNoError;
    // A mapping beneath the data must stay while the data does; one that serves only views can go.
    if (!entry->dataIsMapped()) entry->unmap();
    // The use is given up only after freeing has worked, so after a failure the caller still holds
    // it and can release again.
    if (result == kNoError && dropUse) --entry->useCount;
    return resSetLastError(result);
}

// Trades handles with the caller, who receives the old data and its ownership. Passing null takes
// the data out and leaves the entry unloaded. The changed flag is not touched here.
Status resExchangeData(const resObject& resource, OwnedHandle& data) {
    resMapEntry* entry = Vacate(resource);
    if (!entry) return resGetLastError();
    // The caller's handle must outlive the mapping, so it gets a block of its own.
    if (entry->dataIsMapped()) {
        if (const Status error = memReallocHandle(entry->data.get(), entry->length)) return resSetLastError(error);
    }
    entry->data.swap(data);
    entry->loaded = entry->data != nullptr;
    return resSetLastError(kNoError);
}

// The copy belongs to the caller and takes no use of the resource. An empty resource gives null as
// well, but with kNoError as the last error.
OwnedHandle resCopyData(const resObject& resource) {
    const int size = resGetSize(resource);
    if (size <= 0) return {};
    OwnedHandle copy = memMakeHandle(size);
    const Status result = memIsHandleValid(copy.get()) ? resReadData(resource, memBytes(copy)) : memGetLastError();
    return resSetLastError(result) == kNoError ? std::move(copy) : nullptr;
}

// Reads from memory when the data is loaded, otherwise straight from the file, without loading it.
// With 12 bytes, offset 8 and a buffer of 10, it copies 4 bytes, sets `count` to 4 and returns
// kResRangeExceeded.
Status resReadData(const resObject& resource, MutableByteSpan buffer, std::uint32_t offset, std::size_t* count) {
    if (count) *count = 0;
    const resMapEntry* entry = resFindEntry(resource);
    if (!entry) return resGetLastError();
    const MutableByteSpan part = buffer.first(Available(entry->size(), offset, buffer.size()));
    // An offset past the end gives an empty part, which must not reach subspan.
    if (!part.empty()) {
        if (entry->loaded)
            std::ranges::copy(memBytes(entry->data).subspan(offset, part.size()), part.begin());
        else if (const Status error = resource.archive->file().readAt(std::uint64_t{entry->offset} + offset, part))
            return resSetLastError(error);
    }
    if (count) *count = part.size();
    return resSetLastError(offset + buffer.size() > entry->size() ? kResRangeExceeded : kNoError);
}

Status resReadAll(const resObject& resource, Bytes& content) {
    // A missing resource has size -1, which becomes an empty buffer; the read then reports the
    // error.
    content.resize(std::max(resGetSize(resource), 0));
    return resReadData(resource, content);
}

// Device and inode tell which file it is, size and time whether it has been altered. The time is
// one number: 2 seconds and 5 nanoseconds become 2000000005.
std::optional<resFileStamp> resStampOfFile(int descriptor) {
    constexpr std::int64_t kNanoseconds = 1'000'000'000;
    struct stat status {};
    if (fstat(descriptor, &status) != 0) return {};
    return resFileStamp{.device = status.st_dev,
                        .inode = status.st_ino,
                        .size = status.st_size,
                        .modified = status.st_mtim.tv_sec * kNanoseconds + status.st_mtim.tv_nsec};
}

std::optional<resStoredPlace> resGetStoredPlace(const resObject& resource) {
    const resMapEntry* entry = resFindEntry(resource);
    // Loaded or changed data may differ from the bytes in the file, so no place is given for it.
    if (!entry || entry->loaded || entry->changed) return {};
    fileRec& file = resource.archive->file();
    // Taken from the open descriptor and not from the path, which may lead to another file by now.
    const std::optional<resFileStamp> stamp = resStampOfFile(file.getDescriptor());
    if (!stamp) return {};
    return resStoredPlace{file.getPath().native().string(), *stamp, entry->offset, entry->length};
}

Status resMapData(const resObject& resource, ByteSpan& view, std::size_t length, std::uint32_t offset) {
    view = {};
    resMapEntry* entry = resFindEntry(resource);
    if (!entry || resSetLastError(resource.archive->map(*entry)) != kNoError) return resGetLastError();
    // With 100 bytes, offset 90 and length 20, the view has 10 bytes and the call reports
    // kResRangeExceeded. The offset is clamped because subspan must not start past the end.
    view = entry->view.subspan(std::min(offset, entry->length), Available(entry->length, offset, length));
    return resSetLastError(view.size() < length ? kResRangeExceeded : kNoError);
}

// Returns the former state, or nothing when the archive is read-only or the entry may not be
// changed.
std::optional<bool> resSetChanged(const resObject& resource, bool changed) {
    resMapEntry* entry = resFindEntry(resource);
    if (!entry || resSetLastError(resource.archive->isReadOnly() ? kResReadOnly : entry->checkChangeable()) != kNoError)
        return {};
    return std::exchange(entry->changed, changed);
}

std::optional<bool> resSetProtected(const resObject& resource, bool isProtected) {
    return SetFlag(resource, resFileEntry::kProtected, isProtected);
}

std::optional<bool> resSetUserFlag(const resObject& resource, bool flag) {
    return SetFlag(resource, resFileEntry::kUserFlag, flag);
}

// Adds to the current archive. An empty object means failure, and the last error gives the reason.
resObject resAddResource(FourCC type, resId id, std::string_view name) {
    resArchive archive = resCurrentArchive();
    std::uint16_t index = 0;
    const Status result = archive ? archive->add(type, static_cast<std::uint16_t>(id), name, index) : kResNotFound;
    return resSetLastError(result) == kNoError ? resObject{index, archive} : resObject{};
}

Status resRemoveResource(const resObject& resource) {
    // Tested ahead of Vacate, which would already have cancelled the requests of a resource that
    // cannot be removed.
    if (resFindEntry(resource) && resource.archive->isReadOnly()) return resSetLastError(kResReadOnly);
    return Vacate(resource) ? resSetLastError(resource.archive->remove(resource.index)) : resGetLastError();
}

Status resWriteData(const resObject& resource, ByteSpan data, std::int64_t offset) {
    resMapEntry* entry = resFindEntry(resource);
    // kResAtEnd is the lowest offset accepted and stands for the present length, so that writing
    // there appends.
    if (!entry || offset < kResAtEnd) return resSetLastError(kResRangeExceeded);
    return resSetLastError(resource.archive->write(*entry, data, offset == kResAtEnd ? entry->length : offset));
}

Status resReplaceData(const resObject& resource, ByteSpan data) {
    resMapEntry* entry = resFindEntry(resource);
    return resSetLastError(entry ? resource.archive->replace(*entry, data) : kResRangeExceeded);
}
