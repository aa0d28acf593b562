// The panel of stickers: things, and flags.
#pragma once

#include "Tintora/Sources/Interface/panels/libraries/RCategoryLibPanel.h"

namespace Tintora {

class RStickersPanel : public RCategoryLibPanel {
public:
    RStickersPanel(CListener* owner, const RLibraryMgr& manager);

private:
    Layout GetLayout() const override;
};

}  // namespace Tintora
