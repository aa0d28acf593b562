/*
 * Changes an open archive: adds, writes and removes resources, stores the directory and packs the
 * file. Data that outgrows its place is moved to the end of the file, over the directory if that
 * was last, so the file may have no valid directory until `update` writes one. `mDirty` marks that
 * state, and `mFragmented` records that bytes were left unused. `compact` does its work only after
 * a successful `update`, and `restoreLastDirectory` only when changes are still unwritten.
 */
#include <algorithm>
#include <limits>
#include <numeric>

#include "Gravix/resources/archives/resMap.h"
#include "platform/files/FileReplacement.h"

namespace {

constexpr std::size_t kMostEntries = 2181;
constexpr std::uint32_t kCopyChunkSize = 256 * 1024;
// Leaves room for the largest directory within 32-bit offsets.
constexpr std::uint64_t kLongestDataArea = std::numeric_limits<std::uint32_t>::max() - 2 * 0xFFFF;

// The order of a compacted archive: live entries by data offset, then the deleted ones, which are all alike.
bool resCompareForCompaction(const resFileEntry& a, const resFileEntry& b) {
    const bool aDeleted = a.has(resFileEntry::kDeleted);
    const bool bDeleted = b.has(resFileEntry::kDeleted);
    // With one of each kind, `a` comes first just when `b` is the deleted one.
    if (aDeleted != bDeleted) return bDeleted;
    return !aDeleted && a.offset < b.offset;
}

}  // namespace

Status resMap::add(FourCC type, std::uint16_t id, std::string_view name, std::uint16_t& index) {
    if (mReadOnly) return kResReadOnly;
    if (mFreeEntries.empty()) {
        if (mEntries.size() >= kMostEntries) return kResArchiveFull;
        // The new slot starts out as deleted and free. If the insertion below fails, it is simply
        // there for the next call.
        mEntries.push_back({resFileEntry{.flags = resFileEntry::kDeleted}});
        mFreeEntries.push_back(static_cast<std::uint16_t>(mEntries.size()));
    }
    mDirty = true;
    if (const Status error = mDirectory.resDirInsert(type, id, name, mFreeEntries.back())) return error;
    index = mFreeEntries.back();
    mFreeEntries.pop_back();
    // An empty resource is placed where its first bytes would go. If the directory ends the file,
    // that is the directory's start, because `makeRoom` cuts the directory off; the first write
    // then does not count as a move.
    mEntries[index - 1] = {resFileEntry{.offset = directoryEnd() == mFileEnd ? mDirectoryOffset : mFileEnd}};
    return kNoError;
}

Status resMap::remove(std::uint16_t index) {
    resMapEntry& entry = mEntries[index - 1];
    // Comes first, so that a locked handle leaves the entry and the directory untouched.
    if (const Status error = entry.freeData()) return error;
    mDirty = true;
    if (entry.length > 0) mFragmented = true;
    entry.flags |= resFileEntry::kDeleted;
    entry.changed = false;
    mFreeEntries.push_back(index);
    return mDirectory.resDirRemove(index);
}

Status resMap::write(resMapEntry& entry, ByteSpan bytes, std::uint64_t offset) {
    const std::uint64_t end = offset + bytes.size();
    if (end > resFileEntry::kLongestData) return kResBadEntry;
    if (mReadOnly) return kResReadOnly;
    if (const Status error = entry.checkChangeable()) return error;

    std::uint32_t position = entry.offset;
    // A write within the present length stays in place and leaves the directory as it was, so it
    // does not set `mDirty`.
    if (end > entry.length || offset >= entry.length) {
        // Counts as if the whole resource were appended. This also keeps the 32-bit sums of
        // position and offset in `makeRoom` from wrapping.
        if (mFileEnd + end > kLongestDataArea) return kResArchiveFull;
        // Even a failure may leave the file longer than its header says.
        mDirty = true;
        if (const Status error = makeRoom(entry, static_cast<std::uint32_t>(offset), position)) return error;
    }
    if (!bytes.empty()) {
        if (const Status error = mFile->writeAt(position + offset, bytes)) return error;
    }
    mFileEnd = std::max(mFileEnd, static_cast<std::uint32_t>(position + end));
    entry.length = std::max(entry.length, static_cast<std::uint32_t>(end));
    // The entry takes its new place only after the write succeeded; until then it still points to
    // the old bytes.
    if (std::exchange(entry.offset, position) != position) mFragmented = true;
    // A loaded copy is out of date now, unless it is what was written or will be.
    if (entry.loaded && !entry.changed && bytes.data() != memBytes(entry.data).data()) entry.loaded = false;
    return kNoError;
}

// A resource can only grow at the end of the file; `position` becomes its place there.
Status resMap::makeRoom(const resMapEntry& entry, std::uint32_t offset, std::uint32_t& position) {
    if (entry.offset + entry.length != mFileEnd) {
        if (directoryEnd() == mFileEnd) {
            if (const Status error = mFile->setSize(mDirectoryOffset)) return error;
            mFileEnd = mDirectoryOffset;
            mDirectorySpace = 0;
        }
        // A resource that ended where the directory began is at the end now; it moves all the same, so that its old
        // bytes outlast a failure.
        position = mFileEnd;
        const auto append = [this](ByteSpan chunk) {
            const Status result = mFile->writeAt(mFileEnd, chunk);
            if (result == kNoError) mFileEnd += chunk.size();
            return result;
        };
        // Only the part before the write is copied, as the caller's bytes replace the rest.
        // Writing 80 bytes at 60 into a resource of 100 copies 60 bytes and gives a length of 140.
        // `position` was set before this, because `append` advances `mFileEnd`.
        if (const Status error = resMoveData(entry.offset, std::min(offset, entry.length), append)) return error;
    }
    // Fills the gap when a write starts beyond the old end: at offset 150 in a resource of 100
    // bytes, the file grows by 50 first.
    if (position + offset > mFileEnd) {
        if (const Status error = mFile->setSize(position + offset)) return error;
        mFileEnd = position + offset;
    }
    return kNoError;
}

Status resMap::resMoveData(std::uint32_t source, std::uint32_t length, const std::function<Status(ByteSpan)>& write) {
    Bytes chunk;
    // An empty range does nothing, and the last chunk may be shorter: 600 KiB goes as 256, 256 and
    // 88.
    for (std::uint32_t done = 0; done < length; done += chunk.size()) {
        chunk.resize(std::min(length - done, kCopyChunkSize));
        if (const Status error = mFile->readAt(source + done, chunk)) return error;
        if (const Status error = write(chunk)) return error;
    }
    return kNoError;
}

Status resMap::replace(resMapEntry& entry, ByteSpan bytes) {
    // With an offset of 0, a resource that has to move is not copied first.
    if (const Status error = write(entry, bytes, 0)) return error;
    // Shorter data stays in place: 40 bytes over 100 leave 60 unused behind them.
    if (bytes.size() < entry.length) {
        entry.length = static_cast<std::uint32_t>(bytes.size());
        mDirty = mFragmented = true;
    }
    entry.changed = false;
    const ByteSpan held = memBytes(entry.data);
    if (held.data() != bytes.data() || held.size() != bytes.size()) entry.loaded = false;
    return kNoError;
}

Status resMap::update() {
    Status result = kNoError;
    for (resMapEntry& entry : mEntries) {
        if (!entry.changed) continue;
        mDirty = true;
        if (entry.loaded) result = replace(entry, memBytes(entry.data));
        // The failed entry keeps its `changed` mark, so the next update tries it again.
        if (result != kNoError) break;
        entry.changed = false;
    }
    if (!mDirty) return result;
    // The directory is written even after a failure above, so that it records the resources
    // already written. Its own error takes precedence.
    const Status written = resWriteMap();
    return written != kNoError ? written : result;
}

Bytes resMap::serializeDirectory(resHeader& header) const {
    resFileTable table{mFreeEntries.empty() ? std::uint16_t{0} : mFreeEntries.back()};
    // Copies just the `resFileEntry` part of each entry; handles and counts are not stored.
    table.entries.assign(mEntries.begin(), mEntries.end());
    Bytes directory = mDirectory.serialize();
    const Bytes tableBytes = table.serialize();
    header.typeTableLength = static_cast<std::uint16_t>(directory.size());
    header.fileTableLength = static_cast<std::uint16_t>(tableBytes.size());
    directory.insert(directory.end(), tableBytes.begin(), tableBytes.end());
    return directory;
}

Status resMap::resWriteMap() {
    resHeader header{mFragmented, mFileEnd, mDirectoryOffset};
    Bytes directory = serializeDirectory(header);
    // A directory that has outgrown its space can grow in place only at the end of the file. One
    // of 200 bytes at 1000 that needs 220 stays there and the file ends at 1220; with data after
    // it up to 1500, it moves to 1500 and the file ends at 1720.
    if (header.directoryLength() > mDirectorySpace) {
        if (mDirectorySpace == 0 || directoryEnd() != mFileEnd) {
            header.directoryOffset = mFileEnd;
            header.fragmented = true;
        }
        header.fileLength = header.directoryOffset + header.directoryLength();
    }
    if (const Status error = writeLayout(header, directory)) return error;

    // Reached only after all writes succeeded. On an error, `mDirty` and the last good header and
    // directory are still there for `restoreLastDirectory`.
    mFragmented = header.fragmented;
    mFileEnd = header.fileLength;
    mDirectoryOffset = header.directoryOffset;
    mDirectorySpace = header.directoryLength();
    mDirty = false;
    mLastHeader = header;
    mLastDirectory = std::move(directory);
    return kNoError;
}

Status resMap::writeLayout(const resHeader& header, ByteSpan directory) {
    if (const Status error = mFile->setSize(header.fileLength)) return error;
    if (const Status error = mFile->writeAt(header.directoryOffset, directory)) return error;
    // The header goes last, so it never points to a new place before the directory is there.
    return mFile->writeAt(0, header.serialize());
}

// Nothing but compaction puts new data where live data was, so the last directory still describes the file.
void resMap::restoreLastDirectory() {
    // Setting the last length cuts off what was appended since, or makes room again for a
    // directory that was cut off. The entries in memory are not rolled back.
    if (mDirty) (void)writeLayout(mLastHeader, mLastDirectory);
}

void resMap::dropDeletedEntries() {
    std::vector<std::uint16_t> order(mEntries.size());
    std::iota(order.begin(), order.end(), 1);
    std::erase_if(order, [this](std::uint16_t index) { return entry(index) == nullptr; });
    std::ranges::stable_sort(order, [this](std::uint16_t a, std::uint16_t b) {
        return resCompareForCompaction(mEntries[a - 1], mEntries[b - 1]);
    });

    std::vector<resMapEntry> kept;
    // Indexed by old entry number, with 0 for dropped ones. If entry 1 lies at 500, 2 is deleted
    // and 3 lies at 100, then 3 becomes 1 and 1 becomes 2.
    std::vector<std::uint16_t> newIndexes(mEntries.size() + 1);
    for (const std::uint16_t index : order) {
        kept.push_back(std::move(mEntries[index - 1]));
        newIndexes[index] = static_cast<std::uint16_t>(kept.size());
    }
    mEntries = std::move(kept);
    mFreeEntries.clear();
    mDirectory.renumber(newIndexes);
}

// The packed archive is written beside the old one, which a failure leaves as it is.
Status resMap::compact() {
    // Unwritten changes rule out packing, as does a file no longer at its path, since the
    // replacement is made by path.
    if (mReadOnly || mDirty || !mFragmented || !mFile->isAtItsPath()) return kNoError;
    platform::FileReplacement packed;
    if (const auto error = packed.Begin(mFile->getPath().native())) return fileMapErrno(error);
    std::int64_t position = 0;
    const auto append = [&](ByteSpan bytes) {
        // Seeks each time, because `position` can jump ahead to a protected resource and returns
        // to 0 for the header.
        std::error_code error = packed.Content().Seek(position, SEEK_SET);
        if (!error) error = packed.Content().Write(bytes);
        position += std::ssize(bytes);
        return fileMapErrno(error);
    };

    dropDeletedEntries();
    position = resHeader::kSize;
    for (resMapEntry& entry : mEntries) {
        // A protected resource keeps its offset. If the data before it now ends at 88 and it lies
        // at 500, the bytes between stay unused.
        if (entry.has(resFileEntry::kProtected)) position = std::max<std::int64_t>(position, entry.offset);
        const std::uint32_t source = std::exchange(entry.offset, position);
        if (const Status error = resMoveData(source, entry.length, append)) return error;
    }

    // A directory that is placed anew always sets the flag.
    resHeader header{.fragmented = true, .directoryOffset = static_cast<std::uint32_t>(position)};
    if (const Status error = append(serializeDirectory(header))) return error;
    // Takes the end as the file length and rewinds in one step, so the next `append` writes the
    // header at the start.
    header.fileLength = static_cast<std::uint32_t>(std::exchange(position, 0));
    if (const Status error = append(header.serialize())) return error;
    return fileMapErrno(packed.Commit());
}
