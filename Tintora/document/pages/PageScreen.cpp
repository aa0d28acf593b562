#include "Tintora/document/pages/PageScreen.h"

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Interface/panels/RPanel.h"
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "Tintora/document/pages/RDocumentTransformer.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/easel/REasel.h"
#include "Tintora/easel/frames/RFrameMaker.h"
#include "Tintora/tools/framework/RToolMgr.h"
#include "platform/base/BigEndian.h"

namespace Tintora::PageScreen {
namespace {

RModule* CurrentModule() {
    return FindApp() ? App().GetCurrentModule() : nullptr;
}

REasel* Easel() {
    return dynamic_cast<REasel*>(CurrentModule());
}

RPanel* OpenPanel() {
    return Easel() ? Easel()->GetOpenPanel() : nullptr;
}

}  // namespace

Rect CanvasRect() {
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
    const RToolMgr* tools = Easel() ? Easel()->GetToolManager() : nullptr;
    return tools ? tools->GetUndoPort() : kNoPort;
}

OwnedHandle CaptureExactly(dcPortID port, const Rect& area) {
    return CapturePortRectToBitmap(port, &area, Rect::OfSize(area.GetSize()));
}

Size GetImageSize(memHandle image) {
    platform::BigEndianReader reader(memBytes(image));
    return {reader.U16(), reader.U16()};
}

void DrawPainting(memHandle picture, dcPortID port) {
    const dcPortScope scope(port);
    // Also under a picture, which may be damaged or partly clear.
    dcPaintRect(CanvasRect(), kDcWhite);
    if (picture) DrawImageBlock(memBytes(picture), port, CanvasRect(), Rect::OfSize(GetImageSize(picture)));
}

bool IsEaselShowing() {
    return Easel() != nullptr;
}

bool IsPickerShowing() {
    return CurrentModule() && CurrentModule()->GetName() == "Picker";
}

bool IsOnEasel(const RPageData& page) {
    return Easel() && App().GetCurrentPage() && &App().GetCurrentPage()->GetData() == &page;
}

void DropEditFrame() {
    if (REasel* easel = Easel()) easel->Receive({EaselMessage::kStopPlaying});
}

void ObjectsChanged() {
    if (REasel* easel = Easel()) easel->Receive({EaselMessage::kObjectsChanged});
}

bool HasPanel() {
    return OpenPanel() != nullptr;
}

bool IsSoundPanelOpen() {
    return HasPanel() && Easel()->GetCurrentPanelMessage() == EaselMessage::kSoundsPanel;
}

void ForgetObject(const RPageObject& object) {
    if (RFrameMaker* frames = FindFrameMaker()) frames->ForgetObject(object);
}

void TellPanel(PageObjectMessage message, RPageObject& object) {
    if (!HasPanel()) return;
    const bool isBack = message == PageObjectMessage::kObjectIsBack;
    // Only the scissors put a frame round a movie.
    if (isBack && object.GetType() == kMovieObject && Easel()->GetCurrentPanelMessage() != EaselMessage::kCutPanel)
        return;
    if (RFrameMaker* frames = FindFrameMaker(); frames && (!isBack || frames->IsFraming(object.GetType())))
        frames->Receive({message, &object, isBack});
    OpenPanel()->Receive({message, &object, isBack});
}

bool DropPanelFrames() {
    return Easel() && Easel()->DropPanelFrames();
}

void RebuildPanelFrames() {
    if (REasel* easel = Easel()) easel->RebuildPanelFrames();
}

}  // namespace Tintora::PageScreen
