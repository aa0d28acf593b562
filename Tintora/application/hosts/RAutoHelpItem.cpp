#include "Tintora/application/hosts/RAutoHelpItem.h"

#include "Tintora/application/AppMessage.h"
#include "Tintora/application/messaging/ApplicationListener.h"

namespace Tintora {

RAutoHelpItem::RAutoHelpItem() {
    if (Help* const help = Help::Find()) help->AddItem(*this);
}

RAutoHelpItem::~RAutoHelpItem() {
    if (Help* const help = Help::Find()) help->RemoveItem(*this);
}

void RAutoHelpItem::SetHelpState(int state) {
    mHelpState = state;
    TellApplication({AppMessage::kHelpStateChanged});
}

bool RAutoHelpItem::canStartAutoHelpAtPoint(Point point) const {
    return mHelpId != kNoHelp && GetHelpRect().Contains(point);
}

bool RAutoHelpItem::startAutoHelp() {
    Help* const help = Help::Find();
    return help && help->ShowHint(*this);
}

void RAutoHelpItem::stopAutoHelp() {
    if (Help* const help = Help::Find()) help->HideHint(*this);
}

}  // namespace Tintora
