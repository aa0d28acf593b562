#pragma once

// How a test plays the user. Injected input takes the same road as real input from the moment it leaves the toolkit.

#include <functional>
#include <string_view>

#include "platform/events/Event.h"
#include "platform/system/Clock.h"

namespace platform {

enum class WaitReason {
    kEvents,    // WaitNextEvent: the main loop, or a modal loop.
    kTracking,  // TrackMouse
    kDialog,    // WaitUntil
    kDelay,     // Delay
    kPolling,   // PollEvents and the questions about buttons and keys
};

// The hook is called whenever the program has nothing left to do and is about to wait, in any loop. It may inject
// input or throw. When it leaves nothing to do, the test clock jumps to the next timer or the end of the wait; a poll
// moves it on by a millisecond.
void SetWaitHook(std::function<void(WaitReason)> hook);

// These go to the frontmost window under the point, or to the one in which the button went down.
void InjectMouseMove(Point where, Modifiers modifiers = 0);
void InjectMouseDown(Point where, Modifiers modifiers = 0, MouseButton button = MouseButton::kPrimary);
void InjectMouseUp(Point where, Modifiers modifiers = 0, MouseButton button = MouseButton::kPrimary);
void InjectWheel(Point where, int notches, WheelAxis axis = WheelAxis::kVertical);

// These go to the frontmost window. Without `text`, a key types its own character.
void InjectModifiers(Modifiers modifiers);
void InjectKeyDown(Key key, Modifiers modifiers = 0, std::u16string_view text = {});
void InjectKeyUp(Key key, Modifiers modifiers = 0);
// A press and a release for each character.
void InjectText(std::string_view utf8);

// Clicks the menu bar, shown or not, and picks the item with this text. False when the menus have none. A disabled
// item does nothing.
bool InjectMenuChoice(std::string_view itemText);
// Decides what the next pop-up menu answers, in place of showing it. An empty text dismisses it.
void AnswerNextPopUpMenu(std::string_view itemText);

void InjectApplicationFront(bool inFront);
// Without a real display the screen is 800 x 600 until this is called.
void InjectScreenSize(Size size);

// Runs the calls and timers that are due, without waiting and without moving the test clock.
void RunWhatIsDue();

int BeepCount();

}  // namespace platform
