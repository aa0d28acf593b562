/*
 * Keeps the list of living menus and the menu bar, and turns a user's pick, a shortcut or an
 * injected text into a MenuSelection. Clicks and pop-ups go through Track, which sends the
 * tracking events, lets handlers update the commands and then asks the widgets or takes the
 * injected choice. Track and ChooseMenuShortcut both end in Choose, which sends the item's
 * command. Searches walk flat copies of the menus made by EntriesOf, and the menus themselves are
 * held by plain pointers that the Menu constructor and destructor keep valid.
 */
#include "platform/windows/Menu.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "platform/base/Immortal.h"
#include "platform/events/EventHandler.h"
#include "platform/events/EventLoop.h"
#include "platform/events/Input.h"
#include "platform/events/TestDriver.h"
#include "platform/windows/MenuWidgets.h"

namespace platform {
namespace {

struct Menus {
    std::vector<Menu*> all;  // The newest first.
    std::vector<Menu*> bar;
    bool barVisible = true;
    // Taken by the next Track of its kind and then gone, whether or not an item matched.
    std::optional<std::string> injectedBarChoice;
    std::optional<std::string> injectedPopUpChoice;
};

Menus& TheMenus() {
    return Immortal<Menus>();
}

// `usable` is false inside a disabled menu.
struct Entry {
    MenuSelection place;
    MenuItem item;
    bool usable = true;
};

// Adds each item directly before the contents of its submenu, numbering from 1 in each menu with
// separators counted. The depth limit ends menus that contain themselves: a menu whose single item
// names itself gives nine entries, for depths 0 to 8.
void Collect(const Menu& menu, bool usable, int depth, std::vector<Entry>& entries) {
    int number = 0;
    for (const MenuItem& item : menu.items) {
        const bool itemUsable = usable && menu.enabled && item.enabled;
        entries.push_back({{menu.id, ++number}, item, itemUsable});
        if (const Menu* submenu = Menu::Find(item.submenuId); submenu && depth < kMaxMenuDepth)
            Collect(*submenu, itemUsable, depth + 1, entries);
    }
}

// Copies, since handlers may change the menus while these are walked.
std::vector<Entry> EntriesOf(const std::vector<Menu*>& menus) {
    std::vector<Entry> entries;
    for (const Menu* menu : menus) Collect(*menu, true, 0, entries);
    return entries;
}

// The first match in menu order wins. Items that name a submenu are passed over, since they open
// something and choose nothing.
MenuSelection FindUsable(const std::vector<Menu*>& menus, const std::function<bool(const MenuItem&)>& matches) {
    for (const Entry& entry : EntriesOf(menus))
        if (entry.usable && entry.item.submenuId == 0 && matches(entry.item)) return entry.place;
    return {};
}

MenuSelection FindByText(const std::vector<Menu*>& menus, const std::string& text) {
    return FindUsable(menus, [&](const MenuItem& item) { return item.text == text && !item.IsSeparator(); });
}

bool HasShortcut(const MenuItem& item, const Event& keyPress) {
    return item.key != Key::kNone && item.key == keyPress.key && item.modifiers == keyPress.modifiers;
}

[[nodiscard]] Status SendCommandEvent(EventKind kind, MenuSelection place, FourCC command) {
    Event event = MakeEvent(kind);
    event.command = command;
    event.menuId = place.menuId;
    event.menuItem = place.item;
    return EventHandler::Send(event);
}

// Handlers may enable or disable items here. Searches made afterwards collect the entries again
// and so see the changes.
void UpdateCommands(const std::vector<Menu*>& menus) {
    for (const Entry& entry : EntriesOf(menus))
        if (entry.item.command) (void)SendCommandEvent(EventKind::kCommandStatus, entry.place, entry.item.command);
}

// Looks the menu up again by id, since handlers may have destroyed or shortened it while it was
// tracked. An item without a command goes back to the caller. With a command, any status but
// kEventNotHandled means that a handler took it, and the selection comes back empty.
MenuSelection Choose(MenuSelection selection) {
    const Menu* const menu = Menu::Find(selection.menuId);
    if (!selection || !menu || selection.item > std::ssize(menu->items)) return {};
    const FourCC command = menu->items[selection.item - 1].command;
    if (!command) return selection;
    if (SendCommandEvent(EventKind::kCommand, selection, command) != kEventNotHandled) return {};
    if (command != kQuitCommand) return selection;
    PostEvent(MakeEvent(EventKind::kQuit));
    return {};
}

MenuSelection Track(const std::vector<Menu*>& menus, std::optional<std::string>& injectedChoice,
                    const std::function<MenuSelection()>& askUser) {
    (void)EventHandler::Send(MakeEvent(EventKind::kMenuBeginTracking));
    UpdateCommands(menus);
    const auto injected = std::exchange(injectedChoice, std::nullopt);
    const MenuSelection selection = injected ? FindByText(menus, *injected) : askUser();
    (void)EventHandler::Send(MakeEvent(EventKind::kMenuEndTracking));
    // Comes after the end event, so a command's handler runs when tracking is over.
    return Choose(selection);
}

}  // namespace

// Goes to the front of the list, so that Find meets the newest menu of an id first. Once that one
// is destroyed, an older menu with the same id is found again.
Menu::Menu(int menuId, std::string menuTitle) : id(menuId), title(std::move(menuTitle)) {
    TheMenus().all.insert(TheMenus().all.begin(), this);
}

Menu::~Menu() {
    RemoveFromMenuBar(*this);
    std::erase(TheMenus().all, this);
}

Menu* Menu::Find(int menuId) {
    const auto found = std::ranges::find(TheMenus().all, menuId, &Menu::id);
    // Zero is what an item without a submenu holds, so it finds nothing even if a menu has that
    // id.
    return menuId != 0 && found != TheMenus().all.end() ? *found : nullptr;
}

void InsertInMenuBar(Menu& menu, int beforeId) {
    // Taken out first, so that a menu stands in the bar once and can be moved: 3 put before 2
    // turns 1, 2, 3 into 1, 3, 2. This also marks the bar for rebuilding.
    RemoveFromMenuBar(menu);
    auto& bar = TheMenus().bar;
    bar.insert(std::ranges::find(bar, beforeId, &Menu::id), &menu);
}

void RemoveFromMenuBar(const Menu& menu) {
    std::erase(TheMenus().bar, &menu);
    DrawMenuBar();
}

const std::vector<Menu*>& MenuBarMenus() {
    return TheMenus().bar;
}

void SetMenuBarVisible(bool visible) {
    TheMenus().barVisible = visible;
}

bool IsMenuBarVisible() {
    return TheMenus().barVisible;
}

void EnableMenuCommand(FourCC command, bool enabled) {
    for (Menu* menu : TheMenus().all)
        for (MenuItem& item : menu->items)
            if (item.command == command) item.enabled = enabled;
    DrawMenuBar();
}

MenuSelection TrackMenuBar(Point where) {
    return Track(TheMenus().bar, TheMenus().injectedBarChoice, [&] { return RunMenuBarWidget(where); });
}

MenuSelection TrackPopUpMenu(Menu& menu, Point where) {
    return Track({&menu}, TheMenus().injectedPopUpChoice, [&] { return RunPopUpWidget(menu, where); });
}

MenuSelection ChooseMenuShortcut(const Event& keyPress) {
    // Key presses that are no shortcut end here and send no status events.
    if (!IsMenuShortcut(keyPress)) return {};
    UpdateCommands(TheMenus().bar);
    return Choose(FindUsable(TheMenus().bar, [&](const MenuItem& item) { return HasShortcut(item, keyPress); }));
}

bool IsMenuShortcut(const Event& keyPress) {
    const auto matches = [&](const Entry& entry) { return HasShortcut(entry.item, keyPress); };
    return std::ranges::any_of(EntriesOf(TheMenus().bar), matches);
}

// True says only that the bar has such an item. If it is disabled when the bar is tracked, the
// choice comes back empty.
bool InjectMenuChoice(std::string_view itemText) {
    const auto hasText = [&](const Entry& entry) { return entry.item.text == itemText; };
    if (std::ranges::none_of(EntriesOf(TheMenus().bar), hasText)) return false;
    TheMenus().injectedBarChoice = itemText;
    input::ClickPart(nullptr, {}, WindowPart::kMenuBar);
    return true;
}

void AnswerNextPopUpMenu(std::string_view itemText) {
    TheMenus().injectedPopUpChoice = itemText;
}

}  // namespace platform
