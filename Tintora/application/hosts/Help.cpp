/*
 * Finds the one Help through ServiceHolder, and reports help mode as off when there is none.
 */
#include "Tintora/application/hosts/Help.h"

#include "Tintora/Sources/Utility/ServiceHolder.h"

namespace Tintora {

Help* Help::Find() {
    return ServiceHolder<Help>::Find();
}

bool IsExtendedHelpActive() {
    const Help* const help = Help::Find();
    return help && help->IsExtendedHelpActive();
}

}  // namespace Tintora
