/*
 * Opens an archive and brings its resources into memory, either as a copy in a handle or as a view
 * of mapped file pages. `open` reads the header, then the directory it points to, and hands out
 * the map only when both parse and agree with the file. After that, `load` and `map` work on
 * single entries, whose offsets and lengths come from the file table.
 */
#include "Gravix/resources/archives/resMap.h"

#include <array>

Status resMapEntry::checkChangeable() const {
    return has(kProtected) ? kResProtected : has(kFixed) ? kResFixed : kNoError;
}

Status resMapEntry::freeData() {
    // A locked handle stops this before anything has changed, so the caller can try again later.
    if (data && memGetLockCount(data.get()) != 0) return kMemHandleLocked;
    data.reset();
    loaded = false;
    return kNoError;
}

void resMapEntry::unmap() {
    pages.reset();
    view = {};
}

Status resMap::open(OwnedFile file, bool readOnly, std::unique_ptr<resMap>& map) {
    auto opened = std::make_unique<resMap>();
    opened->mFile = std::move(file);
    opened->mReadOnly = readOnly;
    if (const Status error = opened->readDirectory()) return error == kFileEndReached ? kResNotAnArchive : error;
    map = std::move(opened);
    return kNoError;
}

Status resMap::readDirectory() {
    std::array<std::uint8_t, resHeader::kSize> headerBytes{};
    std::uint64_t fileLength = 0;
    if (const Status error = mFile->getSize(fileLength)) return error;
    if (const Status error = mFile->readAt(0, headerBytes)) return error;
    const auto header = resHeader::parse(headerBytes);
    if (!header || header->fileLength != fileLength) return kResNotAnArchive;

    mLastHeader = *header;
    mLastDirectory.resize(header->directoryLength());
    if (const Status error = mFile->readAt(header->directoryOffset, mLastDirectory)) return error;
    const ByteSpan stored(mLastDirectory);
    const auto table = resFileTable::parse(stored.subspan(header->typeTableLength), *header);
    if (!table) return kResNotAnArchive;

    // Entry numbers start at 1; the extra element keeps `live` indexed by them and makes 0
    // invalid.
    std::vector<bool> live{false};
    for (const resFileEntry& entry : table->entries) {
        mEntries.push_back({entry});
        live.push_back(!entry.has(resFileEntry::kDeleted));
    }
    auto directory = resDirectory::parse(stored.first(header->typeTableLength), live);
    if (!directory) return kResNotAnArchive;

    mDirectory = std::move(*directory);
    // The file names just one free entry. Other deleted ones are not reused until compaction drops
    // them.
    if (table->freeEntry != 0) mFreeEntries.push_back(table->freeEntry);
    mFileEnd = header->fileLength;
    mDirectoryOffset = header->directoryOffset;
    mDirectorySpace = header->directoryLength();
    mFragmented = header->fragmented;
    return kNoError;
}

resMapEntry* resMap::entry(std::uint16_t index) {
    if (index == 0 || index > mEntries.size() || mEntries[index - 1].has(resFileEntry::kDeleted)) return nullptr;
    return &mEntries[index - 1];
}

Status resMap::load(resMapEntry& entry) {
    const bool isNew = !entry.data;
    if (isNew && entry.length == 0) return kNoError;
    if (isNew) entry.data = memMakeHandle(entry.length);

    Status result = kNoError;
    memHandle data = entry.data.get();
    // A handle kept from an earlier load is resized and filled again, so those who hold it still
    // have the right one.
    if (memGetHandleSize(data) != entry.length) result = memReallocHandle(data, entry.length);
    if (result == kNoError)
        result = memIsHandleValid(data) ? mFile->readAt(entry.offset, memBytes(data)) : memGetLastError();
    entry.loaded = result == kNoError;
    // Only a handle made by this call is dropped on failure; an older one stays, marked as not
    // loaded.
    if (isNew && !entry.loaded) entry.data.reset();
    return result;
}

Status resMap::map(resMapEntry& entry) {
    if (!mReadOnly) return kResMappingRefused;
    if (entry.pages) return kNoError;
    std::size_t length = entry.length;
    std::int64_t start = entry.offset;
    const std::uint8_t* pages = fileMapFile(mFile.get(), length, start);
    if (!pages) return fileGetLastError();
    entry.pages = {pages, resUnmapper{length}};
    // `start` may come back lower than the resource: at 4096 for an offset of 5000, the view
    // begins 904 bytes into the pages. The deleter needs the length as `fileMapFile` left it.
    entry.view = {pages + (entry.offset - start), entry.length};
    return kNoError;
}
