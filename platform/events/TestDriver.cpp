/*
 * Chooses the window for injected input, by place for the pointer and the front one for keys, and
 * passes it to the input functions, which update the devices and queue events.
 */
#include "platform/events/TestDriver.h"

#include "platform/base/TextEncoding.h"
#include "platform/events/EventLoop.h"
#include "platform/events/Input.h"
#include "platform/windows/Menu.h"
#include "platform/windows/Window.h"

namespace platform {

void InjectMouseMove(Point where, Modifiers modifiers) {
    input::MouseMoved(Window::At(where), where, modifiers);
}

void InjectMouseDown(Point where, Modifiers modifiers, MouseButton button) {
    // A click on the menu bar holds no button, so the InjectMouseUp that follows it does nothing.
    if (IsMenuBarVisible() && !MenuBarMenus().empty() && where.y < kMenuBarHeight)
        input::ClickPart(nullptr, where, WindowPart::kMenuBar);
    else
        input::MouseDown(Window::At(where), where, modifiers, button);
}

void InjectMouseUp(Point where, Modifiers modifiers, MouseButton button) {
    input::MouseUp(where, modifiers, button);
}

void InjectWheel(Point where, int notches, WheelAxis axis) {
    input::Wheel(Window::At(where), where, notches, axis);
}

void InjectModifiers(Modifiers modifiers) {
    input::SetModifiers(modifiers);
}

void InjectKeyDown(Key key, Modifiers modifiers, std::u16string_view text) {
    // Goes first, so that the key event is stamped with the new modifiers.
    input::SetModifiers(modifiers);
    input::KeyDown(Window::Front(), key, text, false);
}

void InjectKeyUp(Key key, Modifiers modifiers) {
    input::SetModifiers(modifiers);
    input::KeyUp(Window::Front(), key);
}

void InjectText(std::string_view utf8) {
    const std::u16string text = ToUtf16(utf8);
    for (std::size_t at = 0; at < text.size();) {
        // A character outside the basic plane takes two units and must be typed as one: U+1F600 is
        // D83D DE00, and D83D masked with FC00 gives D800. A line feed becomes a carriage return,
        // which finds kReturn.
        const bool isPair = (text[at] & 0xFC00) == 0xD800;
        const std::u16string typed = text[at] == '\n' ? u"\r" : text.substr(at, isPair ? 2 : 1);
        const Key key = KeyForCharacter(typed.front());
        InjectKeyDown(key, 0, typed);
        InjectKeyUp(key);
        at += typed.size();
    }
}

}  // namespace platform
