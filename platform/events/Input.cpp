/*
 * Turns raw pointer and key input into queued events and keeps the present state of the devices
 * beside them. MakeEvent stamps each event from that state, so the order of updating and posting
 * decides what an event reports. Modifiers and position are therefore stored before a movement or
 * press is built, while a release is built before the button is forgotten.
 */
#include "platform/events/Input.h"

#include <bitset>
#include <optional>

#include "platform/base/TextEncoding.h"
#include "platform/events/EventLoop.h"

#include <atomic>

namespace platform {
namespace {

// The position is atomic because MousePosition may be called off the main thread. pressedWindow is
// null when no button is held, and also when the window of the press has gone.
struct Devices {
    std::atomic<Point> position{Point()};
    Modifiers modifiers = 0;
    std::optional<MouseButton> button;
    Window* pressedWindow = nullptr;
    std::bitset<256> keys;
};

constinit Devices gDevices;

Event MakeMouseEvent(EventKind kind, Window* window) {
    Event event = MakeEvent(kind, window);
    event.button = gDevices.button.value_or(MouseButton::kPrimary);
    // A secondary click reads as a Control click, but only in the event; the stored modifiers are
    // not changed.
    if (event.button == MouseButton::kSecondary) event.modifiers |= kControlKey;
    return event;
}

Event MakeKeyEvent(EventKind kind, Window* window, Key key, std::u16string_view text) {
    Event event = MakeEvent(kind, window);
    event.key = key;
    event.text = text;
    // Text from the caller wins. Without it the key supplies its own character, as kA gives 'a',
    // and a modifier key leaves the text empty.
    if (const char16_t own = CharacterForKey(key); text.empty() && own) event.text = own;
    const std::string encoded = EncodeText(event.text.substr(0, 1), TextEncoding::kMacRoman);
    // The cast keeps bytes above 127 positive: 'é' is 0x8E in Mac Roman and gives 142, not -114.
    if (!encoded.empty()) event.character = static_cast<std::uint8_t>(encoded.front());
    return event;
}

}  // namespace

Event MakeEvent(EventKind kind, Window* window) {
    return {
        .kind = kind, .when = TickCount(), .where = MousePosition(), .modifiers = gDevices.modifiers, .window = window};
}

Point MousePosition() {
    return gDevices.position;
}

Modifiers CurrentModifiers() {
    return gDevices.modifiers;
}

namespace input {

void MouseMoved(Window* window, Point where, Modifiers modifiers) {
    // A change of modifiers is queued ahead of the movement and still carries the old position.
    SetModifiers(modifiers);
    gDevices.position = where;
    PostEvent(gDevices.button ? MakeMouseEvent(EventKind::kMouseDragged, gDevices.pressedWindow)
                              : MakeMouseEvent(EventKind::kMouseMoved, window));
}

void MouseDown(Window* window, Point where, Modifiers modifiers, MouseButton button) {
    // Small hands press both buttons; the first one counts.
    if (gDevices.button) return;
    // The button is not stored yet, so arriving at a new place is reported as a plain movement
    // before the press, not as a drag.
    if (where != MousePosition()) MouseMoved(window, where, modifiers);
    SetModifiers(modifiers);
    gDevices.button = button;
    gDevices.pressedWindow = window;
    PostEvent(MakeMouseEvent(EventKind::kMouseDown, window));
}

void MouseUp(Point where, Modifiers modifiers, MouseButton button) {
    // Only the button that began the press can end it. If the secondary button goes down and up
    // while the primary is held, neither is reported.
    if (gDevices.button != button) return;
    // The null window is never used here: with a button held, MouseMoved takes the window of the
    // press.
    if (where != MousePosition()) MouseMoved(nullptr, where, modifiers);
    SetModifiers(modifiers);
    ReleaseButton();
}

void ReleaseButton() {
    if (!gDevices.button) return;
    // Posted before the reset, because MakeMouseEvent reads the button; afterwards a secondary
    // release would pass for a primary one.
    PostEvent(MakeMouseEvent(EventKind::kMouseUp, gDevices.pressedWindow));
    gDevices.button.reset();
    gDevices.pressedWindow = nullptr;
}

void Wheel(Window* window, Point where, int notches, WheelAxis axis) {
    gDevices.position = where;
    Event event = MakeEvent(EventKind::kMouseWheel, window);
    event.wheelDelta = notches;
    event.wheelAxis = axis;
    PostEvent(std::move(event));
}

void ClickPart(Window* window, Point where, WindowPart part) {
    Event event = MakeEvent(EventKind::kMouseDown, window);
    // The stored position and button stay as they were, so the place is written into the event by
    // hand.
    event.where = where;
    event.part = part;
    PostEvent(std::move(event));
}

void SetModifiers(Modifiers modifiers) {
    if (modifiers == gDevices.modifiers) return;
    gDevices.modifiers = modifiers;
    PostEvent(MakeEvent(EventKind::kModifiersChanged));
}

void KeyDown(Window* window, Key key, std::u16string_view text, bool repeated) {
    gDevices.keys.set(static_cast<std::size_t>(key));
    PostEvent(MakeKeyEvent(repeated ? EventKind::kAutoKey : EventKind::kKeyDown, window, key, text));
}

void KeyUp(Window* window, Key key) {
    gDevices.keys.reset(static_cast<std::size_t>(key));
    // Without text the release reports the key's own character: a press that typed "A" is released
    // as 'a'.
    PostEvent(MakeKeyEvent(EventKind::kKeyUp, window, key, {}));
}

void ReleaseKeys() {
    // No kKeyUp is posted for these keys; the program hears only of modifiers that change.
    gDevices.keys.reset();
    SetModifiers(0);
}

bool IsButtonDown() {
    return gDevices.button.has_value();
}

// Modifier keys are answered from the modifier mask, not from the key set. Control is also down
// while the secondary button is held, in line with what mouse events report.
bool IsKeyDown(Key key) {
    switch (key) {
        case Key::kCommand:
            return gDevices.modifiers & kCommandKey;
        case Key::kShift:
            return gDevices.modifiers & kShiftKey;
        case Key::kOption:
            return gDevices.modifiers & kOptionKey;
        case Key::kControl:
            return gDevices.modifiers & kControlKey || gDevices.button == MouseButton::kSecondary;
        case Key::kNone:
            return false;
        default:
            return gDevices.keys.test(static_cast<std::size_t>(key));
    }
}

void ForgetWindow(const Window* window) {
    if (gDevices.pressedWindow == window) gDevices.pressedWindow = nullptr;
}

}  // namespace input
}  // namespace platform
