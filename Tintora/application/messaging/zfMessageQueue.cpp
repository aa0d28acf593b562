/*
 * Moves records between a waiting list and a free list, and delivers the waiting ones in the order
 * of posting. A record with a target goes to that listener alone; one with only a sender is
 * broadcast by it.
 */
#include "Tintora/application/messaging/zfMessageQueue.h"

#include "Gravix/Sources/OS/sysServices.h"
#include "Tintora/Sources/Utility/RandomFloatPool.h"
#include "Tintora/application/messaging/CListener.h"
#include "Tintora/application/messaging/RSender.h"

namespace Tintora {

void zfMessageQueue::Post(const zfMessage& message) {
    if (mFree.empty()) mFree.emplace_back();
    // Relinks the node without copying it, so the old contents are still there until the next line
    // overwrites them.
    mQueue.splice(mQueue.end(), mFree, mFree.begin());
    mQueue.back() = message;
}

std::optional<zfMessage> zfMessageQueue::PopNext() {
    if (mQueue.empty()) return std::nullopt;
    // The record is now the last free one, and is copied out before a handler can post into it.
    mFree.splice(mFree.end(), mQueue, mQueue.begin());
    return mFree.back();
}

void zfMessageQueue::RemoveFor(const CListener* receiver, const RSender* sender) {
    for (auto next = mQueue.begin(); next != mQueue.end();) {
        // Steps on before the splice, which would carry the iterator over into mFree.
        const auto record = next++;
        if ((receiver && record->target == receiver) || (sender && record->sender == sender))
            mFree.splice(mFree.end(), mQueue, record);
    }
}

zfMessageQueue& GetMessageQueue() {
    constexpr int kInitialRecords = 32;
    // Never destroyed: listeners with static storage still consult it while the program ends.
    static zfMessageQueue& queue = *new zfMessageQueue(kInitialRecords);
    return queue;
}

void PumpMessages() {
    zfMessageQueue& queue = GetMessageQueue();
    if (queue.IsEmpty()) GetRandomFloatPool().TopUp();
    while (const std::optional<zfMessage> message = queue.PopNext()) {
        sysIdleKeepPace();
        if (message->target)
            message->target->Receive(*message);
        else if (message->sender)
            message->sender->Broadcast(*message);
    }
}

}  // namespace Tintora
