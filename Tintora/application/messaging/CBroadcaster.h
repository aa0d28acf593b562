#pragma once

#include <memory>
#include <vector>

#include "Tintora/application/messaging/zfMessage.h"

namespace Tintora {

// Hands a message to each of its listeners, which it does not own. A handler may add and remove listeners, broadcast
// again, or delete itself or the broadcaster.
class CBroadcaster {
public:
    explicit CBroadcaster(FourCC kind = 0) : mKind(kind) {}
    CBroadcaster(const CBroadcaster&) = delete;
    CBroadcaster& operator=(const CBroadcaster&) = delete;
    virtual ~CBroadcaster();

    // A listener added during a broadcast gets that message too, after the others.
    void AddListener(CListener* listener);
    void RemoveListener(CListener* listener);
    // The listener's position, or -1.
    int FindListener(const CListener* listener) const;
    void Broadcast(const zfMessage& message, MessageWord extra = {});

    void SetBroadcasting(bool enabled) { mEnabled = enabled; }
    FourCC GetBroadcasterKind() const { return mKind; }

private:
    // A listener removed during a broadcast keeps its place until the outermost broadcast ends.
    struct Entry {
        CListener* listener = nullptr;
        bool removed = false;
    };
    void ApplyRemovals();

    std::vector<Entry> mListeners;
    // Expired outside a broadcast. It outlives the broadcaster, to tell the running broadcasts that it has gone.
    std::weak_ptr<bool> mGone;
    FourCC mKind = 0;
    bool mEnabled = true;
};

}  // namespace Tintora
