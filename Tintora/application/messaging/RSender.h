#pragma once

#include "Tintora/application/messaging/CBroadcaster.h"

namespace Tintora {

// A broadcaster that can also queue its messages, to be delivered once the current operation is over. Those still
// queued when it goes are dropped.
class RSender : public CBroadcaster {
public:
    explicit RSender(FourCC kind = 0) : CBroadcaster(kind) {}
    ~RSender() override;

    // For one listener.
    void SendTo(CListener* target, MessageCode code, MessageWord param = {}, int shortParam = 0);
    void SendToWithData(CListener* target, MessageCode code, MessageWord param, int shortParam, MessageWord data);
    // For all of this sender's listeners.
    void Post(MessageCode code, MessageWord param = {}, int shortParam = 0);
    void PostWithData(MessageCode code, MessageWord param, int shortParam, MessageWord data);
    // For whoever the record names.
    void PostMessage(zfMessage message);
};

}  // namespace Tintora
