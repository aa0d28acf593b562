/*
 * Brings new objects and paintings into a page. A bitmap replaces the page's painting; anything
 * else is added, either as a copy or, if the caller's object belongs to a page, as that object
 * itself. Both ways of adding give the object a new id, attach its media where needed and end in
 * Append, which records the undo and puts the object in the list. Media that plays from a file is
 * first moved to a temporary work file.
 */
#include "Tintora/document/pages/RPageData.h"

#include <utility>

#include "Gravix/Sources/OS/files/fileAPI.h"
#include "Gravix/resources/memory/PolyBuf.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/document/files/RTinTempFile.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/pages/UndoPage.h"

namespace Tintora {
namespace {

InsertResult Failure(Status error) {
    return {nullptr, false, error};
}

// A buffer may be present and still hold nothing, so it is locked for a look at its data and
// unlocked again before the answer is given.
bool HasBytes(const MediaSource& media) {
    if (!media.buffer) return false;
    const bool hasBytes = media.buffer->lock().data() != nullptr;
    media.buffer->unlock();
    return hasBytes;
}

[[nodiscard]] Status TakeBytes(const MediaSource& media, OwnedHandle& bytes) {
    return media.buffer ? media.buffer->toMemHandle(bytes, media.size, media.release) : RPageData::kFailed;
}

// Sounds and movies play from a file, and the page's own is not written before the page is saved.
[[nodiscard]] Status MoveIntoWorkFile(RPageObject& object) {
    Status error = kNoError;
    std::shared_ptr<RTinTempFile> workFile = CreateTempPageFile(fileGetTempFolder(), error);
    if (!workFile) return kFileDiskFull;
    // The memory copy is given up only once the bytes are in the file, so a failed write leaves
    // the object its media. From then on the object shares ownership of the work file.
    if (const Status status = object.WriteToFile(*workFile)) return status;
    object.SetMedia(nullptr);
    object.SetFile(std::move(workFile));
    return kNoError;
}

}  // namespace

InsertResult RPageData::InsertObject(const RPageObject& original, const InsertOptions& options) {
    BeginInsertion(original.GetType(), options);
    const InsertResult result =
        original.GetType() == kBitmapObject ? ReplacePainting(original, options) : AddCopy(original, options);
    PageScreen::ObjectsChanged();
    return result;
}

// Takes `object` over only when it belongs to a page and is no bitmap; otherwise a copy is
// inserted and the caller keeps the original. A null pointer gives an empty result.
InsertResult RPageData::InsertObject(std::unique_ptr<RPageObject>& object, const InsertOptions& options) {
    if (!object) return {};
    if (!object->BelongsToPage() || object->GetType() == kBitmapObject) return InsertObject(*object, options);
    BeginInsertion(object->GetType(), options);
    const InsertResult result = AddOwnObject(object, options);
    PageScreen::ObjectsChanged();
    return result;
}

// Must run before anything is added, since it notes whether the page was clean before this edit.
void RPageData::BeginInsertion(FourCC type, const InsertOptions& options) {
    // Whoever inserts a picture has noted this already, before the page bitmap took the painting from the screen.
    if (type != kBitmapObject) NoteCleanBeforeEdit();
    if (options.recordUndo) GetUndoManager().Clear();
}

InsertResult RPageData::ReplacePainting(const RPageObject& original, const InsertOptions& options) {
    OwnedHandle picture;
    if (!HasBytes(options.media))
        picture = original.CopyData();
    else if (const Status status = TakeBytes(options.media, picture))
        return Failure(status);
    if (!picture) return Failure(RPageObject::kNoMedia);

    // Asked before EnsurePageBitmap, after which there is a bitmap in any case. The caller learns
    // from it whether one was added or merely given a new picture.
    const bool added = !GetPageBitmap();
    RPageObject& bitmap = EnsurePageBitmap();
    // The old picture is loaded so that SetMedia can hand it back for the undo to keep.
    if (options.recordUndo) bitmap.LoadData(options.onScreen);
    OwnedHandle previous = bitmap.SetMedia(std::move(picture));
    if (options.recordUndo) mUndo->RecordPicture(std::move(previous));
    return {&bitmap, added};
}

InsertResult RPageData::AddCopy(const RPageObject& original, const InsertOptions& options) {
    const FourCC type = original.GetType();
    std::unique_ptr<RPageObject> copy =
        RPageObject::Create(original.GetId(), type, original.GetRect(), 0, &original, this);
    if (!copy) return Failure(kFailed);
    copy->SetId(GetIdForNewObject(type));
    // Detaches the copy from any file it has taken over from the original; its media is attached
    // separately below.
    copy->SetFile(nullptr);

    if (type == kFlashObject || copy->PlaysFromFile()) {
        if (const Status status = AttachMedia(*copy, original.CopyData(), options.onScreen)) return Failure(status);
    } else if (!copy->GetData()) {
        copy->SetMedia(original.CopyData());
    }
    // Placed before Append, while the selection and the end of the list still name the earlier
    // objects that serve as reference.
    if (type == kFlashObject) PlaceAnimation(*copy, options.offset);
    return Append(std::move(copy), options);
}

InsertResult RPageData::AddOwnObject(std::unique_ptr<RPageObject>& object, const InsertOptions& options) {
    // An object that comes without new bytes still finds its own under its old id.
    const bool hasMedia = HasBytes(options.media);
    // Copied before the owner and id change below, because the lookup depends on them.
    OwnedHandle stored = !hasMedia && (object->PlaysFromFile() || !object->GetData()) ? object->CopyData() : nullptr;
    object->SetOwner(this);
    object->SetId(GetIdForNewObject(object->GetType()));

    Status status = kNoError;
    if (hasMedia)
        status = AttachMedia(*object, options.media, options.onScreen);
    else if (stored && object->PlaysFromFile())
        status = AttachMedia(*object, std::move(stored), options.onScreen);
    else if (stored)
        object->SetMedia(std::move(stored));
    // Ownership passes to the page here; after a failure `object` still belongs to the caller.
    return status ? Failure(status) : Append(std::move(object), options);
}

InsertResult RPageData::Append(std::unique_ptr<RPageObject> object, const InsertOptions& options) {
    RPageObject& added = *object;
    const bool isSound = added.GetType() == kSoundObject;
    // A page has one live sound at a time, so a new one pushes out the old.
    std::vector<RPageObject*> replaced = isSound ? GetLiveObjects(kSoundObject) : std::vector<RPageObject*>{};
    if (options.recordUndo) {
        std::vector<RPageObject*> changed = replaced;
        // With an old sound S and a new sound N the record holds N, S. Undo toggles both, taking N
        // out and bringing S back, and redo does the opposite. The new object stands first because
        // the undo judges the edit by the type of the first entry.
        changed.insert(changed.begin(), &added);
        mUndo->Record(PageAction::kAdd, std::move(changed));
    }
    for (RPageObject* old : replaced) HideAndRemove(*old);

    mObjects.push_back(std::move(object));
    added.SetModified(true);
    if (!isSound || PageScreen::IsSoundPanelOpen()) mSelected = &added;
    return {&added, true};
}

int RPageData::GetIdForNewObject(FourCC type) const {
    return type == kSoundObject ? kPageSoundId : GetNextFreeId(type);
}

void RPageData::PlaceAnimation(RPageObject& object, std::optional<Point> offset) {
    Rect rect = object.GetNaturalRect();
    // A given offset moves the natural rectangle by that much and restarts the rings; without one
    // the placer chooses the position.
    if (offset) {
        rect = rect.Offset(*offset);
        mPlacer.Reset();
    } else {
        PlaceNewObject(rect);
    }
    object.SetRect(rect);
}

void RPageData::PlaceNewObject(Rect& rect) {
    const RPageObject* reference = mSelected;
    if (!reference && !mObjects.empty()) reference = mObjects.back().get();
    // Paintings and sounds give no useful position to stand beside, so the new object is centred,
    // as it is when there is no reference.
    const bool centre = !reference || reference->GetType() == kBitmapObject || reference->GetType() == kSoundObject;
    mPlacer.SetCentre(centre);
    // After a reset, with a reference from (100, 100) to (200, 150), an object of 40 by 30 at the
    // origin lands at (200, 100), on the right. If each new object is the next reference, the
    // first ring goes on with one below, two left, two above and two right.
    mPlacer.NextPosition(centre ? Rect{} : reference->GetRect(), PageScreen::CanvasRect(), rect);
}

Status RPageData::AttachMedia(RPageObject& object, const MediaSource& media, bool onScreen) {
    OwnedHandle bytes;
    if (object.GetType() != kTextObject) {
        if (const Status status = TakeBytes(media, bytes)) return status;
    }
    return AttachMedia(object, std::move(bytes), onScreen);
}

// Gives the object its bytes, moves them into a work file if it plays from one, and then loads it.
// The order matters because a player can load only from a file that is already written. Success is
// judged by whether the object is loaded in the end.
Status RPageData::AttachMedia(RPageObject& object, OwnedHandle media, bool onScreen) {
    // A text makes its own bytes from its editor.
    if (object.GetType() != kTextObject) {
        if (!media) return kFailed;
        object.UnloadData();
        object.SetMedia(std::move(media));
    }
    if (object.PlaysFromFile()) {
        if (const Status status = MoveIntoWorkFile(object)) return status;
    }
    object.LoadData(onScreen);
    return object.IsLoaded() ? kNoError : RPageObject::kNoMedia;
}

}  // namespace Tintora
