#pragma once

// What each menu item does. A new item is one row of the table in MenuCommands.cpp and one line of the menus' manifest.

#include <span>

#include "Tintora/application/messaging/zfMessage.h"

namespace Tintora {

class RDisplayWindow;
struct GlobalUserSettings;

struct MenuCommand {
    enum Flags : unsigned {
        kForSmallKids = 0x1,  // Stays enabled in small-kids mode.
        kInDialogs = 0x2,     // Stays enabled while a dialog lies over the screen or the menus are locked.
    };

    // Does whichever of the last three fields it has, in their order.
    void Run(RDisplayWindow& window) const;

    int item = 0;
    unsigned flags = 0;
    bool GlobalUserSettings::*setting = nullptr;  // Shown as the item's check mark, and switched by it.
    void (*action)() = nullptr;
    MessageCode message{};   // Broadcast by the window, to the current module among others.
    bool sendsItem = false;  // The message carries the item as its short parameter.
};

std::span<const MenuCommand> GetMenuCommands();
// Null for an unknown item.
const MenuCommand* FindMenuCommand(int item);

}  // namespace Tintora
