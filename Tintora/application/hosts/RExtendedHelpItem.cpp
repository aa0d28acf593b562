#include "Tintora/application/hosts/RExtendedHelpItem.h"

#include "Tintora/application/AppMessage.h"
#include "Tintora/application/messaging/ApplicationListener.h"

namespace Tintora {

RExtendedHelpItem::RExtendedHelpItem() {
    if (Help* const help = Help::Find()) help->AddItem(*this);
}

RExtendedHelpItem::~RExtendedHelpItem() {
    if (Help* const help = Help::Find()) help->RemoveItem(*this);
}

void RExtendedHelpItem::SetHelpState(int state) {
    mHelpState = state;
    TellApplication({AppMessage::kHelpStateChanged});
}

bool RExtendedHelpItem::canStartExtendedHelpAtPoint(Point point) const {
    return mHelpId != kNoHelp && GetHelpRect().Contains(point);
}

bool RExtendedHelpItem::startExtendedHelp() {
    Help* const help = Help::Find();
    return help && help->ShowExplanation(*this);
}

void RExtendedHelpItem::stopExtendedHelp() {
    if (Help* const help = Help::Find()) help->HideExplanation(*this);
}

}  // namespace Tintora
