// The panel of stickers: things, and flags.
#pragma once

#include "Tintora/Sources/Interface/panels/libraries/RCategoryLibPanel.h"

namespace Tintora {

class RStickersPanel : public RCategoryLibPanel {
public:
    RStickersPanel(CListener* owner, RLibraryMgr& manager);

private:
    void LoadChooserButtons() override;
    int GetListHelpNumber() const override { return 34; }
    int GetNameHelpNumber() const override { return 35; }
};

}  // namespace Tintora
