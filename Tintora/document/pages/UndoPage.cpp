/*
 * Reverses the last edit of a page and, on the next message, reverses it again, so the same code
 * serves undo and redo. Record stores the objects, the area and the page's state before the edit;
 * HandleMessage then exchanges these with what the page holds now. Objects are toggled in and out
 * of the live list, paintings are swapped between ports, and pictures are swapped by ownership.
 * `mUndone` tells the two directions apart: false while undoing, true while redoing.
 */
#include "Tintora/document/pages/UndoPage.h"

#include <utility>

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/vDriver/vdScreen.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/document/objects/RBitMapPageObject.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/pages/RPageData.h"

namespace Tintora {

UndoPage::UndoPage(RPageData& page) : RSender("PUdo"_cc), mPage(page) {}

UndoPage::~UndoPage() = default;

// Clears whatever the previous edit left before taking the new one. The area must be set before
// TakeSnapshot, which copies just that part, and the record is complete by the time it is
// registered.
void UndoPage::Record(PageAction action, std::vector<RPageObject*> objects, const Rect& area) {
    mObjects = std::move(objects);
    mRect = area;
    mSnapshot.reset();
    mPictureReplaced = false;
    mBitmapCopy.reset();
    mUndone = false;
    mFramesDropped = false;
    if (action == PageAction::kFlattenOne || action == PageAction::kFlattenType) TakeSnapshot();
    SavePageState();
    GetUndoManager().Register(this, action, Discard);
}

void UndoPage::RecordPicture(OwnedHandle previousPicture) {
    Record(PageAction::kAdd, {});
    // Set after Record, which clears both fields. The action code is the same as for an added
    // object, so this flag is what sends HandleMessage to ExchangePicture.
    mPictureReplaced = true;
    mBitmapCopy = std::move(previousPicture);
}

// The record does not own its objects; a pointer left here after the object's destruction would be
// used by the next undo.
void UndoPage::Forget(const RPageObject* object) {
    std::erase(mObjects, object);
}

void UndoPage::Drop() {
    // There may be no undo manager to find, and then there is nothing to forget.
    if (UndoManager* undo = FindUndoManager()) undo->ForgetTarget(this);
}

void UndoPage::Discard(CListener* record) {
    // Once the action is discarded, nothing can bring the removed objects back, so the page may
    // purge them.
    static_cast<UndoPage*>(record)->mPage.PurgeRemoved();
}

void UndoPage::HandleMessage(const zfMessage& message, MessageWord /*extra*/) {
    // Taken first, because the objects that make the page modified may be about to leave it.
    const PageState before = ReadPageState();
    bool paintingTaken = true;
    switch (message.code.As<PageAction>()) {
        case PageAction::kBackground:
            paintingTaken = ReversePaintingChange();
            break;
        case PageAction::kClearPicture:
            paintingTaken = ReverseClear();
            break;
        case PageAction::kFlattenOne:
        case PageAction::kFlattenType:
            ReverseFlatten();
            break;
        case PageAction::kDeleteAll:
            for (RPageObject* object : mObjects) Toggle(*object);
            break;
        case PageAction::kAdd:
        case PageAction::kDeleteOne:
            if (mPictureReplaced)
                ExchangePicture();
            else if (!ReverseAddOrDelete())
                return;
            break;
    }
    // Flipped after the reversal, whose helpers still need the old value. When an add or delete
    // cannot be reversed, the return above leaves both this and the page's state untouched.
    mUndone = !mUndone;
    SwapPageState(before);
    // The page's picture is then an older one, so the page stays changed: the next save or export takes the painting.
    if (!paintingTaken) mPage.mModified = true;
    PageScreen::ObjectsChanged();
}

PageState UndoPage::ReadPageState() const {
    const bool modified = mPage.IsModified();
    // A modified page is not reported as pristine, whatever its own flag says.
    return {modified, mPage.mPristine && !modified, mPage.mCleanBeforeEdit, mPage.GetSaveState()};
}

void UndoPage::SavePageState() {
    const PageState present = ReadPageState();
    mWasModified = present.modified;
    mPristine = present.pristine;
    mClean = present.cleanBeforeEdit;
    mSaveState = present.saveState;
}

// For a deletion from an unmodified page the record holds false. Undo gives the page false and
// keeps the true that the deletion had set; redo gives that true back.
void UndoPage::SwapPageState(const PageState& before) {
    mPage.mModified = mWasModified;
    mPage.mPristine = mPristine;
    mPage.mCleanBeforeEdit = mClean;
    mPage.mSaveState = mSaveState;
    mWasModified = before.modified;
    mPristine = before.pristine;
    mClean = before.cleanBeforeEdit;
    mSaveState = before.saveState;
}

void UndoPage::TakeSnapshot() {
    // Objects wholly outside the canvas leave the painting alone, so there is nothing to keep.
    if (mRect.IsEmpty()) return;
    // It reaches back to the origin, so that the area has the same coordinates in every port.
    mSnapshot = dcOwnedPort(Size{mRect.right, mRect.bottom});
    (void)dcCopyBits(mSnapshot.id(), PageScreen::BackdropPort(), mRect, mRect);
}

// Swaps the area between the backdrop and `other`, with the frame port as scratch space.
// Afterwards `other` holds what the backdrop had, so the same call serves the next reversal. The
// area is then invalidated because the scratch copy has overwritten the frame.
void UndoPage::ExchangePainting(dcPortID other) {
    if (other == kNoPort) return;
    (void)dcCopyBits(PageScreen::FramePort(), PageScreen::BackdropPort(), mRect, mRect);
    (void)dcCopyBits(PageScreen::BackdropPort(), other, mRect, mRect);
    (void)dcCopyBits(other, PageScreen::FramePort(), mRect, mRect);
    vdInvalRect(mRect);
}

void UndoPage::ExchangePicture() {
    RPageObject* bitmap = mPage.GetPageBitmap();
    if (!bitmap) return;
    // SetMedia hands back the picture it replaces, which is kept for the next reversal.
    mBitmapCopy = bitmap->SetMedia(std::move(mBitmapCopy));
    if (PageScreen::IsOnEasel(mPage)) {
        PageScreen::DrawPainting(bitmap->GetData(), PageScreen::BackdropPort());
        vdInvalRect(PageScreen::CanvasRect());
    }
    // The bitmap was modified by the time this was recorded, so only the page's own note tells how it was before.
    const bool clean = !mUndone && mPage.IsCleanBeforeEdit();
    bitmap->SetModified(!clean);
    // Takes effect when SwapPageState gives this value to the page, so it must be set before that
    // call.
    if (clean) mWasModified = false;
}

bool UndoPage::ReversePaintingChange() {
    ExchangePainting(PageScreen::UndoPort());
    auto* bitmap = static_cast<RBitMapPageObject*>(mPage.GetPageBitmap());
    // Without a bitmap there is no picture that could lag behind the painting.
    if (!bitmap) return true;
    const bool taken = bitmap->CaptureFromCanvas();
    // The page's own flag, which travels with the undo, says whether there is something to save.
    bitmap->SetModified(false);
    return taken;
}

bool UndoPage::ReverseClear() {
    const bool taken = ReversePaintingChange();
    // A redo clears again and so drops the frames; an undo rebuilds them below, once the objects
    // are back, and only if they had been dropped.
    if (mUndone) mFramesDropped = PageScreen::DropPanelFrames();
    for (RPageObject* object : mObjects) Toggle(*object);
    if (!mUndone && mFramesDropped) PageScreen::RebuildPanelFrames();
    return taken;
}

bool UndoPage::ReverseAddOrDelete() {
    // A movie is only ever handled through the frames of a panel.
    if (mObjects.empty() || (mObjects.front()->GetType() == kMovieObject && !PageScreen::HasPanel())) return false;
    // A copy is walked, so that a Forget during the announcements cannot upset the loop.
    for (RPageObject* object : std::vector(mObjects)) {
        const bool comesBack = mPage.IsRemoved(*object);
        // Listeners hear that an object goes while it is still in the page, and that it is back
        // only after it has returned.
        if (!comesBack) Announce(PageObjectMessage::kObjectWent, *object);
        Toggle(*object);
        if (comesBack) {
            object->SetModified(!mPage.IsCleanBeforeEdit());
            Announce(PageObjectMessage::kObjectIsBack, *object);
        }
    }
    return true;
}

void UndoPage::ReverseFlatten() {
    ExchangePainting(mSnapshot.id());
    for (RPageObject* object : std::vector(mObjects)) {
        PageScreen::TellPanel(Toggle(*object) ? PageObjectMessage::kObjectIsBack : PageObjectMessage::kObjectWent,
                              *object);
    }
}

// Sounds are not announced at all, movies are announced to the panel alone, and other objects to
// the listeners as well.
void UndoPage::Announce(PageObjectMessage what, RPageObject& object) {
    if (object.GetType() == kSoundObject) return;
    if (object.GetType() != kMovieObject) Broadcast({what, &object, what == PageObjectMessage::kObjectIsBack});
    PageScreen::TellPanel(what, object);
}

bool UndoPage::Toggle(RPageObject& object) {
    // Undelete succeeds only for a removed object, so its failure means that the object is in the
    // page and has to go.
    if (mPage.Undelete(object) == kNoError) {
        object.Show();
        return true;
    }
    object.Hide();
    mPage.RemoveFromList(object);
    return false;
}

}  // namespace Tintora
