/*
 * Keeps the header's list of objects in step with the archive's resources. Object data goes
 * through WriteResource, while changes to the list stay in memory until WriteHeader stores it as a
 * resource of its own, so a series of writes or removals needs that call at its end.
 */
#include "Tintora/document/files/RTinFile.h"

#include "Tintora/document/pages/RDocumentTransformer.h"

namespace Tintora {

Status RTinFile::Open() {
    mHeaderLoaded = false;
    Bytes data;
    if (const Status status = ReadResourceCopy(TinHeader::kResourceId, TinHeader::kResourceType, data)) return status;
    mHeaderWhole = mHeader.Read(data, RDocumentTransformer()) == kNoError;
    mHeaderLoaded = true;
    return kNoError;
}

Status RTinFile::Create() {
    if (const Status status = RGVXFile::Create()) return status;
    return WriteHeader();
}

Status RTinFile::RemoveResource(int id, FourCC type) {
    if (const Status status = RGVXFile::RemoveResource(id, type)) return status;
    // The entry goes only after the resource, so a failed removal leaves the object listed.
    mHeader.RemoveEntry(id, type);
    return kNoError;
}

Status RTinFile::WriteHeader() {
    return WriteResource(TinHeader::kResourceId, TinHeader::kResourceType, mHeader.Write(RDocumentTransformer()));
}

Status RTinFile::WriteObject(const TinHeaderEntry& entry, ByteSpan data, bool keepExisting) {
    if (const Status status = WriteResource(entry.mId, entry.mType, data)) return status;
    mHeader.AddOrUpdateEntry(entry, keepExisting);
    return kNoError;
}

Status RTinFile::ReadObject(int id, FourCC type, OwnedHandle& data, Rect& rect) {
    const TinHeaderEntry* entry = mHeader.FindEntry(id, type);
    if (!entry) return kMissingResource;
    rect = entry->mRect;
    // The entry's own id is used, since the caller may have passed kAnyObjectId.
    return ReadResource(entry->mId, type, data);
}

}  // namespace Tintora
