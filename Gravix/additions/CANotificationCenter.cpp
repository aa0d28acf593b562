/*
 * Keeps a list of observations and calls the matching ones in the order they were added. The guard
 * stays held during callbacks, so posts from other threads wait, while a callback may itself add,
 * remove or post.
 */
#include "Gravix/additions/CANotificationCenter.h"

#include <algorithm>

#include "platform/base/Immortal.h"

CANotificationCenter& CANotificationCenter::GetDefaultCenter() {
    return platform::Immortal<CANotificationCenter>();
}

void CANotificationCenter::AddObserver(const void* observer, Callback callback, std::string_view name,
                                       const void* object) {
    const CAGuard::Locker locker(mGuard);
    mObservations.push_back(std::make_shared<Observation>(observer, std::move(callback), std::string(name), object));
}

void CANotificationCenter::RemoveObserver(const void* observer, std::string_view name, const void* object) {
    const CAGuard::Locker locker(mGuard);
    std::erase_if(mObservations, [&](const auto& entry) {
        // An empty name or null object matches every entry, but a given name does not remove an
        // entry registered for every name.
        return entry->observer == observer && (name.empty() || entry->name == name) &&
               (!object || entry->object == object);
    });
}

void CANotificationCenter::PostNotification(const CANotification& notification) {
    const CAGuard::Locker locker(mGuard);
    // The copy keeps the loop valid and each callback alive while callbacks change the list.
    // Observers added meanwhile are first called by a later post.
    const auto observations = mObservations;
    for (const auto& entry : observations) {
        const bool wanted = (entry->name.empty() || entry->name == notification.name) &&
                            (!entry->object || entry->object == notification.object);
        if (wanted && std::ranges::count(mObservations, entry) != 0) entry->callback(notification);
    }
}
