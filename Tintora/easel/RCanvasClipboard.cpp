/*
 * Copying puts the selected object into the program's own clipboard and leaves only a small mark
 * on the desktop's. Pasting looks for that mark first: with it the program's clip is used, without
 * it whatever picture the desktop holds. A bitmap piece becomes a floating clip, an animation or
 * movie goes onto the page or into a frame, and a desktop picture is shrunk if needed, compressed
 * and framed. Repeated pastes share one remembered position, which copying resets so that the next
 * series starts at the centre.
 */
#include "Tintora/easel/RCanvas.h"

#include <cmath>

#include "Gravix/graphics/bitmaps/dcBitmap.h"
#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "Tintora/Sources/vDriver/images/PictureFiles.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/application/hosts/Help.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/clipboard/BitmapClip.h"
#include "Tintora/document/clipboard/Clipboard.h"
#include "Tintora/document/clipboard/PageClip.h"
#include "Tintora/document/pages/PageScreen.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/easel/REasel.h"
#include "Tintora/easel/frames/RGraphicClip.h"
#include "Tintora/tools/framework/RToolMgr.h"
#include "platform/windows/Clipboard.h"

namespace Tintora {
namespace {

constexpr std::uint8_t kOwnClipMark[] = {0, 0, 0, 1};

// A picture from another program can be larger than a stored picture may be; it is placed smaller, in its own shape.
dcOwnedPort SmallEnoughToKeep(dcOwnedPort port) {
    // Integer division makes this 16383, the greatest width that passes unscaled; a picture 32766
    // wide is halved.
    constexpr int kWidestRow = 0xFFFF / 4;
    const Size size = port.rect().GetSize();
    // The root is there because the scale shortens both sides: a picture with four times
    // kMaxPixels gets 0.5, which leaves a quarter of its pixels.
    const double scale = std::min({1.0, std::sqrt(static_cast<double>(dcBitmap::kMaxPixels) / size.width / size.height),
                                   static_cast<double>(kWidestRow) / size.width});
    if (scale == 1.0) return port;
    // Cutting off the fraction keeps the result within the limits, and the floor of 1 saves a very
    // thin side: 3 pixels at 0.25 would otherwise become 0.
    const auto reduced = [&](int length) { return std::max(1, static_cast<int>(length * scale)); };
    dcOwnedPort smaller(Size{reduced(size.width), reduced(size.height)});
    if (!smaller || dcCopyBits(smaller.id(), port.id(), smaller.rect(), port.rect()) != kNoError) return {};
    return smaller;
}

constexpr FourCC kAcceptedClipKinds[] = {kAnimationObject, kFlashObject, kBitmapObject, kMovableBitmapObject,
                                         kMovieObject};
constexpr int kPasteStep = 20;

RPageObject* SelectedObject() {
    const RPage* page = GetCurrentPage();
    return page ? page->GetData().GetSelectedObject() : nullptr;
}

// Centres the length if at least kPasteStep is left over, else starts one step in. With a room of
// 500, a length of 100 starts at 200, while 490 starts at 20 and runs past the far edge.
int PlaceOnAxis(int start, int room, int length) {
    return start + (room >= length + kPasteStep ? (room - length) / 2 : kPasteStep);
}

}  // namespace

void RCanvas::Copy() {
    RPageObject* object = SelectedObject();
    if (!object) return;
    // Has to come before the clip is made, because PageClip is built from the object as it stands
    // here.
    object->UpdateData();
    GetClipboard().Clear();
    GetClipboard().Add(std::make_unique<PageClip>(*object));
    platform::ClearClipboard();
    // The mark goes on after the clearing, which would otherwise wipe it out again.
    platform::PutClipboardFlavor(kOwnClipFlavor, kOwnClipMark);
    ResetPastePosition();
}

void RCanvas::Cut() {
    // In this mode the object being placed is held by the canvas and is not on the page yet, so
    // there is nothing to cut from the page.
    if (IsInObjectEditMode()) return;
    Copy();
    if (RPageObject* object = SelectedObject()) RemoveFromPage(*object);
}

// Once another program replaces the desktop clipboard the mark is gone, and the clip still held in
// GetClipboard() is passed over from then on.
bool RCanvas::HasOwnClip() {
    return platform::HasClipboardFlavor(kOwnClipFlavor);
}

bool RCanvas::CanPaste() {
    // While help mode explains, a choice of Paste from the menu bar is only a question.
    if ((gDriver && gDriver->dragCount > 0) || IsExtendedHelpActive()) return false;
    if (HasOwnClip()) return GetClipboard().FindAnyOf(kAcceptedClipKinds);
    return platform::HasClipboardPicture();
}

void RCanvas::Paste() {
    const REasel* easel = FindEasel();
    if (!easel || !GetCurrentPage()) return;
    // If the mark is there but no accepted clip is found, the paste falls through to the desktop
    // picture.
    const ClipObject* clip = HasOwnClip() ? GetClipboard().FindAnyOf(kAcceptedClipKinds) : nullptr;
    if (!clip) return PasteDesktopPicture();
    if (!easel->CheckObjectLimit(clip->GetKind())) return;

    if (const auto* piece = dynamic_cast<const BitmapClip*>(clip)) return PastePiece(*piece);
    if (const auto* pageClip = dynamic_cast<const PageClip*>(clip)) {
        const bool placed = clip->GetKind() == kFlashObject || clip->GetKind() == kMovieObject;
        if (pageClip->GetObject() && placed) PasteObject(*pageClip->GetObject());
    }
}

void RCanvas::PastePiece(const BitmapClip& piece) {
    SettleTool();
    mToolManager->SaveUndoState(mRect, nullptr);
    // No check for a missing page is needed here, since Paste() has already turned that case away.
    GetCurrentPage()->SetModified(true);
    mGraphicClip = std::make_unique<RGraphicClip>(nullptr, true);
    mGraphicClip->SetContent(memBytes(piece.GetBitmap()), piece.GetRegion(), mRect, nullptr);
    mGraphicClip->CenterOn(mRect.Center());
}

// In the stickers, toons and cut panels the copy opens in a frame to be placed first; with another
// panel it goes straight onto the page, a step further on each time.
void RCanvas::PasteObject(const RPageObject& original) {
    using enum EaselMessage;
    const EaselMessage panel = FindEasel()->GetCurrentPanelMessage();
    if (panel != kStickersPanel && panel != kToonsPanel && panel != kCutPanel) {
        // A null result needs no message here, because InsertObject() has already shown the alert.
        if (RPageObject* copy = InsertObject(original, NextPastePosition(original.GetRect().GetSize())))
            PageScreen::TellPanel(PageObjectMessage::kObjectIsBack, *copy);
        return;
    }
    SelectNewObject(RPageObject::Create(original.GetId(), original.GetType(), original.GetRect().CenteredIn(mRect), 0,
                                        &original, original.GetOwner()));
    // Follows SelectNewObject() because that call sends kPlaySelected, and the pasted object is
    // meant to stay still.
    ControlPageMedia(CanvasMessage::kStopMedia);
    ResetPastePosition();
}

void RCanvas::PasteDesktopPicture() {
    const std::optional<Bytes> file = platform::GetClipboardPicture();
    dcOwnedPort port;
    if (!file || ImportTIFFHandleToGWorld(port, *file) != kNoError) return;
    port = SmallEnoughToKeep(std::move(port));
    if (!port) return;
    OwnedHandle image = CompressGWorldToJPEG(port.pixelMap(), kLosslessQuality);
    if (!image) return;

    // Sent only when the compressed picture is ready, so a paste that fails earlier leaves the
    // canvas as it was.
    Receive({CanvasMessage::kDropClip});
    const Size size = port.rect().GetSize();
    const Point at{PlaceOnAxis(mRect.left, mRect.Width(), size.width),
                   PlaceOnAxis(mRect.top, mRect.Height(), size.height)};
    FramePicture(std::move(image), Rect::At(at, size));
}

// On a canvas of 400 by 300 at the origin, copies of 100 by 100 land at (150,100), (170,120),
// (190,140), (210,160) and (230,180). The next would be (250,200), which leaves exactly 100 below;
// the comparison is strict, so it goes to the top left corner and the steps begin again from
// there.
Point RCanvas::NextPastePosition(Size size) {
    if (!mPastePosition) {
        mPastePosition = mRect.Center() - Point{size.width / 2, size.height / 2};
    } else {
        const Point next = *mPastePosition + Point{kPasteStep, kPasteStep};
        const bool fits = mRect.right - next.x > size.width && mRect.bottom - next.y > size.height;
        mPastePosition = fits ? next : mRect.TopLeft();
    }
    return *mPastePosition;
}

}  // namespace Tintora
