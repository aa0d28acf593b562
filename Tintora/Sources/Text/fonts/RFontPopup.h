#pragma once

#include "Tintora/Sources/Interface/widgets/popups/RTextPopup.h"

namespace Tintora {

// The pop-up that shows the shared font menu. Its indices are those of FontMenuLoader::WaitForFonts, whose names are
// the items to give to Init.
class RFontPopup : public RTextPopup {
public:
    using RTextPopup::RTextPopup;

    void Track() override;
    // Broadcasts whether or not a choice is pending.
    void SendChoice() override;
};

}  // namespace Tintora
