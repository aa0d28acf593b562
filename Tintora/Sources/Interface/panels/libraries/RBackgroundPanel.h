// The panel of backgrounds: scenes in colour, outlines to colour in, and countries. It also keeps the child's own.
#pragma once

#include "Tintora/Sources/Interface/panels/libraries/RCategoryLibPanel.h"

namespace Tintora {

class RBackgroundPanel : public RCategoryLibPanel {
public:
    RBackgroundPanel(CListener* owner, RLibraryMgr& manager);

    void UpdateButtonStates() override;
    void HandleMessage(const zfMessage& message, MessageWord extra) override;

private:
    // Only the child's own pictures, and only when the child says so.
    void DeleteSelectedPicture();
    int GetListLayoutId() const override;
    void LoadChooserButtons() override;
    int GetListHelpNumber() const override { return 27; }
    int GetNameHelpNumber() const override { return 28; }
};

}  // namespace Tintora
