/*
 * Hands all callers one shared guard; the local struct supplies its name.
 */
#include "Gravix/audio/foundation/AUGetGlobalQTGuard.h"

#include "platform/base/Immortal.h"

CAGuard& AUGetGlobalQTGuard() {
    struct Guard : CAGuard {
        Guard() : CAGuard("AUGetGlobalQTGuard") {}
    };
    return platform::Immortal<Guard>();
}
