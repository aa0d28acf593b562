/*
 * Routes the bounds, moves, resizes and flips of one vector graphic to RFlash, which finds the
 * object by its record. When there is no RFlash, or it does not have the object on screen, placing
 * the object falls back to RMediaEditFrame. A click goes through the base class first, so only the
 * two flip buttons are handled here.
 */
#include "Tintora/easel/frames/RFlashEditFrame.h"

#include "Tintora/document/objects/RFlash.h"
#include "Tintora/document/objects/RVectorGraphicPageObject.h"

namespace Tintora {

RFlashEditFrame::RFlashEditFrame(RVectorGraphicPageObject& object, RHotSpotList& hotSpots)
    : RMediaEditFrame(object, hotSpots), mFlash(object) {}

Rect RFlashEditFrame::GetBounds() const {
    const RFlash* flash = RFlash::GetInstance(false);
    const Rect shown = flash ? flash->GetMovieRect(mFlash.GetRecord()) : Rect{};
    // An empty movie rectangle counts the same as having no RFlash.
    return shown.IsEmpty() ? RMediaEditFrame::GetBounds() : shown;
}

// A move only places it; a new size is also kept in its play settings.
void RFlashEditFrame::ApplyBounds(const Rect& bounds, FrameAction action) {
    RFlash* flash = RFlash::GetInstance(false);
    if (!flash || !flash->HasScreenObject(mFlash.GetRecord())) return RMediaEditFrame::ApplyBounds(bounds, action);
    if (action == FrameAction::kMove)
        flash->MoveObject(mFlash.GetRecord(), bounds);
    else
        flash->SetObjectRect(mFlash.GetRecord(), bounds);
}

void RFlashEditFrame::DrawMovePreview(const Rect& bounds) {
    mFlash.ShowAt(bounds);
}

FrameButtonRows RFlashEditFrame::GetButtons() const {
    const std::vector flips{FrameButton::kFlipSideways, FrameButton::kFlipOver};
    // The flips alone take the first row here; for a playable object the base class's lower row
    // goes first and the flips follow.
    if (!mFlash.IsPlayable()) return {flips};
    return {RMediaEditFrame::GetButtons().lower, flips};
}

void RFlashEditFrame::ClickButton(FrameButton button) {
    RMediaEditFrame::ClickButton(button);
    if (button == FrameButton::kFlipSideways)
        RFlash::GetInstance(true)->Flip(mFlash.GetRecord(), PlaySettings::kFlipHorizontal);
    if (button == FrameButton::kFlipOver)
        RFlash::GetInstance(true)->Flip(mFlash.GetRecord(), PlaySettings::kFlipVertical);
}

}  // namespace Tintora
