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
    // The bar of one of the MenuSet of MenuItems.h.
    virtual void BuildMenus(int menuSet) = 0;
    // Hides what small kids' mode leaves out, while it is on.
    virtual void SetSmallKidsMenus() = 0;
    // Whether the texts mark their misspelt words as they are typed: the tick of the Check Spelling item, which is
    // the user's choice.
    virtual bool IsSpellCheckingOn() const = 0;
    // Keeps the choice in the user's settings, and marks or clears the words of the texts on the easel's page.
    virtual void SetSpellCheckingOn(bool on) = 0;

protected:
    Menus() = default;
    virtual ~Menus() = default;
    // The main window, once it is whole, and null before it goes.
    static void SetOpen(Menus* window);
};

// Each does nothing while there are no menus.
void EnableMenuItem(int item, bool enable = true);
void DisableMenuItem(int item);
// Gives the item that text and answers the text it had, or an empty text.
tString SwapMenuItemText(int item, const tString& text);
// False while there are no menus.
bool IsSpellCheckingOn();

}  // namespace Tintora
