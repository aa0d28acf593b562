#pragma once

#include <list>
#include <optional>

#include "Tintora/application/messaging/zfMessage.h"

namespace Tintora {

// The messages that wait for delivery, oldest first. Records are recycled, so posting allocates nothing once the
// queue has reached its working size.
class zfMessageQueue {
public:
    explicit zfMessageQueue(int count) : mFree(count) {}

    void Post(const zfMessage& message);
    // A copy, which stays as it is whatever its handler posts.
    std::optional<zfMessage> PopNext();
    // Drops what is addressed to `receiver` or comes from `sender`. Null matches nothing.
    void RemoveFor(const CListener* receiver, const RSender* sender);
    bool IsEmpty() const { return mQueue.empty(); }

private:
    std::list<zfMessage> mQueue;
    std::list<zfMessage> mFree;
};

zfMessageQueue& GetMessageQueue();

// Delivers every queued message, those posted meanwhile included. With none to deliver it tops up the random pool.
void PumpMessages();

}  // namespace Tintora
