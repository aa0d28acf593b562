#pragma once

#include <vector>

#include "Tintora/application/messaging/zfMessage.h"

namespace Tintora {

class CBroadcaster;

// Receives messages. When it goes it leaves its broadcasters, and the messages still queued for it are dropped.
class CListener {
public:
    CListener() = default;
    CListener(const CListener&) = delete;
    CListener& operator=(const CListener&) = delete;
    virtual ~CListener();

    virtual void HandleMessage(const zfMessage& message, MessageWord extra) = 0;
    // Hands a message that this listener does not handle to `next`, if there is one.
    virtual void PassMessage(const zfMessage& message, CListener* next);

    // Handles a message at once: `easel.Receive({EaselMessage::kPrint})`.
    void Receive(const zfMessage& message) { HandleMessage(message, {}); }

    // A listener that is not listening is skipped by broadcasts; messages addressed to it still arrive.
    void SetListening(bool listening) { mListening = listening; }
    bool IsListening() const { return mListening; }

private:
    friend class CBroadcaster;
    void AttachBroadcaster(CBroadcaster* broadcaster);
    void DetachBroadcaster(CBroadcaster* broadcaster);

    std::vector<CBroadcaster*> mBroadcasters;
    bool mListening = true;
};

}  // namespace Tintora
