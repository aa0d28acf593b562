#include "Tintora/application/help/RAutoHelpItem.h"

#include "Tintora/application/AppMessage.h"
#include "Tintora/application/RApplication.h"

namespace Tintora {

void RAutoHelpItem::SetHelpState(int state) {
    mHelpState = state;
    App().Receive({AppMessage::kHelpStateChanged});
}

bool RAutoHelpItem::canStartAutoHelpAtPoint(Point point) const {
    return mHelpId != kNoHelp && GetHelpRect().Contains(point);
}

}  // namespace Tintora
