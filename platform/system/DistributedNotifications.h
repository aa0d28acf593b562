#pragma once

// News between the program, its frameworks and its plug-ins. It never leaves the process, and is delivered on the main
// thread the next time the program waits.

#include <functional>
#include <string>

#include "platform/base/Value.h"

namespace platform {

struct Notification {
    std::string name;
    std::string object;
    Value userInfo;
};

// Any thread may post.
void PostNotification(Notification notification);

// Hears the notifications of one name and object for as long as it lives. Its function may destroy any observer.
class NotificationObserver {
public:
    using Function = std::function<void(const Notification&)>;

    NotificationObserver(std::string name, std::string object, Function function);
    NotificationObserver(const NotificationObserver&) = delete;
    NotificationObserver& operator=(const NotificationObserver&) = delete;
    ~NotificationObserver();

private:
    friend void PostNotification(Notification);
    static void Deliver(const Notification& notification);

    std::string mName;
    std::string mObject;
    Function mFunction;
};

}  // namespace platform
