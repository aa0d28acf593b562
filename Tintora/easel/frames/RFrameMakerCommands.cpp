/*
 * Carries out the commands that reach the frame maker as messages: adding and removing frames,
 * copying, deleting and flattening. HandleMessage checks for a canvas and a current page once, and
 * the methods it calls use both without asking again. Deleting and inserting are shared with the
 * mouse and key handling, which must have a page and a canvas as well.
 */
#include "Tintora/easel/frames/RFrameMaker.h"

#include "Tintora/Sources/Interface/panels/PanelHost.h"
#include "Tintora/Sources/Interface/widgets/InterfaceSound.h"
#include "Tintora/Sources/vDriver/effects/RPuffEffect.h"
#include "Tintora/application/UndoManager.h"
#include "Tintora/document/CurrentDocuments.h"
#include "Tintora/document/clipboard/PageClip.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/easel/frames/REditFrame.h"

namespace Tintora {

void RFrameMaker::HandleMessage(const zfMessage& message, MessageWord /*extra*/) {
    PanelCanvas* canvas = PanelHost::FindCanvas();
    if (!canvas || !GetCurrentPage()) return;

    switch (message.code.As<FrameMessage>()) {
        case FrameMessage::kAddFrame:
            if (message.param) AddObjectFrame(*message.param.As<RPageObject*>(), message.shortParam != 0);
            break;
        case FrameMessage::kRemoveFrame:
            if (message.param) RemoveObjectFrame(*message.param.As<RPageObject*>());
            break;
        case FrameMessage::kDeleteSelected:
            DeleteEdited(false);
            break;
        case FrameMessage::kCopySelected:
            canvas->Copy();
            break;
        case FrameMessage::kAddCopy:
            if (const auto* clip = message.param.As<PageClip*>(); clip && clip->GetObject())
                AddCopy(*clip->GetObject());
            break;
        case FrameMessage::kFlattenSelected:
            FlattenSelected(message.param.AsCode());
            break;
        case FrameMessage::kFlattenType:
            FlattenType(message.param.AsCode());
            break;
    }
}

RPageObject* RFrameMaker::AddCopy(const RPageObject& original) {
    const PanelHost* easel = PanelHost::Find();
    if (!easel || !easel->CheckObjectLimit(original.GetType())) return nullptr;
    // The room that the copy needs to the right of and below its paste position, including what
    // reaches outside its own rectangle. With a top left of (100, 80) and an extent ending at
    // (180, 150), that is (80, 70).
    const Point reach = REditFrame::GetObjectExtent(original).BottomRight() - original.GetRect().TopLeft();
    return InsertCopy(original, easel->GetPanelCanvas()->NextPastePosition({reach.x, reach.y}));
}

RPageObject* RFrameMaker::InsertCopy(const RPageObject& original, Point where) {
    RPageObject* copy = PanelHost::FindCanvas()->InsertObject(original, where);
    // A copy with an empty screen rectangle stays on the page without a frame. If an outline
    // exists already, AddObjectFrame adds no second one and only opens it.
    if (copy && !copy->GetScreenRect().IsEmpty()) AddObjectFrame(*copy, true);
    return copy;
}

void RFrameMaker::DeleteEdited(bool withPuff) {
    // Kept in a local, because RemoveObjectFrame closes this edit frame and may open another,
    // after which GetEditedObject would name a different object.
    RPageObject* object = GetEditedObject();
    if (!object) return;
    if (withPuff) PlayPuffAt(GetPuffEffects(), object->GetScreenRect());
    // First, so that the undo which the deletion records is not that of a frame about to close.
    RemoveObjectFrame(*object);
    // Refused only for an object that is no longer on the page.
    (void)GetCurrentPage()->GetData().DeleteObject(*object);
}

void RFrameMaker::FlattenSelected(FourCC type) {
    RPageObject* object = GetEditedObject();
    // Tested before the undo history is cleared, so a message that does not fit the selected
    // object costs the child nothing.
    if (!object || object->GetType() != type || type == kBitmapObject) return;
    GetUndoManager().Clear();
    PlayInterfaceSound(InterfaceSound::kFlattened);
    (void)GetCurrentPage()->GetData().FlattenObject(*object);
}

// Clears the undo history and plays the sound even when the page has no object of this type.
void RFrameMaker::FlattenType(FourCC type) {
    GetUndoManager().Clear();
    PlayInterfaceSound(InterfaceSound::kFlattened);
    GetCurrentPage()->GetData().FlattenObjectsOfType(type);
}

}  // namespace Tintora
