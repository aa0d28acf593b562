/*
 * Gives the page model its access to the screen. Ports and the canvas come from the sprite driver,
 * with fallbacks while there is none; questions and notices about the easel, picker and panel are
 * passed to the functions in one shared Host.
 */
#include "Tintora/document/pages/PageScreen.h"

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "Tintora/document/pages/RDocumentTransformer.h"
#include "platform/base/BigEndian.h"

namespace Tintora::PageScreen {

Host& GetHost() {
    static Host host;
    return host;
}

Rect CanvasRect() {
    // Callers get a usable area even before the driver exists or has a layout.
    const Rect canvas = gDriver ? gDriver->layout.GetCanvasRect() : Rect{};
    return canvas.IsEmpty() ? RDocumentTransformer::kReferenceRect : canvas;
}

dcPortID BackdropPort() {
    return gDriver ? gDriver->backdropPort : kNoPort;
}

dcPortID FramePort() {
    return gDriver ? gDriver->screenPort : kNoPort;
}

dcPortID UndoPort() {
    return GetHost().undoPort();
}

OwnedHandle CaptureExactly(dcPortID port, const Rect& area) {
    // The target has the area's own size, so nothing is scaled.
    return CapturePortRectToBitmap(port, &area, Rect::OfSize(area.GetSize()));
}

OwnedHandle CaptureBackdrop() {
    return CaptureExactly(BackdropPort(), CanvasRect());
}

OwnedHandle CapturePainting() {
    // Goes through the host because the easel may hold the painting itself; by default this ends
    // in CaptureBackdrop.
    return GetHost().painting();
}

Size GetImageSize(memHandle image) {
    // An image block starts with two big-endian 16-bit values, and braces guarantee that they are
    // read in this order.
    platform::BigEndianReader reader(memBytes(image));
    return {reader.U16(), reader.U16()};
}

void DrawPainting(memHandle picture, dcPortID port) {
    const dcPortScope scope(port);
    // Also under a picture, which may be damaged or partly clear.
    (void)dcPaintRect(CanvasRect(), kDcWhite);
    if (picture) (void)DrawImageBlock(memBytes(picture), port, CanvasRect(), Rect::OfSize(GetImageSize(picture)));
}

bool IsEaselShowing() {
    return GetHost().easelShowing();
}

bool IsPickerShowing() {
    return GetHost().pickerShowing();
}

bool IsOnEasel(const RPageData& page) {
    // Compares addresses, so another data object for the same file does not count.
    return GetHost().easelPage() == &page;
}

void DropEditFrame() {
    GetHost().dropEditFrame();
}

void ObjectsChanged() {
    GetHost().objectsChanged();
}

bool HasPanel() {
    return GetHost().hasPanel();
}

bool IsSoundPanelOpen() {
    return GetHost().soundPanelOpen();
}

void ForgetObject(const RPageObject& object) {
    GetHost().forgetObject(object);
}

void TellPanel(PageObjectMessage message, RPageObject& object) {
    GetHost().tellPanel(message, object);
}

bool DropPanelFrames() {
    return GetHost().dropPanelFrames();
}

void RebuildPanelFrames() {
    GetHost().rebuildPanelFrames();
}

}  // namespace Tintora::PageScreen
