#pragma once

// Inside the layer: where real and injected input becomes events and the state of the devices.

#include <string_view>

#include "platform/events/Event.h"

namespace platform::input {

void MouseMoved(Window* window, Point where, Modifiers modifiers);
void MouseDown(Window* window, Point where, Modifiers modifiers, MouseButton button);
void MouseUp(Point where, Modifiers modifiers, MouseButton button);
void Wheel(Window* window, Point where, int notches, WheelAxis axis);
// A click on the menu bar or the frame, which the desktop follows by itself: no release comes.
void ClickPart(Window* window, Point where, WindowPart part);

void SetModifiers(Modifiers modifiers);
void KeyDown(Window* window, Key key, std::u16string_view text, bool repeated);
void KeyUp(Window* window, Key key);

// For releases that went to a dialog or to another program.
void ReleaseButton();
void ReleaseKeys();

bool IsButtonDown();
bool IsKeyDown(Key key);
void ForgetWindow(const Window* window);

}  // namespace platform::input
