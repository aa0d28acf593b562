/*
 * Stores an item's new state before telling the application, whose help manager then sorts the
 * items again.
 */
#include "Tintora/application/hosts/HelpItem.h"

#include "Tintora/application/AppMessage.h"
#include "Tintora/application/messaging/ApplicationListener.h"

namespace Tintora {

void HelpItem::SetHelpState(int state) {
    mHelpState = state;
    TellApplication({AppMessage::kHelpStateChanged});
}

}  // namespace Tintora
