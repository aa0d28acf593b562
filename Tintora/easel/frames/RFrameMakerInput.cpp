/*
 * Turns mouse and key events into actions on the edit frame. A press goes to the edit frame first,
 * then to the outlines, where it opens an object and starts dragging it in one go; moves and the
 * release then belong to that drag. Keys do nothing without an edit frame, and while it is pressed
 * they are swallowed, so that nothing is deleted or switched in the middle of a drag.
 */
#include "Tintora/easel/frames/RFrameMaker.h"

#include <algorithm>

#include "Gravix/Sources/ZFX/zfxApplication.h"
#include "Gravix/Sources/ZFX/zfxKeyStroke.h"
#include "Tintora/Sources/Interface/panels/CanvasArea.h"
#include "Tintora/Sources/Interface/panels/PanelHost.h"
#include "Tintora/Sources/Interface/widgets/RHotSpotList.h"
#include "Tintora/application/hosts/MainWindow.h"
#include "Tintora/document/objects/RPageObject.h"
#include "Tintora/easel/frames/REditFrame.h"
#include "Tintora/easel/frames/RObjectFrame.h"
#include "platform/events/Keys.h"

namespace Tintora {
namespace {

constexpr int kLongStep = 10;

bool IsPanel(EaselMessage panel) {
    return PanelHost::Find() && PanelHost::Find()->GetCurrentPanelMessage() == panel;
}

// The canvas has the keys while a new object is being placed.
bool IsPlacing() {
    return PanelHost::FindCanvas() && PanelHost::FindCanvas()->IsInObjectEditMode();
}

// Each comparison counts as 0 or 1, so left gives (-1, 0) and down gives (0, 1). A key that is no
// arrow gives (0, 0), which Nudge takes as not its own.
Point DirectionOf(int key) {
    return {(key == zfxKey::kRight) - (key == zfxKey::kLeft), (key == zfxKey::kDown) - (key == zfxKey::kUp)};
}

}  // namespace

// Going by the hot spots leaves the press to whatever lies over the frames, such as a dialog.
bool RFrameMaker::MouseDown(const MousePress& press) {
    // A frame still pressed here never got its release, so the old drag is ended before a new one
    // can begin.
    if (mEditFrame && mEditFrame->IsPressed()) mEditFrame->EndDrag(press.where, false);
    const RHotSpotItem* item = RHotSpotList::FindAt(press.where);
    if (item && mEditFrame && mEditFrame->MouseDown(*item, press.where)) return true;
    if (item && !IsPlacing() && PressObjectFrame(*item, press.where)) return true;
    if (mEditFrame && !GetCanvasRect().Contains(press.where)) mEditFrame->Stop();
    return false;
}

bool RFrameMaker::PressObjectFrame(const RHotSpotItem& item, Point point) {
    const auto frame = std::ranges::find(mFrames, &item, &RObjectFrame::GetHotSpot);
    if (frame == mFrames.end()) return false;
    OpenEditFrame(static_cast<int>(frame - mFrames.begin()));
    // The object has no edit frame, but the press did hit its outline and is used up.
    if (!mEditFrame) return true;

    // The same press picks the object up, even where a handle or a button has just appeared. In a text it sets the
    // caret.
    const RHotSpotItem* body = RHotSpotList::Find("Frame");
    if (!body || !body->Contains(point) || !mEditFrame->MouseDown(*body, point)) {
        if (MainWindow* window = MainWindow::Find()) SendToWithData(window, WindowMessage::kMouseDown, {}, 0, point);
    }
    return true;
}

bool RFrameMaker::MouseMoved(Point point) {
    if (mEditFrame) mEditFrame->MoveOrResize(point);
    // The move is left for others to see, even during a drag.
    return false;
}

bool RFrameMaker::MouseUp(Point point) {
    if (!mEditFrame || !mEditFrame->IsPressed()) return false;
    if (mEditFrame->IsMoving() && zfxApplication::isKeyDown(zfxKeyStroke::kOption) && MayDuplicate())
        DuplicateDragged(point);
    else
        mEditFrame->EndDrag(point);
    return true;
}

// Moves and releases that were handled elsewhere still reach the drag, which would otherwise stay
// stuck to the mouse.
void RFrameMaker::NoteHandledEvent(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::kMouseMoved) MouseMoved(event.where);
    if (event.kind == InputEvent::Kind::kMouseUp) MouseUp(event.where);
}

// Needs an edit frame, which MouseUp has checked. The test for a PanelHost also covers
// DuplicateDragged, which uses it unchecked.
bool RFrameMaker::MayDuplicate() const {
    const FourCC type = GetEditedObject()->GetType();
    return (type == kFlashObject || type == kTextObject) && PanelHost::Find() && !IsPlacing() &&
           !IsPanel(EaselMessage::kTextPanel);
}

void RFrameMaker::DuplicateDragged(Point point) {
    const Point dropped = mEditFrame->EndDrag(point, false).TopLeft();
    // EndDrag with false has left the original in place, so this is the distance dragged. A frame
    // at (100, 50) dropped at (130, 45) gives (30, -5), and the copy lands that far from the
    // original's own rectangle.
    const Point by = dropped - mEditFrame->GetBounds().TopLeft();
    RPageObject& original = mEditFrame->GetObject();
    if (by == Point{}) return;
    if (!PanelHost::Find()->CheckObjectLimit(original.GetType())) {
        // At the object limit the drag becomes a plain move of the original.
        if (mEditFrame) mEditFrame->MoveBy(by);
        return;
    }
    original.UpdateData();
    InsertCopy(original, original.GetRect().TopLeft() + by);
}

bool RFrameMaker::KeyDown(const zfxKeyStroke& key) {
    if (!mEditFrame) return false;
    // Nudging is tried before the placing test, so it works while a new object is being placed;
    // Tab and the delete keys do not.
    if (mEditFrame->IsPressed() || Nudge(key)) return true;
    if (IsPlacing()) return false;
    if (key.code == zfxKey::kTab) {
        SelectNext();
        return true;
    }
    return (key.code == zfxKey::kBackspace || key.code == zfxKey::kDelete) && DeleteByKey();
}

bool RFrameMaker::TextInput(std::u16string_view text) {
    if (!mEditFrame) return false;
    if (mEditFrame->IsPressed()) return true;
    // The text must hold at least one character. Tab, backspace and delete may arrive as
    // characters, and are passed on as the matching keys.
    const char16_t typed = text.front();
    if (typed == platform::kTabCharacter) return KeyDown({zfxKey::kTab});
    return (typed == platform::kBackspaceCharacter || typed == platform::kDeleteCharacter) &&
           KeyDown({zfxKey::kDelete});
}

bool RFrameMaker::Nudge(const zfxKeyStroke& key) {
    const Point direction = DirectionOf(key.code);
    if (!mArrowKeysEnabled || !(key.modifiers & zfxKeyStroke::kShift) || direction == Point{}) return false;
    // Shift with left moves by (-1, 0), and with Option held too by (-10, 0).
    const int step = key.modifiers & zfxKeyStroke::kOption ? kLongStep : 1;
    mEditFrame->MoveBy({direction.x * step, direction.y * step});
    return true;
}

void RFrameMaker::SelectNext() {
    if (PanelHost* easel = PanelHost::Find(); easel && easel->IsPlaying()) easel->StopActivity();
    if (GetFrameCount() < 2) return;
    // Held as an object and not as an index, because deleting a blank one shifts the frames behind
    // it: of three frames with index 1 blank, the next is at 2 now and at 1 afterwards. The
    // remainder wraps from the last frame to the first.
    const RPageObject& next = mFrames[(GetSelectedIndex() + 1) % GetFrameCount()]->GetObject();
    if (mEditFrame->IsBlank()) DeleteEdited(true);
    OpenEditFrame(FindFrame(&next));
}

bool RFrameMaker::DeleteByKey() {
    const FourCC type = GetEditedObject()->GetType();
    // A text goes only under the cut panel. For other objects the answer is false, which leaves
    // the key to others.
    if (type != kFlashObject && !(type == kTextObject && IsPanel(EaselMessage::kCutPanel))) return false;
    DeleteEdited(true);
    return true;
}

}  // namespace Tintora
