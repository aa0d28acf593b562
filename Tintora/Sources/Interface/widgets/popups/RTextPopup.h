#pragma once

#include <string>
#include <vector>

#include "Tintora/Sources/Interface/widgets/popups/RPopup.h"

namespace Tintora {

// A pop-up menu of texts.
class RTextPopup : public RPopup {
public:
    using RPopup::RPopup;

    // Each item reads as it stands; only the one at `separator`, when there is one, is a line between the others.
    void Init(int currentIndex, std::vector<std::string> items, int separator = kNoIndex);
    int GetItemCount() const { return static_cast<int>(mItems.size()); }
    // Empty when there is no current item.
    std::string GetCurrentText() const;

    void Track() override;

protected:
    // The number of the chosen item, from 1, or 0.
    int PopUpAt(Point globalPoint) const;

private:
    std::vector<std::string> mItems;
    int mSeparator = kNoIndex;
};

}  // namespace Tintora
