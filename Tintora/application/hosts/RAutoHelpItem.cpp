/*
 * Ties an item's lifetime to its registration with Help and forwards hint requests there; while
 * Help::Find() gives null, nothing is registered or hidden, and a start answers false.
 */
#include "Tintora/application/hosts/RAutoHelpItem.h"

namespace Tintora {

RAutoHelpItem::RAutoHelpItem() {
    if (Help* const help = Help::Find()) help->AddItem(*this);
}

RAutoHelpItem::~RAutoHelpItem() {
    if (Help* const help = Help::Find()) help->RemoveItem(*this);
}

bool RAutoHelpItem::canStartAutoHelpAtPoint(Point point) const {
    return HasHelpAt(point);
}

bool RAutoHelpItem::startAutoHelp() {
    Help* const help = Help::Find();
    return help && help->ShowHint(*this);
}

void RAutoHelpItem::stopAutoHelp() {
    if (Help* const help = Help::Find()) help->HideHint(*this);
}

}  // namespace Tintora
