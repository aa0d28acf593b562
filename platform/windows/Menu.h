#pragma once

// Menus are plain data; the desktop's menus are made from them each time they open.

#include <memory>
#include <string>
#include <vector>

#include "platform/events/Event.h"

namespace platform {

class Image;

inline constexpr FourCC kQuitCommand = "quit"_cc;
inline constexpr FourCC kPreferencesCommand = "pref"_cc;

struct MenuItem {
    std::string text;  // "-" is a separator, unless the item is literal.
    bool enabled = true;
    bool checked = false;
    int submenuId = 0;
    Key key = Key::kNone;
    Modifiers modifiers = 0;
    // When not zero, the item sends kCommandStatus and kCommand events. An unhandled kQuitCommand posts kQuit.
    FourCC command = 0;
    bool bold = false;
    // Premultiplied. A pop-up menu shows it in place of the text.
    std::shared_ptr<const Image> picture{};
    // Shows its text as it stands, even "-": a name that the user gave.
    bool literal = false;

    bool IsSeparator() const { return !literal && text == "-"; }
};

// While it lives, a menu can be found by its id, which is how items name their submenus.
class Menu {
public:
    Menu(int menuId, std::string menuTitle);
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;
    ~Menu();

    // The newest menu with this id, or null.
    static Menu* Find(int menuId);

    const int id;
    std::string title;
    std::vector<MenuItem> items;
    bool enabled = true;
    int minimumWidth = 0;
    bool autoDisable = false;  // The title is greyed while no item is enabled.
};

// Empty when nothing was chosen, or when a handler took the item's command.
struct MenuSelection {
    int menuId = 0;
    int item = 0;  // From 1.

    explicit operator bool() const { return item != 0; }
};

// The menu bar lies over the top of the full-screen window.
inline constexpr int kMenuBarHeight = 34;

// At the end when no menu of the bar has the id `beforeId`.
void InsertInMenuBar(Menu& menu, int beforeId = 0);
void RemoveFromMenuBar(const Menu& menu);
const std::vector<Menu*>& MenuBarMenus();
// Brings the titles up to date.
void DrawMenuBar();
void SetMenuBarVisible(bool visible);
bool IsMenuBarVisible();
void FlashMenuTitle(int menuId);
// Acts on every item that carries the command.
void EnableMenuCommand(FourCC command, bool enabled);

// Opens the menu under a click in the bar and follows the user until it closes.
MenuSelection TrackMenuBar(Point where);
// Chooses the enabled item of the bar whose shortcut this key press is, whether the bar shows or not.
MenuSelection ChooseMenuShortcut(const Event& keyPress);
// Whether any item of the bar has that shortcut, enabled or not.
bool IsMenuShortcut(const Event& keyPress);
// Shows a menu at a global point until it closes.
MenuSelection TrackPopUpMenu(Menu& menu, Point where);

}  // namespace platform
