/*
 * Builds page objects by type code and moves their bytes between memory, the archive they read
 * from and the file being saved. The state shared by these steps is mData; while it is null,
 * CopyData and a page's save turn to the archive's resource of the same id and type. A save starts
 * with UpdateData, so that a subclass can refresh mData before it is written. The archive is
 * looked up at each use, so a new owner or file counts from the next read.
 */
#include "Tintora/document/objects/RPageObject.h"

#include <utility>

#include "Tintora/Sources/Utility/FreeSpaceCheck.h"
#include "Tintora/document/files/RTinFile.h"
#include "Tintora/document/objects/RMoveableBMPPageObject.h"
#include "Tintora/document/objects/RMoviePageObject.h"
#include "Tintora/document/objects/RSoundPageObject.h"
#include "Tintora/document/objects/RTextPageObject.h"
#include "Tintora/document/objects/RVectorGraphicPageObject.h"

namespace Tintora {
namespace {

template <typename Object, typename... Arguments>
std::unique_ptr<RPageObject> Make(const RPageObject* source, Arguments... arguments) {
    if (!source) return std::make_unique<Object>(arguments...);
    // A source whose class does not fit its type code gives null here instead of a sliced copy.
    // For a copy the arguments are dropped, since type, id and settings come from the source.
    const auto* original = dynamic_cast<const Object*>(source);
    return original ? std::make_unique<Object>(*original) : nullptr;
}

std::unique_ptr<RPageObject> MakeOfType(FourCC type, int id, std::uint32_t extra, const RPageObject* source) {
    switch (type) {
        case kBitmapObject:
            return Make<RBitMapPageObject>(source, type, id);
        case kMovableBitmapObject:
            return Make<RMoveableBMPPageObject>(source, type, id);
        case kTextObject:
            return Make<RTextPageObject>(source, type, id);
        case kFlashObject:
            return Make<RVectorGraphicPageObject>(source, type, id, extra);
        case kSoundObject:
            return Make<RSoundPageObject>(source, type, id);
        case kMovieObject:
            return Make<RMoviePageObject>(source, type, id, extra);
        default:
            return nullptr;
    }
}

}  // namespace

std::unique_ptr<RPageObject> RPageObject::Create(int id, FourCC type, const Rect& rect, std::uint32_t extra,
                                                 const RPageObject* source, RPageObjectOwner* owner) {
    if (source && source->mType != type) return nullptr;
    if ((type == kFlashObject || type == kMovieObject) && CheckFreeDiskSpace()) return nullptr;
    std::unique_ptr<RPageObject> object = MakeOfType(type, id, extra, source);
    if (object) {
        // These replace the rectangle and owner that a copy took from its source. The field is set
        // directly, so no override of SetRect runs.
        object->mRect = rect;
        object->mOwner = owner;
    }
    return object;
}

// Flags left out here start at their defaults, so the copy of a hidden object is not hidden. The
// page mark survives only if the source belongs to a page.
RPageObject::RPageObject(const RPageObject& source)
    : mData(source.mData ? memMakeHandle(memBytes(source.mData)) : nullptr),
      mRect(source.mRect),
      mModified(true),
      mOwner(source.mOwner),
      mType(source.mType),
      mId(source.mId),
      mFile(source.mFile),
      mPageMark(source.mPageMark && source.BelongsToPage()),
      mPlayable(source.mPlayable),
      mFresh(false) {}

RPageObject::~RPageObject() = default;

RGVXFile* RPageObject::GetArchive() const {
    if (mFile) return mFile.get();
    return mOwner ? mOwner->GetFile() : nullptr;
}

void RPageObject::SetFile(std::shared_ptr<RGVXFile> file) {
    if (file == mFile) return;
    const bool reload = mLoaded && PlaysFromFile();
    // The player must let go of the old archive first: replacing mFile may drop the last reference
    // to it.
    if (reload) UnloadData();
    mFile = std::move(file);
    if (reload) LoadData(true);
}

Status RPageObject::RemoveFromFile() {
    RGVXFile* file = GetArchive();
    // With no archive there is nothing to remove, and that counts as success.
    if (!file || file->IsReadOnly()) return kNoError;
    if (PlaysFromFile()) UnloadData();
    return file->RemoveResource(mId, mType);
}

std::uint32_t RPageObject::GetDataSize() {
    return static_cast<std::uint32_t>(memBytes(GetData()).size());
}

OwnedHandle RPageObject::CopyData() const {
    if (mData) return memMakeHandle(memBytes(mData));
    OwnedHandle data;
    RGVXFile* file = GetArchive();
    // A failed read and a missing archive both answer null, and mData stays as it was; ReadData is
    // what keeps the result.
    if (!file || file->ReadResource(mId, mType, data) != kNoError) return nullptr;
    return data;
}

void RPageObject::SetData(ByteSpan data) {
    // Going through the virtual SetMedia lets an override see these bytes too. The old handle that
    // it answers is dropped.
    SetMedia(memMakeHandle(data));
}

OwnedHandle RPageObject::SetMedia(OwnedHandle media) {
    return std::exchange(mData, std::move(media));
}

Status RPageObject::WriteToFile(RTinFile& file) {
    UpdateData();
    // Unlike WriteToPage, this does not fall back on the archive.
    if (!GetData()) return kNoMedia;
    if (const Status status = file.WriteObject(GetEntry(), memBytes(GetData()))) return status;
    if (const Status status = file.WriteHeader()) return status;
    return file.Commit();
}

Status RPageObject::WriteToPage(RTinFile& file) {
    UpdateData();
    if (GetData()) return file.WriteObject(GetEntry(), memBytes(GetData()));
    RGVXFile* source = GetArchive();
    if (!source) return kNoMedia;
    if (const Status status = file.CopyResourceFrom(mId, mType, *source)) return status;
    // The entry is made afresh rather than taken from the source archive, so a moved object is
    // saved with its present rectangle.
    file.WriteEntry(GetEntry());
    return kNoError;
}

bool RPageObject::SetModified(bool modified, bool force) {
    // The old flag is tested. On a new object the first SetModified(true) finds mModified false
    // and leaves it fresh; the next call, even SetModified(false), finds it true and ends that.
    // `force` comes after, so it wins.
    if (mModified && !mFreshHold) mFresh = false;
    if (force) mFresh = true;
    return std::exchange(mModified, modified);
}

TinHeaderEntry RPageObject::GetEntry() const {
    return {mType, mId, mRect, GetEntryExtra()};
}

bool RPageObject::ReadData() {
    if (!mData) mData = CopyData();
    return mData != nullptr;
}

}  // namespace Tintora
