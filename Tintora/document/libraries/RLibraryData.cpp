#include "Tintora/document/libraries/RLibraryData.h"

#include "Gravix/Sources/OS/files/fileErrors.h"
#include "Gravix/graphics/dcScopes.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/messaging/ApplicationListener.h"
#include "Tintora/document/files/LibraryWriteGuard.h"
#include "Tintora/document/files/PageFileNames.h"
#include "Tintora/document/libraries/ItemResources.h"
#include "Tintora/document/objects/RPageObject.h"
#include "platform/files/File.h"
#include "platform/files/FileSystem.h"
#include "platform/files/WorkFiles.h"

namespace Tintora {
namespace {

using Companion = RLibraryData::Companion;

FourCC TypeOf(Companion kind) {
    return kind == Companion::kThumbnail ? kThumbnailResource : kCaptionResource;
}

int IdOf(const RLibHeader::Entry& entry, Companion kind) {
    return kind == Companion::kThumbnail ? entry.thumbnailId : entry.textId;
}

Bytes DrawThumbnail(FourCC type, ByteSpan data, const Rect& rect) {
    if (type != kBitmapObject && type != kFlashObject) return MakeItemThumbnail(type, kNoPort);
    const dcOwnedPort port(rect.IsEmpty() ? kItemThumbnailSize : rect.GetSize());
    if (!port) return {};
    DrawItemForThumbnail(port.id(), data, type);
    return MakeItemThumbnail(type, port.id());
}

// A free name beside the library for its next version, which is locked as soon as it is made, so that no other
// running copy takes it for what a save cut short left.
tFilePath MakeWorkFile(const tFilePath& library, platform::File& content, platform::WorkFileLock& lock) {
    const tFilePath work(platform::UnusedName(library.getParentPath(), std::string(platform::kReplacementPrefix)));
    if (content.Open(work.native(), platform::File::kCreateNew) || lock.Take(work.native())) return {};
    return work;
}

// Puts the finished work file in the library's place, or removes it.
[[nodiscard]] Status Finish(const tFilePath& work, const tFilePath& library, Status status,
                            const platform::WorkFileLock& lock) {
    if (status == kNoError) status = fileMapErrno(platform::MoveOver(work.native(), library.native()));
    // A file that was taken before it could be locked is no longer this one's to remove.
    if (status != kNoError && lock.IsHeld()) (void)work.remove();
    return status;
}

}  // namespace

RLibraryData::RLibraryData(const tFilePath& path, FourCC type, bool readOnly, bool userLibrary)
    : mArchive(path, readOnly), mGivenType(type), mUserLibrary(userLibrary) {}

RLibraryData::~RLibraryData() {
    (void)Close();
}

Status RLibraryData::ReadHeader() {
    if (const Status status = mArchive.ReopenIfChanged()) return status;
    Bytes data;
    if (const Status status = mArchive.ReadResourceCopy(RLibHeader::kResourceId, RLibHeader::kResourceType, data))
        return status;

    RLibHeader stored;
    if (!stored.Read(data) || stored.GetItemType() != GetStoredType()) {
        mHeader = mStoredHeader = RLibHeader();
        return kDamaged;
    }
    RLibHeader merged = stored;
    if (mHeader != mStoredHeader) merged.ApplyChanges(mStoredHeader, mHeader);
    mHeader = std::move(merged);
    mStoredHeader = std::move(stored);
    return kNoError;
}

// The new library is written beside its place and given its name only when it is whole, so that no death of the program
// leaves a library without a header, which would count as damaged.
Status RLibraryData::Create() {
    if (IsReadOnly()) return kFailed;
    {
        const LibraryWriteGuard lock(GetPath());
        RemoveLeftoverSaves(GetPath().parent());
        // The file that was open has been deleted, or creating fails.
        (void)mArchive.Close();
        const tFilePath library = GetPath();
        if (library.exists() == kNoError) return fileMapErrno(std::make_error_code(std::errc::file_exists));
        const tFilePath work(platform::UnusedName(library.getParentPath(), std::string(platform::kReplacementPrefix)));
        platform::WorkFileLock workLock;
        RGVXFile made(work);
        Status status = made.Create();
        if (status == kNoError) status = fileMapErrno(workLock.Take(work.native()));
        const RLibHeader header(GetStoredType());
        if (status == kNoError)
            status = made.WriteResource(RLibHeader::kResourceId, RLibHeader::kResourceType, header.Write());
        if (const Status closed = made.Close(); status == kNoError) status = closed;
        if (Finish(work, library, status, workLock) != kNoError) return kFailed;
        mHeader = mStoredHeader = header;
    }
    TellApplication({AppMessage::kLibraryCreated, GetStoredType()});
    return kNoError;
}

// A file's date is too coarse to show that someone else has written, so the archive is always read afresh. A change is
// made in a copy of the library beside it, which then takes its place: an archive is updated in place, and a death in
// the middle of that would leave neither the old library nor the new one. The copy is closed before the lock goes,
// because closing writes too. After a failure the library and the header in memory are as they were.
Status RLibraryData::Guarded(const std::function<Status()>& write) {
    if (IsReadOnly()) return kReadOnly;
    const LibraryWriteGuard lock(GetPath());
    // A library is made anew beside itself when closing packs it (resources.h).
    RemoveLeftoverSaves(GetPath().parent());
    (void)mArchive.Close();
    const tFilePath library = GetPath();
    platform::File source;
    if (const std::error_code error = source.Open(library.native(), platform::File::kRead)) return fileMapErrno(error);
    platform::File content;
    platform::WorkFileLock workLock;
    const tFilePath work = MakeWorkFile(library, content, workLock);
    Status status = work.isValid() ? fileMapErrno(content.CopyFrom(source)) : kFailed;
    if (status == kNoError) status = fileMapErrno(content.Close());
    const RLibHeader header = mHeader;
    const RLibHeader stored = mStoredHeader;
    if (status == kNoError) {
        mArchive.SetPath(work);
        status = ReadHeader();
        if (status == kNoError) status = write();
        if (const Status closed = mArchive.Close(); status == kNoError) status = closed;
        mArchive.SetPath(library);
    }
    if (work.isValid()) status = Finish(work, library, status, workLock);
    if (status != kNoError) {
        mHeader = header;
        mStoredHeader = stored;
    }
    return status;
}

Status RLibraryData::Close() {
    if (mHeader == mStoredHeader) return kNoError;
    const Status status = Guarded([this] {
        return mArchive.WriteResourceShared(RLibHeader::kResourceId, RLibHeader::kResourceType, mHeader.Write());
    });
    if (status == kNoError) mStoredHeader = mHeader;
    return status;
}

std::unique_ptr<RPageObject> RLibraryData::CreateItemObject(int id) {
    return mHeader.FindItem(id) ? RPageObject::Create(id, GetStoredType(), {}, 0, nullptr, this) : nullptr;
}

Bytes RLibraryData::ReadItemCompanion(int id, Companion kind) {
    const RLibHeader::Entry* entry = mHeader.FindItem(id);
    Bytes data;
    if (!entry || mArchive.ReadResourceCopy(IdOf(*entry, kind), TypeOf(kind), data) != kNoError) return {};
    return data;
}

std::string RLibraryData::ReadItemName(int id) {
    const Bytes data = ReadItemCompanion(id, Companion::kText);
    const std::string_view text = AsText(data);
    return std::string(text.substr(0, text.find('\0')));
}

Status RLibraryData::AddItem(FourCC type, ByteSpan data, const Rect& rect, std::string_view name, int* idOut, int id) {
    constexpr int kHighestId = 0xFFFF;
    if (IsReadOnly()) return kReadOnly;
    if (type != GetStoredType()) return kFailed;
    if (idOut) *idOut = 0;
    if (data.empty()) return kNoError;

    const Bytes thumbnail = DrawThumbnail(type, data, rect);
    const Status status = Guarded([&] {
        if (id == 0) id = mArchive.GetNextResourceId(type);
        return id <= 0 || id > kHighestId ? kDamaged : WriteItem(id, data, thumbnail, name);
    });
    if (status == kNoError && idOut) *idOut = id;
    return status;
}

Status RLibraryData::WriteItem(int id, ByteSpan data, ByteSpan thumbnail, std::string_view name) {
    if (!name.empty()) {
        if (const Status status = mArchive.WriteResourceShared(id, kCaptionResource, AsBytes(name))) return status;
    }
    if (const Status status = WriteItemResources(mArchive, GetStoredType(), id, data, id, thumbnail)) return status;
    mHeader.AddItem({id});
    mHeader.SetItemInfo(id, thumbnail.empty() ? 0 : id, name.empty() ? 0 : id);
    return kNoError;
}

Status RLibraryData::SetItemCompanion(int id, Companion kind, ByteSpan data, int companionId) {
    return Guarded([&] {
        const RLibHeader::Entry* entry = mHeader.FindItem(id);
        if (!entry) return kFailed;
        if (companionId == 0) companionId = IdOf(*entry, kind);
        return data.empty() ? kNoError : WriteCompanion(id, companionId != 0 ? companionId : id, kind, data);
    });
}

Status RLibraryData::WriteCompanion(int itemId, int resourceId, Companion kind, ByteSpan data) {
    if (const Status status = mArchive.WriteResourceShared(resourceId, TypeOf(kind), data)) return status;
    const bool isThumbnail = kind == Companion::kThumbnail;
    mHeader.SetItemInfo(itemId, isThumbnail ? resourceId : 0, isThumbnail ? 0 : resourceId);
    return kNoError;
}

// The item stays listed when the file refuses to give it up. The header goes with the removal, so that no library lists
// an item that is gone.
Status RLibraryData::DeleteItem(int id) {
    const Status status = Guarded([&] {
        if (!mHeader.FindItem(id)) return kNoError;
        if (const Status removed = RemoveItemResources(mArchive, GetStoredType(), id)) return removed;
        mHeader.RemoveItem(id);
        return mArchive.WriteResourceShared(RLibHeader::kResourceId, RLibHeader::kResourceType, mHeader.Write());
    });
    if (status == kNoError) mStoredHeader = mHeader;
    return status;
}

}  // namespace Tintora
