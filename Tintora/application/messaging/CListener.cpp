/*
 * Keeps the listener's list of its broadcasters, which they update through Attach and Detach.
 */
#include "Tintora/application/messaging/CListener.h"

#include "Tintora/application/messaging/CBroadcaster.h"
#include "Tintora/application/messaging/zfMessageQueue.h"

namespace Tintora {

// RemoveListener calls back into DetachBroadcaster, which takes the broadcaster out of
// mBroadcasters; that is what ends the loop.
CListener::~CListener() {
    GetMessageQueue().RemoveFor(this, nullptr);
    while (!mBroadcasters.empty()) mBroadcasters.back()->RemoveListener(this);
}

void CListener::PassMessage(const zfMessage& message, CListener* next) {
    if (next) next->Receive(message);
}

void CListener::AttachBroadcaster(CBroadcaster* broadcaster) {
    mBroadcasters.push_back(broadcaster);
}

void CListener::DetachBroadcaster(CBroadcaster* broadcaster) {
    std::erase(mBroadcasters, broadcaster);
}

}  // namespace Tintora
