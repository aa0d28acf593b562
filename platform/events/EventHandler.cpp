/*
 * Keeps a process-wide list of live handlers, which the constructors join and the destructor
 * leaves, and routes events through it. Send gathers the matching handlers first and only then
 * calls their functions, because a function may change the list while it runs.
 */
#include "platform/events/EventHandler.h"

#include <algorithm>
#include <vector>

#include "platform/base/Immortal.h"

namespace platform {
namespace {

// The newest first.
struct HandlerList : std::vector<EventHandler*> {};

}  // namespace

EventHandler::EventHandler(EventMask kinds, Function function) : mKinds(kinds), mFunction(std::move(function)) {
    auto& handlers = Immortal<HandlerList>();
    handlers.insert(handlers.begin(), this);
}

EventHandler::EventHandler(const Window& window, EventMask kinds, Function function)
    : EventHandler(kinds, std::move(function)) {
    mWindow = &window;
}

EventHandler::EventHandler(MenuTarget menu, EventMask kinds, Function function)
    : EventHandler(kinds, std::move(function)) {
    // An id of 0 leaves the handler bound to nothing, so it then counts as one of the
    // application's.
    mMenuId = menu.menuId;
}

EventHandler::~EventHandler() {
    std::erase(Immortal<HandlerList>(), this);
}

bool EventHandler::IsForTargetOf(const Event& event) const {
    return mWindow ? mWindow == event.window : mMenuId != 0 && mMenuId == event.menuId;
}

Status EventHandler::Send(const Event& event) {
    const auto& handlers = Immortal<HandlerList>();
    std::vector<EventHandler*> route;
    for (EventHandler* handler : handlers)
        if (handler->mKinds.Has(event.kind) && handler->IsForTargetOf(event)) route.push_back(handler);
    for (EventHandler* handler : handlers)
        if (handler->mKinds.Has(event.kind) && handler->IsForApplication()) route.push_back(handler);

    for (EventHandler* handler : route) {
        // The route holds bare pointers, and an earlier function may have destroyed a later
        // handler, so the live list is asked before the pointer is followed.
        if (std::ranges::count(handlers, handler) == 0) continue;
        // A copy, because the function may destroy its handler.
        const Function function = handler->mFunction;
        if (const Status status = function(event); status != kEventNotHandled) return status;
    }
    return kEventNotHandled;
}

}  // namespace platform
