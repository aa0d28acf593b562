#pragma once

#include "Gravix/Sources/OS/tString.h"
#include "Tintora/application/hosts/MenuItems.h"

namespace Tintora {

// Whether Cut, Copy, Paste and Clear are enabled.
struct EditMenuStates {
    bool cut = false;
    bool copy = false;
    bool paste = false;
    bool clear = false;
};

// The menus of the main window, as every level reaches them. The main window is the one object of this class while it
// is open; the items are those of MenuItems.h.
class Menus {
public:
    Menus(const Menus&) = delete;
    Menus& operator=(const Menus&) = delete;

    // Null while no main window is open.
    static Menus* Find();

    virtual void EnableMenuItem(int item, bool enable) = 0;
    virtual bool IsMenuItemEnabled(int item) const = 0;
    virtual void SetMenuItemText(int item, const tString& text) = 0;
    virtual tString GetMenuItemText(int item) const = 0;
    virtual EditMenuStates GetMenuItemStates() const = 0;
    virtual void SetMenuItemStates(const EditMenuStates& states) = 0;
    // Draws every item enabled or greyed as it now stands, for a change that no command or dialog brackets.
    virtual void UpdateMenuStates() = 0;
    // Locking disables Quit and the other items; unlocking builds the menus of the current screen again.
    virtual void LockMenus(bool lock) = 0;

protected:
    Menus() = default;
    virtual ~Menus() = default;
    // The main window, once it is whole, and null before it goes.
    static void SetOpen(Menus* window);
};

// Gives the item that text and answers the text it had; nothing, and an empty text, while there are no menus.
tString SwapMenuItemText(int item, const tString& text);

}  // namespace Tintora
