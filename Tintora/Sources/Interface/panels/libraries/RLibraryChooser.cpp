/*
 * Lets the user step or jump through a list of library names without changing the choice itself.
 * Popup picks and arrow presses both arrive in HandleMessage and end in Choose, which hands a
 * valid position to the owner's callback. The owner then reports back through SetPopupValue or
 * CreateLibraryPopup, and these move mPosition and refresh the plate and arrows.
 */
#include "Tintora/Sources/Interface/panels/libraries/RLibraryChooser.h"

#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Interface/panels/RPanel.h"
#include "Tintora/Sources/Interface/widgets/RHotSpotList.h"
#include "Tintora/Sources/Utility/EndProgram.h"

namespace Tintora {
namespace {

enum class ChooserMessage { kChosen = 14769, kPopUp = 18801, kPrevious = 18802, kNext = 18803 };
enum Button { kPlate, kPreviousArrow, kNextArrow, kButtonCount };

}  // namespace

RLibraryChooser::RLibraryChooser(RHotSpotList& hotSpots, int buttonSetID, std::function<void(int)> choose)
    : mChoose(std::move(choose)), mButtons(LoadButtonsFromGVX(this, hotSpots, buttonSetID, RPanel::kSpriteFlags)) {
    // The other methods index the plate and both arrows without checking, so a set of fewer than
    // three buttons ends the program here.
    if (mButtons.GetCount() < kButtonCount) {
        ShowStandardAlert(StandardAlert::kResourceNotFound);
        EndProgram();
    }
    mPopup.SetMessage(ChooserMessage::kChosen);
    mPopup.SetBounds(mButtons[kPlate].GetRect());
}

void RLibraryChooser::CreateLibraryPopup(std::vector<std::string> names, int position, int separator) {
    mNames = std::move(names);
    mSeparator = separator;
    mPosition = position;
    // The popup is filled before UpdateArrows, which takes the plate's word from the popup's
    // current text.
    mPopup.Init(position, mNames, separator);
    UpdateArrows();
}

void RLibraryChooser::SetPopupValue(int position) {
    mPosition = position;
    mPopup.SetCurrentIndex(position);
    UpdateArrows();
}

void RLibraryChooser::SetPlateHelp(int number) {
    mButtons[kPlate].GetHotSpot()->SetHelpNumbers(number, number);
}

void RLibraryChooser::SetVisible(bool visible) {
    for (const auto& button : mButtons) {
        if (visible)
            button->Enable();
        else
            button->Disable();
    }
    UpdateArrows();
}

void RLibraryChooser::UpdateArrows() {
    if (!mButtons[kPlate].IsEnabled()) return;
    mButtons[kPlate].SetWord(GetCurrentName());
    mButtons[kPreviousArrow].SetDimmed(GetNeighbour(-1) == RPopup::kNoIndex);
    mButtons[kNextArrow].SetDimmed(GetNeighbour(1) == RPopup::kNoIndex);
}

// With five names, the separator at 3 and mPosition 2, a step of 1 passes over 3 and returns 4.
// Another step from 4 reaches 5, past the end, and gives kNoIndex.
int RLibraryChooser::GetNeighbour(int direction) const {
    for (int position = mPosition + direction; position >= 0 && position < std::ssize(mNames); position += direction)
        if (position != mSeparator) return position;
    return RPopup::kNoIndex;
}

// The owner moves the popup on once the library has opened.
void RLibraryChooser::Choose(int position) {
    // Puts the popup back on the library that is open, so a choice that the owner defers or cannot
    // open leaves the plate's name right.
    SetPopupValue(mPosition);
    if (position >= 0 && position < std::ssize(mNames) && position != mSeparator) mChoose(position);
}

void RLibraryChooser::HandleMessage(const zfMessage& message, MessageWord) {
    switch (message.code.As<ChooserMessage>()) {
        case ChooserMessage::kChosen:
            return Choose(message.shortParam);
        case ChooserMessage::kPopUp: {
            zfMessage press = message;
            // The guard gets a copy addressed to the chooser, so an owner can keep it and post it
            // later to open the menu.
            press.target = this;
            if (mPopUpGuard && !mPopUpGuard(press)) return;
            return mPopup.Track();
        }
        case ChooserMessage::kPrevious:
            return Choose(GetNeighbour(-1));
        case ChooserMessage::kNext:
            return Choose(GetNeighbour(1));
    }
}

}  // namespace Tintora
