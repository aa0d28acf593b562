/*
 * Keeps the link between broadcaster and listener on both sides, and calls the listeners in the
 * order of their entries. During a broadcast a removal only marks its entry, so the indices of the
 * running loops stay valid.
 */
#include "Tintora/application/messaging/CBroadcaster.h"

#include <algorithm>

#include "Tintora/application/messaging/CListener.h"

namespace Tintora {

CBroadcaster::~CBroadcaster() {
    if (const std::shared_ptr<bool> gone = mGone.lock()) *gone = true;
    for (const Entry& entry : mListeners)
        if (!entry.removed) entry.listener->DetachBroadcaster(this);
}

void CBroadcaster::AddListener(CListener* listener) {
    if (!listener) return;
    // A listener has one entry at most. One that was removed during this broadcast gets its old
    // place back, and must be attached again because RemoveListener detached it.
    const auto entry = std::ranges::find(mListeners, listener, &Entry::listener);
    if (entry == mListeners.end())
        mListeners.push_back({listener});
    else if (!std::exchange(entry->removed, false))
        return;
    listener->AttachBroadcaster(this);
}

void CBroadcaster::RemoveListener(CListener* listener) {
    const auto entry = std::ranges::find(mListeners, listener, &Entry::listener);
    if (entry == mListeners.end() || entry->removed) return;
    entry->removed = true;
    listener->DetachBroadcaster(this);
    ApplyRemovals();
}

int CBroadcaster::FindListener(const CListener* listener) const {
    const auto entry = std::ranges::find(mListeners, listener, &Entry::listener);
    return entry == mListeners.end() || entry->removed ? -1 : static_cast<int>(entry - mListeners.begin());
}

void CBroadcaster::Broadcast(const zfMessage& message, MessageWord extra) {
    if (!mEnabled || mListeners.empty()) return;
    std::shared_ptr<bool> gone = mGone.lock();
    if (!gone) mGone = gone = std::make_shared<bool>(false);
    // Once the flag is set the members are gone and must not be touched. Otherwise mGone expires
    // only when the outermost call drops its reference, so a nested broadcast erases nothing.
    const ScopeExit endPass([&] {
        if (*gone) return;
        gone.reset();
        ApplyRemovals();
    });
    // By index, since handlers may make the list grow.
    for (std::size_t i = 0; !*gone && i < mListeners.size(); ++i) {
        const Entry entry = mListeners[i];
        if (!entry.removed && entry.listener->IsListening()) entry.listener->HandleMessage(message, extra);
    }
}

void CBroadcaster::ApplyRemovals() {
    if (mGone.expired()) std::erase_if(mListeners, [](const Entry& entry) { return entry.removed; });
}

}  // namespace Tintora
