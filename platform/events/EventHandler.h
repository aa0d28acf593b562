#pragma once

#include <functional>

#include "platform/events/Event.h"

namespace platform {

struct MenuTarget {
    int menuId = 0;
};

// Sees events before the loop does, for as long as it lives. An event goes to the handlers of its window or menu, then
// to the application's, the newest first, until one answers something other than kEventNotHandled. A function may
// throw, wait for events itself, and destroy any handler.
class EventHandler {
public:
    using Function = std::function<Status(const Event&)>;

    EventHandler(EventMask kinds, Function function);
    EventHandler(const Window& window, EventMask kinds, Function function);
    // Holds for every menu that has this id, now or later.
    EventHandler(MenuTarget menu, EventMask kinds, Function function);
    EventHandler(const EventHandler&) = delete;
    EventHandler& operator=(const EventHandler&) = delete;
    ~EventHandler();

    // Offers the event to the handlers at once.
    [[nodiscard]] static Status Send(const Event& event);

private:
    bool IsForApplication() const { return !mWindow && mMenuId == 0; }
    bool IsForTargetOf(const Event& event) const;

    const Window* mWindow = nullptr;
    int mMenuId = 0;
    EventMask mKinds;
    Function mFunction;
};

}  // namespace platform
