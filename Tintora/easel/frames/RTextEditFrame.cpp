/*
 * Keeps three things in step: the editor, which owns the text's layout, the page object, which
 * shows the text, and the frame around them. The frame's bounds are computed from the editor's
 * rectangle, with a bar added on top when the text is editable, and the bar is taken off again
 * before bounds go back. Dragging puts the editor to rest and wakes it afterwards with its old
 * selection. The text panel hears of changes while the text is editable, and once more when the
 * frame goes.
 */
#include "Tintora/easel/frames/RTextEditFrame.h"

#include <algorithm>

#include "Gravix/graphics/dcGraphics.h"
#include "Tintora/Sources/Interface/panels/CanvasArea.h"
#include "Tintora/Sources/Interface/panels/text/RTextPanel.h"
#include "Tintora/Sources/Text/editor/TextEditorHost.h"
#include "Tintora/Sources/vDriver/vObject.h"
#include "Tintora/document/objects/RTextPageObject.h"

namespace Tintora {
namespace {

constexpr dcColor kBarColor{80, 0, 255};
// The bar is thin for a small hand, so it can also be taken from a little above.
constexpr int kBarReach = 10;
constexpr int kRoomAroundCharacter = 5;
// What stays on the canvas of a text that is dragged off its bottom.
constexpr int kVisibleHeight = 20;

void TellTextPanel() {
    if (RTextPanel* panel = FindTextPanel()) panel->SendTo(panel, TextPanelMessage::kEditorChanged);
}

}  // namespace

Size RTextEditFrame::GetSizeForOneCharacter(const EditorTextStyle& style) {
    const platform::FontMetrics font = platform::MetricsOf(style.GetFont());
    // The product comes before the division, since 6 / 5 alone would be 1 in whole numbers. A font
    // with width 12, line height 20 and descent 4 gives 12 + 5 = 17 by 24 + 4 + 5 = 33.
    return {font.maxWidth + kRoomAroundCharacter, font.LineHeight() * 6 / 5 + font.descent + kRoomAroundCharacter};
}

RTextEditFrame::RTextEditFrame(RTextPageObject& text, RHotSpotList& hotSpots)
    : REditFrame(text, hotSpots), mText(text), mEditor(*FindTextEditor(text)) {}

RTextEditFrame::~RTextEditFrame() {
    // A move preview shows the text away from its real place, so a frame that goes in the middle
    // of a move puts it back. The editor is only referred to here, so its callback is cleared
    // before it is deactivated.
    if (IsMoving()) mText.ShowAt(mText.GetRect());
    mText.UpdateData();
    mEditor.SetChangeProc({});
    mEditor.Deactivate();
    TellTextPanel();
}

void RTextEditFrame::SetTextObject(bool editable) {
    // Set before Open, because the bounds, the body and the hot spots all depend on it.
    mEditable = editable;
    Open();
    UpdateGrowthLimit();
    if (!mEditable) return;
    mEditor.SetChangeProc([](Editor&) { TellTextPanel(); });
    mEditor.Activate();
    TellTextPanel();
}

Rect RTextEditFrame::GetBounds() const {
    Rect bounds = mEditor.GetFrameRect();
    bounds.top -= GetBarHeight();
    return bounds;
}

Rect RTextEditFrame::GetTextRect(Rect bounds) const {
    bounds.top += GetBarHeight();
    return bounds;
}

Rect RTextEditFrame::GetBodyRect() const {
    const Rect bounds = GetBounds();
    // With the text's top at 100 the frame begins at 90, and the body runs from 80 to 100: the bar
    // and its reach, ending where the text starts. A frame without a bar can be taken anywhere.
    return mEditable ? Rect{bounds.left, bounds.top - kBarReach, bounds.right, bounds.top + kBarHeight} : bounds;
}

bool RTextEditFrame::IsGrip(Point point) const {
    return HitTest(point) || GetBodyRect().Contains(point);
}

bool RTextEditFrame::IsBlank() const {
    return mEditor.GetLength() == 0;
}

Rect RTextEditFrame::GetMoveLimits(const Rect& bounds) const {
    Rect limits = REditFrame::GetMoveLimits(bounds);
    limits.top = GetCanvasRect().top;
    // A frame 60 high may reach 40 below the canvas, which leaves 20 of it in view. One of 20 or
    // less gets no extra room and stays above the bottom edge.
    limits.bottom = GetCanvasRect().bottom + std::max(bounds.Height() - kVisibleHeight, 0);
    return limits;
}

Size RTextEditFrame::GetMinimumSize() const {
    const Size size = GetSizeForOneCharacter(mEditor.GetStyleAt(mEditor.GetSelection().start));
    return {size.width, size.height + GetBarHeight()};
}

// Leaves room for the handles at the sides and the top. The handles stay on the canvas however low the frame reaches,
// so a text may grow or be pulled down as far as the canvas goes.
Rect RTextEditFrame::GetResizeLimits() const {
    const Size handle = GetHandleSize();
    Rect limits = GetCanvasRect().Inset(handle.width, handle.height);
    limits.bottom = GetCanvasRect().bottom;
    return limits;
}

void RTextEditFrame::UpdateGrowthLimit() {
    Rect limit = mEditor.GetFrameRect();
    // A text already dragged below the canvas keeps its present bottom as the limit, so the limit
    // never cuts into the frame it has.
    limit.bottom = std::max(limit.bottom, GetResizeLimits().bottom);
    mEditor.SetMaxFrameRect(limit);
}

void RTextEditFrame::FollowText() {
    // During a press the drag decides where the frame is, so the object catches up later.
    if (IsPressed() || mText.GetRect() == mEditor.GetFrameRect()) return;
    mText.FollowEditorFrame();
    Relayout();
}

void RTextEditFrame::RestackHandles() {
    REditFrame::RestackHandles();
    RestackText();
}

void RTextEditFrame::RefreshHandles() {
    // The bar and the outline follow the text, which may have changed without moving the frame.
    ShowHandles();
}

Size RTextEditFrame::GetHandleSize() const {
    return GetHandleRect(GetBounds(), FrameCorner::kBottomRight).GetSize();
}

void RTextEditFrame::RestackText() {
    vObject* text = mEditable ? mEditor.GetDisplayObject() : nullptr;
    // Runs after the base class has stacked its handles, which would otherwise lie over the
    // letters. Without a display object or a frame sprite there is nothing to order.
    if (const vObject* frame = GetFrameSprite(); text && frame) text->setLayerRelativeTo(true, frame->id);
}

void RTextEditFrame::ApplyBounds(const Rect& bounds, FrameAction action) {
    const Rect rect = GetTextRect(bounds);
    // A narrower frame wraps the text into more lines, so the new rectangle is measured first.
    // With top 100, bottom 140 and a text 55 high, the text would end at 155, and the change is
    // refused with a beep, leaving all as it was. A move keeps the width and needs no measuring.
    if (action != FrameAction::kMove && MeasureText(rect).y > rect.bottom) return mEditor.Beep();
    REditFrame::ApplyBounds(rect, action);
    UpdateGrowthLimit();
}

Point RTextEditFrame::MeasureText(const Rect& rect) const {
    return {rect.left + 1, rect.top + mEditor.MeasureTextHeight(rect)};
}

void RTextEditFrame::DrawMovePreview(const Rect& bounds) {
    if (!IsResizing()) mText.ShowAt(GetTextRect(bounds));
}

void RTextEditFrame::BeginResize() {
    REditFrame::BeginResize();
    SuspendEditing();
}

void RTextEditFrame::EndResize() {
    REditFrame::EndResize();
    ResumeEditing();
}

void RTextEditFrame::StartMove() {
    REditFrame::StartMove();
    SuspendEditing();
}

void RTextEditFrame::EndMove() {
    REditFrame::EndMove();
    ResumeEditing();
}

void RTextEditFrame::SuspendEditing() {
    // The selection is read while the editor is still active, since activating it again replaces
    // the selection.
    const Editor::Selection selection = mEditor.GetSelection();
    mHeldStart = selection.start;
    mHeldEnd = selection.end;
    mText.FollowEditorFrame();
    mEditor.Deactivate();
}

// Activating the editor selects the whole text, which the next key would replace.
void RTextEditFrame::ResumeEditing() {
    if (!mEditable) return;
    mEditor.Activate();
    mEditor.SetSelection(mHeldStart, mHeldEnd);
    TellTextPanel();
}

void RTextEditFrame::DrawOutline(const Rect& bounds) {
    DrawFrameOutline(bounds, true);
    if (mEditable) (void)dcPaintRect({bounds.left, bounds.top, bounds.right, bounds.top + kBarHeight}, kBarColor);
}

void RTextEditFrame::AddHotSpots() {
    if (mEditable) {
        AddHotSpot({.name = "Frame.Text",
                    .rect = mEditor.GetFrameRect(),
                    .hoverCursor = CursorID::kTextBeam,
                    .pressCursor = CursorID::kTextBeam});
    }
    REditFrame::AddHotSpots();
}

}  // namespace Tintora
