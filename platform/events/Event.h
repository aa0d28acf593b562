#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/base/FourCC.h"
#include "platform/base/Geometry.h"
#include "platform/base/Status.h"
#include "platform/events/Keys.h"

namespace platform {

class Window;

// What a handler answers to let an event travel on. Any other status ends its way.
inline constexpr Status kEventNotHandled = -9874;

enum class EventKind {
    kNull,
    kMouseDown,
    kMouseUp,
    kMouseMoved,
    kMouseDragged,
    kMouseWheel,
    kMouseEntered,
    kMouseExited,
    kKeyDown,
    kAutoKey,
    kKeyUp,
    kModifiersChanged,
    kTextInput,  // Sent to handlers for each key press that none of them took, with the same fields.
    kUpdate,
    kActivate,
    kDeactivate,
    kBoundsChanged,
    kAppActivated,
    kAppDeactivated,
    kCommand,        // A menu item that carries a command was chosen.
    kCommandStatus,  // Such an item is about to be shown or matched against a key: the time to enable it.
    kMenuBeginTracking,
    kMenuEndTracking,
    kOpenApplication,
    kOpenDocuments,
    kPrintDocuments,
    kQuit,
    kDisplayChanged,
};

class EventMask {
public:
    constexpr EventMask(std::initializer_list<EventKind> kinds) {
        for (const EventKind kind : kinds) mBits |= 1u << static_cast<int>(kind);
    }
    static constexpr EventMask All() { return EventMask(~0u); }
    constexpr bool Has(EventKind kind) const { return mBits >> static_cast<int>(kind) & 1; }

private:
    explicit constexpr EventMask(std::uint32_t bits) : mBits(bits) {}

    std::uint32_t mBits = 0;
};

enum class WindowPart { kNone = -1, kDesktop, kMenuBar, kContent = 3, kDrag, kGrow, kGoAway, kZoomIn, kZoomOut };
enum class MouseButton { kPrimary = 1, kSecondary };
enum class WheelAxis { kHorizontal, kVertical };

// One thing that the user or the desktop did. Points are global: 0, 0 is the top left corner of the main screen.
struct Event {
    EventKind kind = EventKind::kNull;
    std::uint32_t when = 0;  // In ticks.
    Point where;
    Modifiers modifiers = 0;  // A right click counts as a click with kControlKey.
    Window* window = nullptr;

    WindowPart part = WindowPart::kContent;
    MouseButton button = MouseButton::kPrimary;
    int wheelDelta = 0;  // In notches; positive is up or left.
    WheelAxis wheelAxis = WheelAxis::kVertical;

    Key key = Key::kNone;
    std::uint8_t character = 0;  // The first of `text` in Mac Roman; zero when that cannot hold it.
    std::u16string text;         // Dead keys and input methods already applied.

    FourCC command = 0;
    int menuId = 0;
    int menuItem = 0;  // From 1.

    std::vector<std::string> documents;  // Absolute paths.
};

}  // namespace platform
