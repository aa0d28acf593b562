/*
 * Gives the panels their common base: hot spots, a frame maker, an optional content archive and
 * helpers for sets of buttons. Load creates the first two, and until then both are null, which is
 * why the other methods test them before use.
 */
#include "Tintora/Sources/Interface/panels/RPanel.h"

#include <utility>

#include "Tintora/Sources/Interface/widgets/RHotSpotList.h"
#include "Tintora/Sources/vDriver/vdObjects.h"
#include "Tintora/application/locator/ContentArchives.h"
#include "Tintora/easel/frames/REditFrame.h"
#include "Tintora/easel/frames/RFrameMaker.h"

namespace Tintora {

RPanel::RPanel(CListener* owner, FourCC senderKind, std::string archiveName)
    : RSender(senderKind), mOwner(owner), mArchiveName(std::move(archiveName)) {}

RPanel::~RPanel() {
    vdRemoveObjectRef(&mDisplayObjectID);
}

Status RPanel::Load() {
    // The frame maker is given a reference to the hot spots, so they are created first.
    mHotSpots = std::make_unique<RHotSpotList>(this);
    mFrameMaker = std::make_unique<RFrameMaker>(*mHotSpots);
    mFrameMaker->RegisterInput();
    if (!mArchiveName.empty()) mArchive = std::make_unique<ContentArchive>(mArchiveName);
    return kNoError;
}

void RPanel::RebuildFrames() {
    if (mFrameMaker) mFrameMaker->RebuildFrames();
}

bool RPanel::DropFrames() {
    return mFrameMaker && mFrameMaker->DropFrames();
}

void RPanel::SetActive(bool active) {
    // The flag is kept even before Load, when there is nothing to track yet.
    mActive = active;
    if (!mHotSpots) return;
    if (active) {
        mHotSpots->StartTracking();
    } else {
        mHotSpots->ResetHilite();
        mHotSpots->StopTracking();
    }
}

int RPanel::FindButtonIndex(int bitmapID) const {
    return mButtons.FindIndex(bitmapID);
}

Status RPanel::LoadButtons(int resourceID, RButtonSet& buttons) {
    if (!mHotSpots) return kNoButtons;
    // Loads into a local set, so that a failure leaves the caller's buttons as they were.
    RButtonSet loaded = LoadButtonsFromGVX(this, *mHotSpots, resourceID, kSpriteFlags);
    if (loaded.IsEmpty()) return kNoButtons;
    buttons = std::move(loaded);
    return kNoError;
}

void RPanel::SetButtonHelp(const RButtonSet& buttons, int helpNumber) {
    // The qualified name picks RExtendedHelpItem's own SetHelpId, whatever RHotSpotItem declares.
    // Buttons without a hot spot are passed over.
    for (const auto& button : buttons)
        if (RHotSpotItem* hotSpot = button->GetHotSpot()) hotSpot->RExtendedHelpItem::SetHelpId(helpNumber);
}

void RPanel::SelectButton(const RButtonSet& buttons, int index) {
    // An index out of range is ignored, so an empty set needs no test by the caller.
    if (index >= 0 && index < buttons.GetCount()) buttons[index].HandleHotSpotMessage(ButtonMessage::kLock);
}

bool RPanel::IsOperationInProgress() const {
    const REditFrame* const frame = mFrameMaker ? mFrameMaker->GetEditFrame() : nullptr;
    return frame && (frame->IsPressed() || frame->IsPlaying());
}

}  // namespace Tintora
