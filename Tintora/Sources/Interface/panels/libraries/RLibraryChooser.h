#pragma once

#include <functional>

#include "Tintora/Sources/Interface/widgets/RButtonSet.h"
#include "Tintora/Sources/Interface/widgets/popups/RTextPopup.h"
#include "Tintora/application/messaging/CListener.h"

namespace Tintora {

// A panel's name plate, which pops up a menu of libraries, between the arrows to the previous and the next one.
class RLibraryChooser : public CListener {
public:
    // The set has the plate and the two arrows, in that order. `choose` gets a position among the names, and the owner
    // answers with CreateLibraryPopup or SetPopupValue.
    RLibraryChooser(RHotSpotList& hotSpots, int buttonSetID, std::function<void(int)> choose);

    // Offers these names, the one at `position` chosen. The name at `separator`, when there is one, only divides the
    // others; every other name is a library's, "-" as well.
    void CreateLibraryPopup(std::vector<std::string> names, int position, int separator = RPopup::kNoIndex);
    void SetPopupValue(int position);
    // Hides it altogether, or brings it back.
    void SetVisible(bool visible);
    // What the plate says it does: each panel names its own kind of library.
    void SetPlateHelp(int number);
    // Asked before the menu opens, with the press addressed to the chooser. An owner that must settle something first
    // answers false and sends the press again once it is settled.
    void SetPopUpGuard(std::function<bool(const zfMessage&)> guard) { mPopUpGuard = std::move(guard); }
    const std::vector<std::string>& GetNames() const { return mNames; }
    std::string GetCurrentName() const { return mPopup.GetCurrentText(); }

    void HandleMessage(const zfMessage& message, MessageWord extra) override;

private:
    // The next position that way, over the separator; RPopup::kNoIndex at the end.
    int GetNeighbour(int direction) const;
    void Choose(int position);
    // The plate shows the chosen name; an arrow with nothing beyond it is dimmed.
    void UpdateArrows();

    std::function<void(int)> mChoose;
    std::function<bool(const zfMessage&)> mPopUpGuard;
    RButtonSet mButtons;
    RTextPopup mPopup{this};
    std::vector<std::string> mNames;
    int mSeparator = RPopup::kNoIndex;
    int mPosition = 0;
};

}  // namespace Tintora
