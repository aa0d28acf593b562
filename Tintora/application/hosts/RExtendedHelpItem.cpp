/*
 * Registers an item with Help from construction to destruction and forwards requests for its
 * explanation; while Help::Find() gives null, those steps are skipped and a start answers false.
 */
#include "Tintora/application/hosts/RExtendedHelpItem.h"

namespace Tintora {

RExtendedHelpItem::RExtendedHelpItem() {
    if (Help* const help = Help::Find()) help->AddItem(*this);
}

RExtendedHelpItem::~RExtendedHelpItem() {
    if (Help* const help = Help::Find()) help->RemoveItem(*this);
}

bool RExtendedHelpItem::canStartExtendedHelpAtPoint(Point point) const {
    return HasHelpAt(point);
}

bool RExtendedHelpItem::startExtendedHelp() {
    Help* const help = Help::Find();
    return help && help->ShowExplanation(*this);
}

void RExtendedHelpItem::stopExtendedHelp() {
    if (Help* const help = Help::Find()) help->HideExplanation(*this);
}

}  // namespace Tintora
