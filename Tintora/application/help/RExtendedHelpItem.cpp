#include "Tintora/application/help/RExtendedHelpItem.h"

#include "Tintora/application/AppMessage.h"
#include "Tintora/application/RApplication.h"

namespace Tintora {

void RExtendedHelpItem::SetHelpState(int state) {
    mHelpState = state;
    App().Receive({AppMessage::kHelpStateChanged});
}

bool RExtendedHelpItem::canStartExtendedHelpAtPoint(Point point) const {
    return mHelpId != kNoHelp && GetHelpRect().Contains(point);
}

}  // namespace Tintora
