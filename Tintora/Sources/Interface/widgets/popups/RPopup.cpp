/*
 * Announces a choice once: SendChoice clears the pending index as it tests it, so a repeated call
 * sends nothing.
 */
#include "Tintora/Sources/Interface/widgets/popups/RPopup.h"

#include <utility>

namespace Tintora {

RPopup::RPopup(CListener* listener) {
    if (listener) AddListener(listener);
}

void RPopup::SendChoice() {
    if (std::exchange(mPending, kNoIndex) != kNoIndex) BroadcastChoice();
}

void RPopup::BroadcastChoice() {
    Broadcast({.code = mMessage, .param = mCurrent, .shortParam = mCurrent, .sender = this});
}

}  // namespace Tintora
