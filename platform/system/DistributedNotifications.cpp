/*
 * Queues each posted notification for the main thread, which hands it to the observers whose name
 * and object both match. Observers join and leave one shared list as they are made and destroyed;
 * it has no lock, so both belong on the main thread.
 */
#include "platform/system/DistributedNotifications.h"

#include <algorithm>

#include "platform/events/EventLoop.h"

namespace platform {
namespace {

// Never destroyed, since observers may be static too.
std::vector<NotificationObserver*>& Observers() {
    static auto* const observers = new std::vector<NotificationObserver*>;
    return *observers;
}

}  // namespace

void PostNotification(Notification notification) {
    CallOnMainThread([notification = std::move(notification)] { NotificationObserver::Deliver(notification); });
}

NotificationObserver::NotificationObserver(std::string name, std::string object, Function function)
    : mName(std::move(name)), mObject(std::move(object)), mFunction(std::move(function)) {
    Observers().push_back(this);
}

NotificationObserver::~NotificationObserver() {
    std::erase(Observers(), this);
}

void NotificationObserver::Deliver(const Notification& notification) {
    // Walks a copy, since a function may change the list. An observer destroyed on the way is
    // still in the copy, so the live list is asked before its pointer is used.
    for (NotificationObserver* observer : std::vector(Observers())) {
        if (std::ranges::count(Observers(), observer) == 0) continue;
        if (observer->mName != notification.name || observer->mObject != notification.object) continue;
        // A copy, which outlives an observer that its own function destroys.
        const Function function = observer->mFunction;
        function(notification);
    }
}

}  // namespace platform
