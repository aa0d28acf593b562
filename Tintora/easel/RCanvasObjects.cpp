// Putting objects on the page, and placing a new one in its frame first.
#include "Tintora/easel/RCanvas.h"

#include <utility>

#include "Gravix/Sources/ZFX/zfxApplication.h"
#include "Tintora/Sources/Interface/alerts/AlertArgument.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Interface/widgets/InterfaceSound.h"
#include "Tintora/Sources/Interface/widgets/RHotSpotList.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/Sources/vDriver/effects/RPuffEffect.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/application/hosts/Menus.h"
#include "Tintora/application/messaging/ApplicationListener.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/files/FileErrors.h"
#include "Tintora/document/objects/ImportFile.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/easel/REasel.h"
#include "Tintora/easel/frames/RFrameMaker.h"
#include "Tintora/easel/frames/RMBitmapEditFrame.h"

namespace Tintora {
namespace {

constexpr Status kResourceTooBig = 10450;

// Only a framed object has a file name to quote, the one its import left; what comes from the page, the clipboard or a
// library is refused in words that need none.
void ReportRefusal(Status error, const std::string* fileName = nullptr) {
    // A single space fills the name's place when there is no file name.
    const AlertArgument file("file", fileName && !fileName->empty() ? *fileName : " ");
    // The text for any error not picked out below. The too-big text needs a name, so that error
    // without one keeps this text too.
    const char* text = "CantPerformOperation_SystemDiskFull";
    if (error == RPageData::kFailed || error == kPictureCaptureFailed) text = "PictureFullMemErr";
    if (error == kResourceTooBig && fileName) text = "CantImportFile_TooBigResource";
    ShowAlert(GetLocalizedString("FileStrings", text));
}

// The page bitmap lags behind the screen, and it is what undo brings back. Without the painting in it the change is
// not made, since undo would bring back an older painting.
[[nodiscard]] Status KeepPaintingForUndo(RPageData& page) {
    page.NoteCleanBeforeEdit();
    return page.UpdateBitmapFromCanvas(true);
}

}  // namespace

// Shows the alert itself on failure, so a caller only has to give up when it gets false.
bool RCanvas::RefreshPagePainting(RPageData& page) {
    const Status status = page.RefreshPainting();
    if (status != kNoError) ReportRefusal(status);
    return status == kNoError;
}

// Puts a copy of the original on the page and returns the page's own object, or null when there is
// no page or the insert was refused; a refusal has been reported by then. The original is not
// changed.
RPageObject* RCanvas::InsertObject(const RPageObject& original, std::optional<Point> where,
                                   const tFilePath* importedFrom) {
    RPage* page = GetCurrentPage();
    if (!page) return nullptr;
    RPageData& data = page->GetData();
    const FourCC type = original.GetType();
    // An object that belongs to no page is treated as coming from a library; only such an object
    // is announced to the panel and started at once below.
    const bool fromLibrary = !original.BelongsToPage();

    if (type == kBitmapObject) {
        if (const Status status = KeepPaintingForUndo(data)) {
            ReportRefusal(status);
            return nullptr;
        }
    }
    const InsertResult result = data.InsertObject(original, {.offset = where, .recordUndo = true, .onScreen = true});
    RPageObject* object = result.object;
    if (!object) {
        // With an import path the alert can speak of that file; a paste has none and gets the
        // general words.
        if (importedFrom)
            ReportPageRefusal(result.error, *importedFrom);
        else
            ReportRefusal(result.error);
        return nullptr;
    }
    page->SetModified(true);

    // A bitmap becomes part of the painting, so showing the page again is enough; the loading,
    // moving and playing below are for the other kinds.
    if (type == kBitmapObject) {
        ShowPage(page, true);
        return object;
    }
    data.LoadObjectData(*object);
    // A sound is not moved, even when a position was given.
    if (where && type != kSoundObject) object->SetRect(object->GetRect().MovedTo(*where));
    if (fromLibrary && (type == kFlashObject || type == kTextObject))
        PageScreen::TellPanel(PageObjectMessage::kObjectIsBack, *object);
    PageScreen::ObjectsChanged();

    if (REasel* easel = FindEasel(); easel && fromLibrary) {
        if (type == kFlashObject) easel->Receive({CanvasMessage::kPlaySelected});
        if (type == kSoundObject) easel->Receive({CanvasMessage::kPlayPageSounds});
    }
    return object;
}

// Takes ownership of the object and opens it in a frame; it reaches the page only when
// FinishFramedObject() commits it. On an early return the object is destroyed.
void RCanvas::SelectNewObject(std::unique_ptr<RPageObject> object, const tString& fileName) {
    RFrameMaker* frames = FindFrameMaker();
    if (!object || !frames || !GetCurrentPage()) return;
    // An object still in its frame is put on the page, not thrown away, before the new one takes
    // its place.
    FinishFramedObject(false);
    // Needed in addition to the clearing in FinishFramedObject(), which returns before it when no
    // object was framed.
    GetUndoManager().Clear();

    if (object->GetType() != kBitmapObject) object->LoadData(true);
    frames->AddObjectFrame(*object, true);
    // The frame maker may not have taken the object. It must then forget it before this method
    // returns, because the object is destroyed at that point.
    if (frames->GetEditedObject() != object.get()) return frames->ForgetObject(*object);

    // Moving the pointer does not move the object, so the reference the frame maker works with
    // stays good.
    mFramedObject = std::move(object);
    // Kept for CommitObject(), which may have to quote the name long after the import, when the
    // page refuses the object.
    RememberImportName(fileName);
    FindEasel()->Receive({CanvasMessage::kPlaySelected});
    SetObjectEditMode(true);
}

void RCanvas::RememberImportName(const tString& fileName) {
    mLastImportName = fileName.cString();
}

bool RCanvas::IsEditFrameOpen() const {
    return IsInObjectEditMode() && FindFrameMaker() && FindFrameMaker()->GetEditFrame();
}

// Switches everything that depends on placing an object, so on and off must come in pairs.
// Coaching and hints get the opposite value, being allowed only outside this mode.
void RCanvas::SetObjectEditMode(bool on) {
    TellApplication({AppMessage::kAllowCoaching, {}, !on});
    TellApplication({AppMessage::kAllowHints, {}, !on});
    if (Menus* menus = Menus::Find()) menus->LockMenus(on);

    // Meanwhile every press comes here first. Afterwards the canvas is again just in front of its hot spots.
    if (on) ShowObjectMode(true);
    Reinsert(on);
    if (!on) ShowObjectMode(false);

    PageScreen::ObjectsChanged();
    // Sent last, so that listeners find the menus, hot spots and page display already switched.
    Broadcast({CanvasMessage::kObjectModeChanged, on});
}

// Ends the placing, either by putting the object on the page or by discarding it with a puff. Does
// nothing when no object is framed, so it may be called at any time.
void RCanvas::FinishFramedObject(bool discard) {
    // Taking the object out first leaves mFramedObject empty, so a call that arrives during the
    // steps below returns at once.
    std::unique_ptr<RPageObject> object = std::move(mFramedObject);
    if (!object) return;
    // Comes before the commit, whose own undo record would otherwise be cleared along with the old
    // ones.
    GetUndoManager().Clear();
    object->StopPlaying();

    RFrameMaker* frames = FindFrameMaker();
    RPage* page = GetCurrentPage();
    const REditFrame* frame = frames && frames->GetEditedObject() == object.get() ? frames->GetEditFrame() : nullptr;
    const auto* pictureFrame = dynamic_cast<const RMBitmapEditFrame*>(frame);
    // A picture is drawn by its frame, so this must happen before the frame is removed on the next
    // line.
    if (page && pictureFrame && !discard) CommitPicture(*pictureFrame);
    if (frames) frames->RemoveObjectFrame(*object);

    if (discard)
        PlayPuffAt(GetPuffEffects(), object->GetRect());
    else if (page && object->GetType() != kBitmapObject)
        CommitObject(std::move(object));
    // Reached whether the object was placed, refused or discarded, so the menus are never left
    // locked.
    SetObjectEditMode(false);
}

// Merges the framed picture into the painting: it is drawn on the canvas, and the whole canvas
// area is then captured as the page's new bitmap. The caller makes sure that there is a current
// page.
void RCanvas::CommitPicture(const RMBitmapEditFrame& frame) {
    RPage& page = *GetCurrentPage();
    // The screen keeps the painting; the page's older picture is not drawn over it.
    if (const Status status = KeepPaintingForUndo(page.GetData())) return ReportRefusal(status);
    frame.DrawIntoCanvas();

    const std::unique_ptr<RPageObject> picture = RPageObject::Create(0, kBitmapObject, mRect, 0, nullptr, nullptr);
    picture->SetMedia(PageScreen::CaptureExactly(GetPicturePort(), mRect));
    const InsertResult result = page.GetData().InsertObject(*picture, {.recordUndo = true, .onScreen = true});
    if (!result.object) {
        // The picture has already been drawn on the screen, so the page is shown again to take it
        // away.
        ShowPage(&page, true);
        return ReportRefusal(result.error);
    }
    page.SetModified(true);
    PlayInterfaceSound(InterfaceSound::kItemPlaced);
}

void RCanvas::CommitObject(std::unique_ptr<RPageObject> object) {
    RPage& page = *GetCurrentPage();
    // Copied before the insert, because the puff needs the place even if the object has been
    // handed over.
    const Rect rect = object->GetRect();
    const InsertResult result =
        page.GetData().InsertObject(object, {.offset = rect.TopLeft(), .recordUndo = true, .onScreen = true});
    if (!result.object) {
        PlayPuffAt(GetPuffEffects(), rect);
        return ReportRefusal(result.error, &mLastImportName);
    }
    page.SetModified(true);
    PlayInterfaceSound(InterfaceSound::kItemPlaced);
    PageScreen::TellPanel(PageObjectMessage::kObjectIsBack, *result.object);
}

// A press on the object mode's hot spot discards the object, one that the frame takes goes on
// editing, and one elsewhere puts the object on the page. The result is true in all three cases,
// so the press goes no further.
bool RCanvas::PressWhilePlacing(const MousePress& press) {
    if (mObjectModeHotSpot->Contains(press.where)) {
        FinishFramedObject(true);
        // Drops waiting clicks, so that a quick second click does not land on the page once the
        // mode is over.
        zfxApplication::flushMouseEvents();
    } else if (RFrameMaker* frames = FindFrameMaker(); !frames || !frames->MouseDown(press)) {
        if (REasel* easel = FindEasel()) easel->StopActivity();
        FinishFramedObject(false);
    }
    return true;
}

// While an object is being placed, deleting means discarding it. Otherwise only a selected
// animation or movie is removed; for anything else the result is false and the page stays
// unchanged.
bool RCanvas::DeleteSelectedObject() {
    if (IsInObjectEditMode()) {
        FinishFramedObject(true);
        return true;
    }
    RPage* page = GetCurrentPage();
    RPageObject* object = page ? page->GetData().GetSelectedObject() : nullptr;
    if (!object || (object->GetType() != kFlashObject && object->GetType() != kMovieObject)) return false;
    // Needs the object's place on the screen, so it comes before the removal.
    PlayPuffAt(GetPuffEffects(), object->GetScreenRect());
    RemoveFromPage(*object);
    return true;
}

// Stops the object and tells the panel while it still exists; after DeleteObject() the reference
// must not be used. A current page is required.
void RCanvas::RemoveFromPage(RPageObject& object) {
    object.StopPlaying();
    NotifyObjectRemoved(object);
    // Refused only for an object that is no longer on the page.
    (void)GetCurrentPage()->GetData().DeleteObject(object);
}

void RCanvas::NotifyObjectRemoved(RPageObject& object) {
    PageScreen::TellPanel(PageObjectMessage::kObjectWent, object);
}

}  // namespace Tintora
