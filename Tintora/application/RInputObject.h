#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "Gravix/BasicTypes.h"

struct zfxKeyStroke;

namespace Tintora {

struct MousePress {
    Point where{};
    bool contextual = false;  // The right button, or a Control-click.
    unsigned modifiers = 0;   // The flags of zfxKeyStroke.
    int clickCount = 1;
};

// An event that an object nearer the front of the input list has taken.
struct InputEvent {
    enum class Kind { kMouseDown, kMouseUp, kMouseMoved, kKeyDown, kKeyUp, kTextInput, kWheel };
    Kind kind = Kind::kMouseDown;
    Point where{};
};

// The base of everything that takes the user's input. The main window offers each event to the registered objects
// from the front of one list until a handler answers true. Points are in layout coordinates.
class RInputObject {
public:
    enum EventMask : unsigned {
        kNoEvents = 0,
        kMouseButtonEvents = 0x01,
        kMouseMovedEvents = 0x02,
        kKeyEvents = 0x04,
        kIdleEvents = 0x08,
        kActivationEvents = 0x10,
        kWheelEvents = 0x20,
        kAllEvents = ~0U,
    };

    RInputObject() = default;
    RInputObject(const RInputObject&) = delete;
    RInputObject& operator=(const RInputObject&) = delete;
    virtual ~RInputObject();

    // Sets the mask, and puts the object at the front of the list unless it is in it already.
    void Register(unsigned eventMask);
    void Unregister();
    // Moves a registered object to the front or the back.
    void Reinsert(bool atFront);
    bool IsRegistered() const;
    unsigned GetEventMask() const { return mEventMask; }
    void SetEventMask(unsigned eventMask) { mEventMask = eventMask; }

    virtual void Idle(std::uint32_t /*now*/) {}
    virtual void Activate(bool /*active*/) {}
    // Tells the objects behind the one that took an event.
    virtual void NoteHandledEvent(const InputEvent&) {}
    // A key that types a character is offered to TextInput first, and to KeyDown when nobody takes it there.
    virtual bool KeyDown(const zfxKeyStroke&) { return false; }
    // Never empty. Editing keys come as control characters: 8, 9, 13, 27, 127, 1 (home), 4 (end), 28 to 31 (arrows).
    virtual bool TextInput(std::u16string_view) { return false; }
    virtual bool KeyUp(const zfxKeyStroke&) { return false; }
    virtual bool MouseDown(const MousePress&) { return false; }
    virtual bool MouseUp(Point) { return false; }
    virtual bool MouseMoved(Point) { return false; }
    virtual bool Wheel(int /*delta*/, Point) { return false; }

    // Visits, front to back, the registered objects that want any of `events`. The visitor may change the list:
    // objects that leave it are skipped, and those that join it wait for the next walk.
    static void ForEach(unsigned events, const std::function<void(RInputObject&)>& visit);

private:
    unsigned mEventMask = kNoEvents;
};

}  // namespace Tintora
