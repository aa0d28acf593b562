/*
 * Keeps the objects of one page in memory and ties their lifetime to the page's file. Opening the
 * file, building the object list from its header and loading the objects' media are separate
 * steps. mObjects owns the objects; mRemoved, the selection, the text edit and the undo record
 * refer to them, so those references are dropped before an object is destroyed. A deletion mark on
 * an object and a place in mRemoved are separate states, and the walks filter them separately.
 */
#include "Tintora/document/pages/RPageData.h"

#include <algorithm>
#include <utility>

#include "Tintora/Sources/Utility/FreeSpaceCheck.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/pages/UndoPage.h"

namespace Tintora {

// The undo record receives a page still under construction: file, name and object lists exist by
// then, the state flags do not, so UndoPage's constructor must not read them.
RPageData::RPageData(const tFilePath& path, bool realPage, bool pristine)
    : mFile(path, true), mName(path.getFileName()), mUndo(std::make_unique<UndoPage>(*this)), mRealPage(realPage) {
    mPristine = pristine;
}

RPageData::~RPageData() {
    // Both while the record still lives: dropping its action purges, and every object that goes is reported to it.
    mUndo->Drop();
    ReleaseAllObjects();
}

Status RPageData::Load(bool loadObjects) {
    if (!mOpen) {
        if (const Status status = mFile.Open()) {
            (void)mFile.Close();
            return status;
        }
        mFile.RecordModDate();
        mDamaged = !mFile.IsHeaderWhole();
    }
    mOpen = true;
    mSaved = false;
    if (loadObjects) SetObjectsLoaded(true);
    return kNoError;
}

Status RPageData::LoadAll() {
    if (!mOpen) {
        if (const Status status = Load()) return status;
    }
    // What is in the file already takes no more room.
    const ScopeExit restoreCheck([wasOn = DisableFreeSpaceCheck()] {
        if (wasOn) EnableFreeSpaceCheck();
    });
    // Destroys the objects of any earlier list, so pointers to them end here. It must precede
    // FindDamage, which questions the new objects.
    BuildObjectList();
    mDamaged = FindDamage();
    return kNoError;
}

Status RPageData::Close() {
    SetObjectsLoaded(false);
    mOpen = false;
    return mFile.Close();
}

// Header order becomes drawing order. Entries that yield no object are skipped, and a list that
// ends up empty still counts as built.
void RPageData::BuildObjectList() {
    ReleaseAllObjects();
    RIterator cursor;
    for (TinHeaderEntry entry; mFile.GetHeader().NextEntry(cursor, entry);) {
        if (auto object = RPageObject::Create(entry.mId, entry.mType, entry.mRect, entry.mExtra, nullptr, this))
            mObjects.push_back(std::move(object));
    }
    mObjectListBuilt = true;
}

bool RPageData::FindDamage() {
    if (!mFile.IsHeaderWhole()) return true;
    RIterator cursor;
    for (TinHeaderEntry entry; mFile.GetHeader().NextEntry(cursor, entry);) {
        std::uint32_t size = 0;
        if (mFile.GetResourceSize(entry.mId, entry.mType, size) != kNoError) return true;
    }
    return std::ranges::any_of(mObjects, [](const auto& object) { return object->IsDataDamaged(); });
}

// Spares objects put into a page whose list was never built from the file, such as a bitmap made
// by EnsurePageBitmap, which leaves the flag unset.
void RPageData::ReleaseObjects() {
    if (mObjectListBuilt) ReleaseAllObjects();
}

// The exchanged list lives until the loop ends, so every object is still alive while the others
// are being forgotten.
void RPageData::ReleaseAllObjects() {
    mRemoved.clear();
    for (const auto& object : std::exchange(mObjects, {})) ForgetObject(object.get());
    mObjectListBuilt = false;
}

void RPageData::ForgetObject(const RPageObject* object) {
    if (mSelected == object) mSelected = nullptr;
    if (mTextEdit == object) mTextEdit = nullptr;
    mUndo->Forget(object);
    PageScreen::ForgetObject(*object);
}

// Loading skips deleted and removed objects, but unloading visits them too, since they may have
// been loaded before they went.
bool RPageData::SetObjectsLoaded(bool loaded, bool onScreen) {
    if (loaded) {
        for (RPageObject* object : GetLiveObjects()) object->LoadData(onScreen);
    } else {
        RIterator iterator;
        for (RPageObject* object = nullptr; NextObject(iterator, object);) object->UnloadData();
    }
    return std::exchange(mObjectsLoaded, loaded);
}

bool RPageData::LoadObjectData(RPageObject& object, bool onScreen) {
    if (object.GetType() == kMovableBitmapObject) return false;
    object.LoadData(onScreen);
    return true;
}

OwnedHandle RPageData::ReadThumbnail(FourCC type) {
    OwnedHandle thumbnail;
    if (mFile.ReadResource(kPageThumbnailId, type, thumbnail) != kNoError) return nullptr;
    return thumbnail;
}

// The position is the index of the next candidate. With bitmap, text, bitmap, a walk for bitmaps
// from 0 gives index 0 and moves to 1, then gives index 2 and moves to 3, then ends. Erasing the
// object just handed out would shift the next one into its place and skip it.
bool RPageData::NextObject(RIterator& iterator, RPageObject*& object, FourCC type) const {
    object = nullptr;
    while (iterator.position >= 0 && static_cast<std::size_t>(iterator.position) < mObjects.size()) {
        RPageObject* candidate = mObjects[static_cast<std::size_t>(iterator.position++)].get();
        if (type == kAnyObjectType || candidate->GetType() == type) {
            object = candidate;
            return true;
        }
    }
    return false;
}

bool RPageData::NextExistingObject(RIterator& iterator, RPageObject*& object, FourCC type) const {
    while (NextObject(iterator, object, type))
        if (!object->IsDeleted()) return true;
    return false;
}

std::vector<RPageObject*> RPageData::GetExistingObjects(FourCC type) const {
    std::vector<RPageObject*> objects;
    RIterator iterator;
    for (RPageObject* object = nullptr; NextExistingObject(iterator, object, type);) objects.push_back(object);
    return objects;
}

std::vector<RPageObject*> RPageData::GetLiveObjects(FourCC type) const {
    std::vector<RPageObject*> objects = GetExistingObjects(type);
    std::erase_if(objects, [this](const RPageObject* object) { return IsRemoved(*object); });
    return objects;
}

RPageObject* RPageData::FindObject(FourCC type, int id) const {
    RIterator iterator;
    for (RPageObject* object = nullptr; NextObject(iterator, object, type);)
        if (id < 0 || object->GetId() == id) return object;
    return nullptr;
}

RPageObject* RPageData::FindExistingObject(FourCC type, int id) const {
    RIterator iterator;
    for (RPageObject* object = nullptr; NextExistingObject(iterator, object, type);)
        if (id < 0 || object->GetId() == id) return object;
    return nullptr;
}

bool RPageData::Contains(const RPageObject& object) const {
    return std::ranges::any_of(mObjects, [&](const auto& own) { return own.get() == &object; });
}

// One above the highest id in use, so gaps stay unused: objects 3 and 5 with a file entry 7 give
// 8, and no ids at all give 1. Removed objects count, as undo may bring them back.
int RPageData::GetNextFreeId(FourCC type) const {
    std::uint16_t highest = 0;
    const auto note = [&](int id) { highest = std::max(highest, static_cast<std::uint16_t>(id)); };
    RIterator iterator;
    for (RPageObject* object = nullptr; NextObject(iterator, object, type);) note(object->GetId());
    // A purged object's resource stays in the file until the next save, and no new object may read it as its own.
    RIterator cursor;
    for (TinHeaderEntry entry; mFile.GetHeader().NextEntry(cursor, entry);) {
        if (entry.mType == type) note(entry.mId);
    }
    return highest + 1;
}

RPageObject& RPageData::EnsurePageBitmap() {
    if (RPageObject* bitmap = GetPageBitmap()) return *bitmap;
    const Rect rect = Rect::OfSize(PageScreen::CanvasRect().GetSize());
    // The painting goes to the front because list order is drawing order, and everything else must
    // lie above it.
    return **mObjects.insert(mObjects.begin(),
                             RPageObject::Create(kPageBitmapId, kBitmapObject, rect, 0, nullptr, this));
}

bool RPageData::RemoveFromList(RPageObject& object) {
    if (mSelected == &object) mSelected = nullptr;
    if (mTextEdit == &object) mTextEdit = nullptr;
    if (IsRemoved(object)) return true;
    mRemoved.push_back(&object);
    return false;
}

Status RPageData::Undelete(RPageObject& object) {
    return std::erase(mRemoved, &object) ? kNoError : kNotInPage;
}

bool RPageData::IsRemoved(const RPageObject& object) const {
    return std::ranges::find(mRemoved, &object) != mRemoved.end();
}

// Each object is forgotten while it still exists; erasing it from mObjects is what destroys it.
void RPageData::PurgeRemoved() {
    for (RPageObject* object : std::exchange(mRemoved, {})) {
        object->UnloadData();
        ForgetObject(object);
        std::erase_if(mObjects, [object](const auto& own) { return own.get() == object; });
    }
}

bool RPageData::UntitledFlag(int value) {
    const bool previous = mUntitled;
    if (value != -1) mUntitled = value != 0;
    return previous;
}

void RPageData::ForEachObject(const std::function<void(RPageObject*)>& function) const {
    for (const auto& object : mObjects) function(object.get());
}

void RPageData::SetObjectsFile(const std::shared_ptr<RGVXFile>& file) {
    ForEachObject([&](RPageObject* object) { object->SetFile(file); });
}

// A real page without a page bitmap counts as modified, even with every flag clear. Changes in
// objects marked deleted do not count, and a page that is not real always answers false.
bool RPageData::IsModified() const {
    if (!mRealPage) return false;
    return mModified || !GetPageBitmap() || std::ranges::any_of(mObjects, [](const auto& object) {
               return !object->IsDeleted() && object->IsModified();
           });
}

bool RPageData::SetModified(bool modified) {
    mPristine = false;
    return std::exchange(mModified, modified);
}

// Setting needs only the page's flag, but clearing must also reach the existing objects, because
// any one of them can make IsModified() true by itself.
bool RPageData::SetModifiedAll(bool modified) {
    const bool previous = IsModified();
    SetModified(modified);
    if (!modified) {
        for (RPageObject* object : GetExistingObjects()) object->SetModified(false, true);
    }
    return previous;
}

// A wiped page stops asking once it has changes and its file exists. It still asks while it is
// unmodified, or when there is no file at its path.
bool RPageData::GetSaveState() const {
    return mSaveState && !(IsModified() && GetPath().exists() == kNoError);
}

}  // namespace Tintora
