/*
 * Keeps the loaded Flash movies in one shared list, whose entries tie a record to its page object
 * and, while it is shown, to a screen object. AttachMovie adds an entry and gives the object its
 * record; ReleaseMovie and the destructor take that pointer back, so that the object is not left
 * with a dead record. Callers hold plain record pointers, and many methods look up the entry from
 * them and do nothing when there is none. A flip changes the object's play settings, which
 * UndoFlash can swap back.
 */
#include "Tintora/document/objects/RFlash.h"

#include <algorithm>

#include "Gravix/flash/streams/mstream.h"
#include "Tintora/Sources/Utility/SharedObjects.h"
#include "Tintora/Sources/vDriver/flash/FlashScreenObject.h"
#include "Tintora/Sources/vDriver/flash/RFlashMovie.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/files/RFile.h"
#include "Tintora/document/objects/PageObjectTypes.h"
#include "Tintora/document/objects/RVectorGraphicPageObject.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/pages/RDocumentTransformer.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/document/pages/RPageData.h"

namespace Tintora {

// Owns the record and the screen object, but not the page object. `sprite` is declared after
// `record` so that it is destroyed first, since it was built on a reference to that record.
struct RFlash::Entry {
    std::unique_ptr<RFlashMovie> record;
    std::unique_ptr<FlashScreenObject> sprite;
    RVectorGraphicPageObject* object = nullptr;
    // Kept here as well as in the screen object, because DrawObjectAt asks it before drawing into
    // a port.
    bool hidden = false;
};

namespace {

std::unique_ptr<RFlash>& Instance() {
    static std::unique_ptr<RFlash> flash;
    return flash;
}

RPageData* CurrentPageData() {
    RPage* page = GetCurrentPage();
    return page ? &page->GetData() : nullptr;
}

// What the undo manager drops may still be kept by the page for its undo.
void PurgeRemovedObjects(CListener* /*target*/) {
    if (RPageData* data = CurrentPageData()) data->PurgeRemoved();
}

}  // namespace

UndoFlash::~UndoFlash() {
    // The undo manager was given this address as a target, so it has to forget it before the
    // object goes. There may be no manager any more.
    if (UndoManager* undo = FindUndoManager()) undo->ForgetTarget(this);
}

// Saves the settings as they are now, so it has to be called before they are changed.
void UndoFlash::Record(RFlashMovie* record, FourCC action) {
    RFlash* flash = RFlash::GetInstance(false);
    RVectorGraphicPageObject* object = flash ? flash->ObjectOf(record) : nullptr;
    if (!object) return;
    mRecord = record;
    mRotation = object->GetPlaySettings().rotation;
    mFlipFlags = object->GetPlaySettings().flips;
    GetUndoManager().Register(this, action, PurgeRemovedObjects);
}

void UndoFlash::Forget(const RFlashMovie* record) {
    // The undo of another movie stays in place.
    if (!record || record != mRecord) return;
    mRecord = nullptr;
    if (UndoManager* undo = FindUndoManager()) undo->ForgetTarget(this);
}

void UndoFlash::HandleMessage(const zfMessage& message, MessageWord /*extra*/) {
    RFlash* flash = RFlash::GetInstance(false);
    RVectorGraphicPageObject* object = flash ? flash->ObjectOf(mRecord) : nullptr;
    if (message.code != kFlipAction || !object) return;
    // The play settings change with the record, or the page would be saved the other way round.
    PlaySettings settings = object->GetPlaySettings();
    // Swapped and not copied, so that one action serves for undo and redo. With 0 saved and flips
    // 1 on the object, the first run leaves 0 on the object and saves 1; the next brings 1 back.
    std::swap(settings.rotation, mRotation);
    std::swap(settings.flips, mFlipFlags);
    object->SetPlaySettings(settings);
    object->SetModified(true);
    flash->Redraw(mRecord);
}

RFlash* RFlash::GetInstance(bool create) {
    std::unique_ptr<RFlash>& flash = Instance();
    if (!flash && create) {
        flash.reset(new RFlash(PageScreen::CanvasRect()));
        static bool registered = false;
        // The instance can be deleted and made again, but its cleanup is registered just once:
        // std::exchange answers false the first time and true from then on.
        if (!std::exchange(registered, true)) RegisterSharedCleanup(DeleteInstance);
    }
    return flash.get();
}

// With the pointer moved out, GetInstance(false) answers null while the records are destroyed.
void RFlash::DeleteInstance() {
    // A record's page object may ask for its record while the list goes.
    std::unique_ptr<RFlash> flash = std::move(Instance());
}

RFlash::RFlash(const Rect& view) : mViewRect(view), mUndo(std::make_unique<UndoFlash>()) {}

RFlash::~RFlash() {
    // Moved out for the same reason: a lookup made while the objects are being told finds an empty
    // list, not a half-destroyed one.
    std::vector<std::unique_ptr<Entry>> records = std::move(mRecords);
    for (const auto& entry : records)
        if (entry->object && entry->object->GetRecord() == entry->record.get()) entry->object->SetRecord(nullptr);
}

RFlash::Entry* RFlash::Find(const RFlashMovie* record) const {
    if (!record) return nullptr;
    // The pointer is compared and not followed, so asking for a record that was already released
    // does no harm and finds nothing, unless a new record has taken its address.
    const auto found = std::ranges::find_if(mRecords, [&](const auto& entry) { return entry->record.get() == record; });
    return found == mRecords.end() ? nullptr : found->get();
}

RVectorGraphicPageObject* RFlash::ObjectOf(const RFlashMovie* record) const {
    const Entry* entry = Find(record);
    return entry ? entry->object : nullptr;
}

// Creates a page object when `object` is null, and the caller owns it either way. The entry keeps
// a plain pointer to it, so the record has to be released before the object is destroyed.
RFlashMovie* RFlash::LoadFlashFile(const RFile& file, std::unique_ptr<RPageObject>& object) {
    mFileData.clear();
    std::uint32_t size = 0;
    if (ReadWholeFileGuarded(file, mFileData, size) != kNoError || size == 0) {
        mFileData.clear();
        return nullptr;
    }
    if (!object) object = RPageObject::Create(kAnyObjectId, kFlashObject, {}, 0, nullptr, nullptr);
    auto* flash = dynamic_cast<RVectorGraphicPageObject*>(object.get());
    if (!flash) return nullptr;
    // `size` says how much of the buffer is the file; the buffer's own length is not relied on.
    flash->SetData(ByteSpan(mFileData).first(size));
    return AttachMovie(ByteSpan(mFileData).first(size), *flash, true);
}

// May be called again for an object that has its record: `data` is then ignored, and at most a
// missing screen object is added.
RFlashMovie* RFlash::AttachMovie(ByteSpan data, RVectorGraphicPageObject& object, bool makeScreenObject) {
    Entry* entry = Find(object.GetRecord());
    if (!entry) {
        auto record = std::make_unique<RFlashMovie>(mViewRect);
        const Bytes copy(data.begin(), data.end());
        swf::mstream in{ByteSpan(copy)};
        if (!record->Load(in)) {
            mFileData.clear();
            return nullptr;
        }
        // Added after the load has succeeded, so a bad file leaves no entry behind. The entry is
        // allocated by itself, so this pointer stays good when the list grows.
        entry = mRecords.emplace_back(std::make_unique<Entry>()).get();
        entry->record = std::move(record);
        entry->object = &object;
        object.SetRecord(entry->record.get());
        // A new object without a place stands in the canvas's top left corner at the movie's own size.
        if (!object.GetRect().Intersects(mViewRect))
            object.SetRectQuietly(object.GetNaturalRect().MovedTo(mViewRect.TopLeft()));
        entry->record->SetRect(object.GetRect());
        ApplyFlips(*entry->record, object.GetPlaySettings().flips);
    }
    if (makeScreenObject && !entry->sprite) {
        entry->sprite = std::make_unique<FlashScreenObject>(*entry->record, mViewRect);
        // A deleted object gets its screen object too, but hidden, so that SetHidden can show it
        // again.
        entry->hidden = object.IsDeleted();
        entry->sprite->SetHidden(entry->hidden);
    }
    return entry->record.get();
}

void RFlash::DetachSprite(RFlashMovie* record) {
    if (Entry* entry = Find(record)) entry->sprite.reset();
}

void RFlash::ReleaseMovie(RFlashMovie* record) {
    const auto found = std::ranges::find_if(mRecords, [&](const auto& entry) { return entry->record.get() == record; });
    if (!record || found == mRecords.end()) return;
    // Done while the record still exists, so that a later undo cannot reach it or another record
    // at the same address.
    mUndo->Forget(record);
    // Taken off the list before it is destroyed, so that Find no longer meets it while the object
    // is told. The entry dies at the end of this method, and `record` with it.
    const std::unique_ptr<Entry> entry = std::move(*found);
    mRecords.erase(found);
    if (entry->object && entry->object->GetRecord() == record) entry->object->SetRecord(nullptr);
}

// The movie's own size, without its place; GetMovieRect gives where it stands and how large it is
// shown.
Rect RFlash::GetObjectRect(const RFlashMovie* record) const {
    return record && record->IsLoaded() ? Rect::OfSize(record->GetNaturalSize()) : Rect{};
}

Rect RFlash::GetMovieRect(const RFlashMovie* record) const {
    return record && record->IsLoaded() ? record->GetRect() : Rect{};
}

void RFlash::MoveObject(RFlashMovie* record, const Rect& rect) {
    if (!record) return;
    record->SetRect(rect);
    Redraw(record);
    // Without a screen object the record alone moves: the page object keeps its rect and is not
    // marked modified.
    if (RVectorGraphicPageObject* object = ObjectOf(record); object && HasScreenObject(record)) {
        object->SetRectQuietly(rect);
        object->SetModified(true);
        if (RPageData* data = CurrentPageData()) data->SetSelectedObject(object);
    }
}

void RFlash::SetObjectRect(RFlashMovie* record, const Rect& rect) {
    if (!record) return;
    MoveObject(record, rect);
    // Has to follow the move, because ScaleObject takes the size from the record's new rect.
    ScaleObject(record, RDocumentTransformer());
}

void RFlash::ScaleObject(RFlashMovie* record, const RDocumentTransformer& transformer) {
    RVectorGraphicPageObject* object = ObjectOf(record);
    if (!object) return;
    PlaySettings settings = object->GetPlaySettings();
    settings.size = transformer.ScaleToDocument(Rect::OfSize(record->GetRect().GetSize())).GetSize();
    object->SetPlaySettings(settings);
}

void RFlash::Flip(RFlashMovie* record, unsigned flags) {
    RVectorGraphicPageObject* object = ObjectOf(record);
    if (!object) return;
    // Drops the earlier undo steps, so the flip becomes the one that can be undone. Record comes
    // next, before the settings change, because it saves the old ones.
    GetUndoManager().Clear();
    mUndo->Record(record, UndoFlash::kFlipAction);
    PlaySettings settings = object->GetPlaySettings();
    // Exclusive or, so a second flip the same way undoes the first: 1 ^ 1 is 0. Flipping 1 by 2
    // gives 3, both ways at once.
    settings.flips ^= flags;
    object->SetPlaySettings(settings);
    object->SetModified(true);
    Redraw(record);
}

void RFlash::ApplyFlips(RFlashMovie& record, unsigned flags) const {
    record.SetFlip(flags & PlaySettings::kFlipHorizontal, flags & PlaySettings::kFlipVertical);
}

// Either pointer may be null when its value is not wanted. The answer says whether the movie is
// animated, so false can come with both values filled in.
bool RFlash::GetFrameInfo(const RFlashMovie* record, std::int32_t* period, std::uint16_t* frameCount) const {
    if (!record) return false;
    if (period) *period = record->GetFramePeriod();
    if (frameCount) *frameCount = record->GetData().frameCount;
    return record->IsAnimated();
}

void RFlash::StartMovie(RFlashMovie* record) {
    const Entry* entry = Find(record);
    // A movie without a screen object is not started, while StopMovie stops a record whether it
    // has one or not.
    if (entry && entry->sprite && record->IsLoaded()) record->Start();
}

void RFlash::StopMovie(RFlashMovie* record) {
    if (record) record->Stop();
}

void RFlash::RewindMovie(RFlashMovie* record) {
    if (!record || !record->IsLoaded()) return;
    record->Rewind();
    Redraw(record);
}

Status RFlash::StepForward(RFlashMovie* record) {
    if (!record || !record->IsLoaded()) return kNotLoaded;
    record->StepForward();
    Redraw(record);
    return kNoError;
}

Status RFlash::StepBack(RFlashMovie* record) {
    if (!record || !record->IsLoaded()) return kNotLoaded;
    record->StepBack();
    Redraw(record);
    return kNoError;
}

void RFlash::SetHidden(RFlashMovie* record, bool hidden) {
    Entry* entry = Find(record);
    // Without a screen object the wish is not kept: AttachMovie sets `hidden` from the object's
    // deleted state when it makes one.
    if (!entry || !entry->sprite) return;
    entry->hidden = hidden;
    entry->sprite->SetHidden(hidden);
}

void RFlash::Redraw(RFlashMovie* record) {
    if (const Entry* entry = Find(record); entry && entry->sprite) entry->sprite->Update();
}

bool RFlash::DrawObjectAt(RFlashMovie* record, Point at, dcPortID port) {
    const Entry* entry = Find(record);
    // A record without an entry is still drawn; a hidden entry is not.
    if (!record || (entry && entry->hidden)) return false;
    const Rect placed = record->GetRect();
    if (placed.TopLeft() == at) return record->Draw(port);
    // Moved for this one drawing and put back whether it succeeded or not. MoveObject would not do
    // here, as it can change the page object and mark it modified.
    record->SetRect(placed.MovedTo(at));
    const bool drawn = record->Draw(port);
    record->SetRect(placed);
    return drawn;
}

bool RFlash::HasScreenObject(const RFlashMovie* record) const {
    const Entry* entry = Find(record);
    return entry && entry->sprite;
}

}  // namespace Tintora
