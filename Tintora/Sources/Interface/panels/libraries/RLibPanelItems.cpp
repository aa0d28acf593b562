// How an item gets from the strip onto the page, and the Edit menu's commands for those that are there.

#include <algorithm>

#include "Gravix/graphics/bitmaps/dcBitmap.h"
#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Interface/panels/CanvasArea.h"
#include "Tintora/Sources/Interface/panels/CanvasMessage.h"
#include "Tintora/Sources/Interface/panels/PanelHost.h"
#include "Tintora/Sources/Interface/panels/libraries/RLibPanel.h"
#include "Tintora/Sources/Interface/widgets/InterfaceSound.h"
#include "Tintora/Sources/Interface/widgets/KeyTemplate.h"
#include "Tintora/Sources/Interface/widgets/strips/RDblClckBitmapScroller.h"
#include "Tintora/Sources/vDriver/RDrawnSprite.h"
#include "Tintora/Sources/vDriver/sound/RSound.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/hosts/Help.h"
#include "Tintora/application/messaging/ApplicationListener.h"
#include "Tintora/application/settings/GlobalUserSettings.h"
#include "Tintora/document/clipboard/Clipboard.h"
#include "Tintora/document/clipboard/PageClip.h"
#include "Tintora/easel/frames/RFrameMaker.h"
#include "platform/windows/Clipboard.h"

namespace Tintora {
namespace {

constexpr FourCC kClipKinds[] = {kToonLibrary, kFlashObject, kMovieObject, kTextObject};

// A trial block of 1,000,000 is asked for first, and the question appears only when that fails. A
// No makes PickItem give up before it has changed anything.
bool CheckMemory() {
    constexpr std::size_t kReserve = 1'000'000;
    return memMakeHandle(kReserve) || ShowAlert("Your canvas is getting full.\rDo you still wish to add this item?",
                                                AlertKind::kAddItem) == AlertResult::kYes;
}

}  // namespace

// StartDrag dereferences mPressedAt, so a pick without a recorded press, or one made with the
// keys, ends after the sound. While an item is being dragged, further picks are ignored.
void RLibPanel::PickItem(int index) {
    if (!IsActive() || mDragPicture || GetCurrentItemId() == kNoItem || !CheckMemory()) return;
    mOwner->Receive({CanvasMessage::kStopPlaying});
    ShowPage();
    if (mItemType == kSoundObject)
        PlayPreview();
    else
        PlayInterfaceSound(InterfaceSound::kItemClicked);
    if (mPressedAt && !mThumbnails->WasChosenWithKeys()) StartDrag(index);
}

void RLibPanel::PlayPreview() {
    const int id = GetCurrentItemId();
    // Picking the item that is still sounding lets it play on instead of starting it again.
    if (mPreview && id == mPreviewId && mPreview->IsPlaying()) return;
    StopPreview();
    const GlobalUserSettings* settings = FindGlobalUserSettings();
    OwnedHandle data;
    if (!settings || !settings->toolSounds || GetLibrary()->GetFile()->ReadResource(id, kSoundObject, data) != kNoError)
        return;
    // The coach is silenced once the read has succeeded, just before mPreview is made. StopPreview
    // sends kCoachOn only when mPreview exists, so silencing it before a read that fails would
    // leave it off.
    TellApplication({AppMessage::kCoachOff});
    // From memory, so that the library can be written meanwhile.
    mPreview = std::make_unique<RSound>();
    mPreviewId = id;
    mPreview->LoadFromSource(data.release(), true);
    (void)mPreview->Play(true);
}

void RLibPanel::StopPreview() {
    if (!mPreview) return;
    mPreview.reset();
    TellApplication({AppMessage::kCoachOn});
}

void RLibPanel::StartDrag(int index) {
    const Rect start = Rect::OfSize(kItemThumbnailSize).CenteredIn(mThumbnails->GetItemRect(index));
    // Remembers where the picture was gripped. With its corner at (100, 70) and the press at (130,
    // 90) the offset is (30, 20), and a move to (200, 150) puts the corner at (170, 130).
    mGrabOffset = *mPressedAt - start.TopLeft();
    mDragPicture = std::make_unique<RDrawnSprite>(
        start, [this, index] { DrawBitmapPicture(mThumbnails->GetBitmap(index), mDragPicture->GetBounds()); });
    // Until it moves it would only blur the thumbnail under it.
    mDragPicture->SetVisible(false);
}

bool RLibPanel::MouseDown(const MousePress&) {
    StopPreview();
    return false;
}

bool RLibPanel::MouseMoved(Point point) {
    if (!mDragPicture) return false;
    mDragPicture->SetBounds(mDragPicture->GetBounds().MovedTo(point - mGrabOffset));
    mDragPicture->SetVisible(true);
    return true;
}

bool RLibPanel::MouseUp(Point point) {
    mPressedAt.reset();
    if (!mDragPicture) return false;
    mDragPicture.reset();
    if (const Rect canvas = GetCanvasRect(); canvas.Contains(point)) {
        // The corner is held at the left and top edges. With canvas.left at 100, a grip offset of
        // 30 and a release at x 110, it would fall at 80 and is moved to 100.
        const Point corner = point - mGrabOffset;
        SendToWithData(this, Message::kPlaceItem, GetCurrentItemId(), 0,
                       Point{std::max(corner.x, canvas.left), std::max(corner.y, canvas.top)});
    }
    return true;
}

// The strip takes the press that begins a drag, and so the rest of it.
void RLibPanel::NoteHandledEvent(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::kMouseDown) mPressedAt = event.where;
    // The qualified calls pass over a subclass's overrides, so a drag ends here even where
    // RAudioPanel::MouseUp would return early.
    if (event.kind == InputEvent::Kind::kMouseMoved) RLibPanel::MouseMoved(event.where);
    if (event.kind == InputEvent::Kind::kMouseUp) RLibPanel::MouseUp(event.where);
}

void RLibPanel::PlaceItem(int id, std::optional<Point> where) {
    const PanelHost* easel = PanelHost::Find();
    if (!easel || !mLibrary || !easel->CheckObjectLimit(GetLibrary()->GetStoredType())) return;
    // Another running program may have moved the items within the file.
    (void)GetLibrary()->ReadHeader();
    // The object belongs to this method and dies when it returns, while the message carries a bare
    // pointer, so the receiver of kInsertObject must be done with that pointer before Receive
    // returns. A missing object and one without data are both refused.
    const std::unique_ptr<RPageObject> object = GetLibrary()->CreateItemObject(id);
    OwnedHandle data = object ? object->CopyData() : nullptr;
    if (!data) return PlayInterfaceSound(InterfaceSound::kRefused);

    StopPreview();
    if (mItemType != kSoundObject) PlayInterfaceSound(InterfaceSound::kItemPlaced);
    // The size is read from data here because the next statement moves data away.
    if (mItemType == kBitmapObject) object->SetRect(Rect::OfSize(dcGetBitmapSize(memBytes(data))));
    object->SetMedia(std::move(data));
    mOwner->Receive({.code = CanvasMessage::kInsertObject,
                     .param = object.get(),
                     .data = where ? MessageWord(*where) : MessageWord()});
}

// A double-clicked item lands just inside the canvas's top-left corner, wherever the one before it went.
void RLibPanel::PlaceByDoubleClick() {
    constexpr Point kInset{25, 25};
    // A drag begun by the double click's own press is dropped, so that the release finds no
    // picture in MouseUp and places no second copy.
    mDragPicture.reset();
    PlaceItem(GetCurrentItemId(), GetCanvasRect().TopLeft() + kInset);
}

void RLibPanel::Copy() {
    GetFrameMaker()->Receive({FrameMessage::kCopySelected});
}

void RLibPanel::Cut() {
    Copy();
    GetFrameMaker()->Receive({FrameMessage::kDeleteSelected});
}

PageClip* RLibPanel::FindClip() const {
    if (!platform::HasClipboardFlavor(kOwnClipFlavor)) return nullptr;
    // The cast turns a clip of another class into null, which CanPaste and Paste both take as a
    // reason to turn to the canvas.
    return dynamic_cast<PageClip*>(GetClipboard().FindAnyOf(kClipKinds));
}

bool RLibPanel::CanPaste() {
    if (mDragPicture || IsExtendedHelpActive()) return false;
    return FindClip() || PanelHost::FindCanvas()->CanPaste();
}

void RLibPanel::Paste() {
    PageClip* clip = FindClip();
    if (!clip || !mLibrary) return PanelHost::FindCanvas()->Paste();
    GetFrameMaker()->Receive({FrameMessage::kAddCopy, clip});
    if (GetLibrary()->GetStoredType() != kFlashObject) GetFrameMaker()->RemoveEditedFrame();
}

}  // namespace Tintora
