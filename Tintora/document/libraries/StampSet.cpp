/*
 * Loads and saves a numbered set of bitmaps kept in two archives, where a stamp in the user's copy
 * takes the place of the library's stamp with the same id. Loading reads both archives whole and
 * chooses id by id. Saving reads the user's copy, changes one entry, writes everything to a locked
 * work file and moves that into place. Stamps are unpacked and checked on loading only; saving
 * stores the bytes as given.
 */
#include "Tintora/document/libraries/StampSet.h"

#include <unistd.h>

#include <map>

#include "Gravix/Sources/OS/files/fileErrors.h"
#include "Gravix/graphics/bitmaps/dcBitmap.h"
#include "Gravix/resources/archives/resources.h"
#include "Tintora/document/files/LibraryWriteGuard.h"
#include "Tintora/document/files/PageFileNames.h"
#include "Tintora/document/files/RGVXFile.h"
#include "Tintora/document/libraries/LibraryTypes.h"
#include "platform/files/FileSystem.h"
#include "platform/files/WorkFiles.h"

namespace Tintora {
namespace {

using StampsById = std::map<int, Bytes>;

// The bytes are unpacked in place and must then parse as a bitmap. An empty result means that
// there is no usable stamp.
Bytes Unpacked(Bytes stamp) {
    return dcUnpackBitmap(stamp) == kNoError && dcBitmap::parse(stamp) ? std::move(stamp) : Bytes{};
}

[[nodiscard]] Status ReadStamps(const tFilePath& path, StampsById& stamps) {
    RGVXFile file(path, true);
    Status status = file.Open();
    if (status != kNoError) return status;
    (void)resForEachId(file.GetArchive(), kBitmapObject, [&](resId id, const resObject& resource) {
        // The first stamp that fails ends the reading, but those before it stay in the map.
        // LoadStamps ignores the status for the user's copy and so still uses them.
        status = resReadAll(resource, stamps[id]);
        return status != kNoError;
    });
    return status;
}

// The caller owns the lock, so that the file stays locked after this returns and until it has been
// moved.
[[nodiscard]] Status WriteStamps(const tFilePath& path, const StampsById& stamps, platform::WorkFileLock& lock) {
    RGVXFile file(path);
    if (const Status status = file.Create()) return status;
    if (const std::error_code error = lock.Take(path.native())) return fileMapErrno(error);
    for (const auto& [id, stamp] : stamps)
        if (const Status status = file.WriteResource(id, kBitmapObject, stamp)) return status;
    return file.Close();
}

}  // namespace

Status StampSet::LoadStamps(std::vector<Bytes>& stamps) const {
    StampsById originals;
    if (const Status status = ReadStamps(mLibrary, originals)) return status;
    StampsById changed;
    if (mUserCopy.isFile()) (void)ReadStamps(mUserCopy, changed);

    stamps.clear();
    // The library's ids must run on without a gap, since the first missing one ends the set. A
    // stamp in the user's copy beyond that is not loaded.
    for (int id = kFirstStampId; originals.contains(id); ++id) {
        Bytes own = Unpacked(std::move(changed[id]));
        // A stamp that is unusable in both files is still added, as an empty one, so that entry 2
        // remains id kFirstStampId + 2.
        stamps.push_back(own.empty() ? Unpacked(std::move(originals[id])) : std::move(own));
    }
    return kNoError;
}

Bytes StampSet::LoadOriginalStamp(int index) const {
    Bytes stamp;
    if (RGVXFile(mLibrary, true).ReadResourceCopy(kFirstStampId + index, kBitmapObject, stamp) != kNoError) return {};
    return Unpacked(std::move(stamp));
}

Status StampSet::SaveStamp(int index, ByteSpan picture) const {
    if (!mUserCopy.isValid()) return kFileAccessRefused;
    const LibraryWriteGuard lock(mUserCopy);
    StampsById stamps;
    if (mUserCopy.exists() == kNoError) {
        // The copy is replaced and not written into, so its own write permission has to be asked
        // for here.
        if (mUserCopy.access(W_OK) != kNoError) return kFileAccessRefused;
        // Only a copy that is past reading is given up.
        if (const Status status = ReadStamps(mUserCopy, stamps); status != kNoError && status != kResNotAnArchive)
            return status;
    }
    if (picture.empty())
        stamps.erase(kFirstStampId + index);
    else
        stamps[kFirstStampId + index].assign(picture.begin(), picture.end());

    RemoveLeftoverSaves(mUserCopy.parent());
    const tFilePath unfinished(platform::UnusedName(mUserCopy.getParentPath(), std::string(kStampsWorkFilePrefix)));
    platform::WorkFileLock unfinishedLock;
    Status status = WriteStamps(unfinished, stamps, unfinishedLock);
    if (status == kNoError) status = fileMapErrno(platform::MoveOver(unfinished.native(), mUserCopy.native()));
    // A file that was taken before it could be locked is no longer this one's to remove.
    if (status != kNoError && unfinishedLock.IsHeld()) (void)unfinished.remove();
    return status;
}

}  // namespace Tintora
