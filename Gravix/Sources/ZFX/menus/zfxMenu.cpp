/*
 * Keeps one menu bar for the whole program and lets handles read and change it by key. Loading
 * turns an 'MBAR' resource into popups and gives their platform menus to the platform, so later
 * insertions and removals must reach both sides. A key is resolved to a popup and an index, from
 * which the framework's record and the shown item are found. Tracking runs the other way: the
 * platform's selection becomes an item id, which a window receives as a command.
 */
#include "Gravix/Sources/ZFX/menus/zfxMenu.h"

#include <algorithm>

#include "Gravix/Sources/OS/StDockUtilsBundle.h"
#include "Gravix/Sources/OS/SystemUI.h"
#include "Gravix/Sources/OS/dbgPrintf.h"
#include "Gravix/Sources/OS/zfxXcept.h"
#include "Gravix/Sources/ZFX/menus/zfxPopup.h"
#include "Gravix/Sources/ZFX/windows/zfxWindow.h"
#include "Gravix/Sources/ZFX/zfxResources.h"
#include "Gravix/resources/archives/LoadedResource.h"
#include "platform/base/Immortal.h"
#include "platform/windows/Menu.h"

namespace {

constexpr int kLastSwitchableItem = 31;
constexpr int kItemsDroppedFromSecondMenu = 2;
// Ids from here up are not sent as commands. kNoItem, 0xFFFF, is among them, so an empty selection
// fails the same test.
constexpr std::uint16_t kFirstNonCommandId = 0x8000;

struct MenuBar {
    zfxMenuList popups;
    int baseMenuId = 0;
};

MenuBar& bar() {
    return platform::Immortal<MenuBar>();
}

zfxPopup* popupAt(int index) {
    return index >= 0 && index < std::ssize(bar().popups) ? bar().popups[index].get() : nullptr;
}

// An empty popup's last index wraps to 0xFFFF; adding one gives 0x10000, which the cast brings
// back to 0.
int itemCount(const zfxPopup& popup) {
    return static_cast<std::uint16_t>(popup.getLastIndex() + 1);
}

void appendMenus(ByteSpan resource) {
    platform::BigEndianReader reader(resource);
    const int count = reader.I16();
    for (int index = 0; index < count; ++index) {
        const int id = reader.I16();
        // Must be stored before the load below, because readMenu compares item marks with it to
        // tell which of them name submenus.
        if (index == 0) bar().baseMenuId = id;
        zfxPopup& popup = *bar().popups.emplace_back(zfxPopup::load(id));
        popup.getMenuRef()->autoDisable = index > 0;
        platform::InsertInMenuBar(*popup.getMenuRef());
        if (index != 1) continue;
        for (int dropped = 0; dropped < kItemsDroppedFromSecondMenu; ++dropped)
            popup.removeItemAt(itemCount(popup) - 1);
    }
}

// Adds two items, so what follows moves by two. The id keeps the low 16 bits of the command, the
// bits that itemByKey compares, which lets the whole command serve as a key.
void insertStandardItem(zfxPopup& menu, int index, const char* text, FourCC command, zfxKeyStroke key) {
    menu.insertItemAt(index, {.text = "-"}, {.text = "-"});
    menu.insertItemAt(index + 1, {text, static_cast<std::uint16_t>(command), key},
                      {.text = text, .key = key.rawKey(), .modifiers = key.rawModifiers(), .command = command});
}

void redrawIf(bool redraw) {
    if (redraw) zfxMenu::drawMenuBar();
}

}  // namespace

// Shared by the copies of a handle; the last to go destroys the popups and resets the base id to
// 0.
struct zfxMenu::BarLease {
    ~BarLease() { bar() = {}; }
};

// The index -1 of a whole menu gives null. The pointer leads into the popup's vector, so it lasts
// only until items are inserted or removed.
zfxMenuItem* zfxMenu::Found::item() const {
    return popup ? popup->itemAt(index) : nullptr;
}

platform::MenuItem* zfxMenu::Found::shownItem() const {
    if (!item()) return nullptr;
    auto& items = popup->getMenuRef()->items;
    return index < std::ssize(items) ? &items[index] : nullptr;
}

zfxMenu::zfxMenu(std::uint16_t mbarId) {
    dbgReportingText("zfxMenu::zfxMenu() : '%s'", [&] { loadMenuBar(mbarId); });
    mLease = std::make_shared<BarLease>();
}

zfxMenu::zfxMenu(const char* mbarName) {
    dbgReportingText("zfxMenu::zfxMenu() : '%s'", [&] { loadMenuBar(mbarName); });
    mLease = std::make_shared<BarLease>();
}

bool zfxMenu::isKindOf(std::string_view name) const {
    return name == kClassName || zfxObject::isKindOf(name);
}

// Appends to what the bar already holds, but an exception leaving this function empties the whole
// bar, menus of earlier loads included, since dropBar runs unless it is dismissed.
void zfxMenu::loadMenuBar(std::uint16_t mbarId) {
    ScopeExit dropBar([] { bar() = {}; });
    const LoadedResource resource(kMenuBarResource, mbarId);
    if (!resource) throw zfxXcept(zfxXcept::kMissingMenuBar);
    dbgReportingText("zfxMenu::loadMenuBar() : '%s'", [&] { appendMenus(resource.bytes()); });
    dropBar.Dismiss();
}

void zfxMenu::loadMenuBar(const char* mbarName) {
    const auto id = resFindNamed(kMenuBarResource, mbarName);
    if (id) return loadMenuBar(*id);
    bar() = {};
    throw zfxXcept(zfxXcept::kMissingMenuBar);
}

int zfxMenu::baseMenuId() {
    return bar().baseMenuId;
}

// A menu key yields index -1 in the result: kFirstMenu finds bar index 0, key 0 finds index 1 and
// key 3 finds index 4. An item key is searched in bar order, submenus included, and the first
// match wins when an id occurs twice.
zfxMenu::Found zfxMenu::findInMenuBar(std::uint32_t key) {
    if (!isItemKey(key)) return {popupAt(key == kFirstMenu ? 0 : static_cast<int>(key) + 1)};
    for (const auto& popup : bar().popups)
        if (const Found found = popup->findItem(key)) return found;
    return {};
}

zfxPopup* zfxMenu::findPopupByMenuId(int menuId) {
    for (const auto& popup : bar().popups)
        if (zfxPopup* found = popup->findPopupById(menuId)) return found;
    return nullptr;
}

std::uint16_t zfxMenu::itemIdForSelection(const platform::MenuSelection& selection) {
    // The platform counts items from one: item 1 is index 0, and item 0 becomes -1, which finds
    // nothing.
    const zfxMenuItem* const item = Found{findPopupByMenuId(selection.menuId), selection.item - 1}.item();
    return item ? item->id : kNoItem;
}

bool zfxMenu::contains(std::uint32_t key) const {
    return static_cast<bool>(findInMenuBar(key));
}

// Past the 31st item the flag is ignored: index 30 still reads it, index 31 counts as enabled. A
// whole menu has no shown item and so counts as enabled too.
bool zfxMenu::isEnabled(std::uint32_t key) const {
    const Found found = locate(key);
    const platform::MenuItem* const shown = found.shownItem();
    return found && (!shown || found.index + 1 > kLastSwitchableItem || shown->enabled);
}

bool zfxMenu::isChecked(std::uint32_t key) const {
    const platform::MenuItem* const shown = locate(key).shownItem();
    return shown && shown->checked;
}

bool zfxMenu::isSeparator(std::uint32_t key) const {
    const zfxMenuItem* const item = locate(key).item();
    return item && item->text == "-";
}

bool zfxMenu::hasSubmenu(std::uint32_t key) const {
    const platform::MenuItem* const shown = locate(key).shownItem();
    return shown && shown->submenuId != 0;
}

tString zfxMenu::getItemText(std::uint32_t key) const {
    const zfxMenuItem* const item = locate(key).item();
    return item ? item->text : tString();
}

// The isItemKey test keeps an item that has a record but no shown item from switching its whole
// menu.
void zfxMenu::setEnabled(std::uint32_t key, bool enabled, bool redraw) {
    const Found found = findInMenuBar(key);
    if (platform::MenuItem* shown = found.shownItem())
        shown->enabled = enabled;
    else if (found && !isItemKey(key))
        found.popup->getMenuRef()->enabled = enabled;
    redrawIf(redraw);
}

void zfxMenu::setChecked(std::uint32_t key, bool checked, bool redraw) {
    if (platform::MenuItem* shown = findInMenuBar(key).shownItem()) shown->checked = checked;
    redrawIf(redraw);
}

// The record takes the full text, the shown item the result of zfxShortText. The qualified call
// does not go to an override of setItemTextCF.
void zfxMenu::setItemText(std::uint32_t key, const char* text, bool redraw) {
    if (zfxMenuItem* item = findInMenuBar(key).item()) item->text = text;
    zfxMenu::setItemTextCF(key, zfxShortText(text), redraw);
}

void zfxMenu::setItemTextCF(std::uint32_t key, const tString& text, bool redraw) {
    if (platform::MenuItem* shown = findInMenuBar(key).shownItem()) shown->text = platform::ToUtf8(text.utf16());
    redrawIf(redraw);
}

// The command key is added whatever the caller passes. Only the shown item changes; the record's
// key, which findItemByKeyStroke compares, stays as it was.
void zfxMenu::setItemKey(std::uint32_t key, char character, platform::Modifiers modifiers) {
    platform::MenuItem* const shown = findInMenuBar(key).shownItem();
    if (!shown) return;
    shown->key = platform::KeyForCharacter(static_cast<unsigned char>(character));
    shown->modifiers = modifiers | platform::kCommandKey;
}

std::uint16_t zfxMenu::getLastIndex() const {
    return static_cast<std::uint16_t>(bar().popups.size() - 1);
}

// The answer 0 can mean a menu with one item or a key that found nothing.
std::uint16_t zfxMenu::getLastItemIndexOf(std::uint32_t menuKey) const {
    const Found found = findInMenuBar(menuKey);
    return found ? found.popup->getLastIndex() : 0;
}

std::uint16_t zfxMenu::getItemId(int menuIndex, int itemIndex) const {
    const zfxMenuItem* const item = Found{popupAt(menuIndex), itemIndex}.item();
    return item ? item->id : 0;
}

// The id is a first guess, moved up past 0 and ids in use. Position 1, base 128 and 5 menus give
// 134; kAtEnd gives 65668, which the 16-bit cast turns into 132.
void zfxMenu::insert(std::uint16_t position, const char* title, std::uint16_t /*id*/) {
    int menuId = static_cast<std::int16_t>(position + baseMenuId() + bar().popups.size());
    while (menuId == 0 || platform::Menu::Find(menuId)) ++menuId;
    auto menu = std::make_unique<platform::Menu>(menuId, zfxShortText(title));
    zfxMenu::insertPopup(position, std::make_unique<zfxPopup>(std::move(menu)));
}

// The popup goes behind the menu whose key equals the position, so position 0 inserts at index 2.
// When the index lies past the end, the popup is destroyed with the parameter.
void zfxMenu::insertPopup(std::uint16_t position, std::unique_ptr<zfxPopup> popup) {
    auto& popups = bar().popups;
    const int index = position == kAtEnd ? static_cast<int>(popups.size()) : position + 2;
    if (!popup->getMenuRef() || index > std::ssize(popups)) return;
    // Comes before the list insertion, while popupAt(index) still gives the menu that is to
    // follow.
    platform::InsertInMenuBar(*popup->getMenuRef(), popupAt(index) ? popupAt(index)->getMenuId() : 0);
    popups.insert(popups.begin() + index, std::move(popup));
}

// Ownership passes to the caller; removeItem ignores the result and so destroys the menu. Position
// -1 takes the first one.
std::unique_ptr<zfxPopup> zfxMenu::detachMenu(int position) {
    const int index = position + 1;
    if (!popupAt(index)) return nullptr;
    std::unique_ptr<zfxPopup> popup = std::move(bar().popups[index]);
    bar().popups.erase(bar().popups.begin() + index);
    platform::RemoveFromMenuBar(*popup->getMenuRef());
    return popup;
}

void zfxMenu::removeItem(std::uint32_t key) {
    if (!isItemKey(key))
        detachMenu(key == kFirstMenu ? -1 : static_cast<int>(key));
    else if (const Found found = findInMenuBar(key))
        found.popup->removeItemAt(found.index);
}

// Both menus are bar indices. The item may lie in a submenu of the source, but afterId must be
// directly in the target.
void zfxMenu::moveItem(int fromMenu, std::uint16_t itemId, int toMenu, std::uint16_t afterId) {
    zfxPopup* const target = popupAt(toMenu);
    const Found from = popupAt(fromMenu) ? popupAt(fromMenu)->findItem(itemKey(itemId)) : Found{};
    if (!target || !from.shownItem()) return;
    if (afterId != kNoItem && (afterId == itemId || !target->itemByKey(itemKey(afterId)))) return;

    // Copied because the removal invalidates the pointers that lead to the item.
    const zfxMenuItem item = *from.item();
    const platform::MenuItem shown = *from.shownItem();
    from.popup->removeItemAt(from.index);
    // The anchor is looked up after the removal, which may have moved it: putting 10 behind 30 in
    // a menu of 10, 20, 30 leaves 30 at index 1, so 10 goes to 2.
    target->insertItemAt(afterId == kNoItem ? 0 : target->itemByKey(itemKey(afterId)).index + 1, item, shown);
}

// An existing Quit item makes a repeated call do nothing. With About first of three items, a
// separator and Preferences land at 1 and 2, then a separator and Quit at 5 and 6.
void zfxMenu::setupApplicationMenu() {
    zfxPopup* const first = popupAt(0);
    if (!first || first->itemByKey(platform::kQuitCommand)) return;
    const Found about = first->itemByKey(itemKey(kAboutItemId));
    insertStandardItem(*first, about ? about.index + 1 : itemCount(*first), "Preferences…",
                       platform::kPreferencesCommand, {});
    insertStandardItem(*first, itemCount(*first), "Quit", platform::kQuitCommand, zfxKeyStroke::parse("!keyQ"));
}

zfxWindow* zfxMenu::trackMenuBar(const platform::Event& event) {
    const auto& windows = zfxWindow::state().list;
    const auto owner = std::ranges::find_if(windows, [](const zfxWindow* window) { return window->getMenu(); });
    if (owner == windows.end()) return nullptr;

    zfxWindow* const window = *owner;
    window->menuBarWillTrack();
    const std::uint16_t id = itemIdForSelection(platform::TrackMenuBar(event.where));
    // The window may be destroyed during tracking or by its own command, so its pointer is looked
    // up again before each further use.
    const bool isCommand = id < kFirstNonCommandId && zfxWindow::exists(window);
    if (isCommand) window->menuCommand(id);
    if (!zfxWindow::exists(window)) return nullptr;
    window->menuBarDidTrack();
    return isCommand ? window : nullptr;
}

int zfxMenu::getMenuBarHeight() {
    return platform::kMenuBarHeight;
}

bool zfxMenu::isMenuBarVisible() {
    return platform::IsMenuBarVisible();
}

void zfxMenu::hideMenuBar() {
    platform::SetMenuBarVisible(false);
    SystemUI::hideAll();
}

void zfxMenu::showMenuBar() {
    if (isMenuBarVisible()) return;
    StDockUtilsBundle::setDockAutoHide(StDockUtilsBundle::getDockAutoHide());
    platform::SetMenuBarVisible(true);
}

void zfxMenu::drawMenuBar() {
    platform::DrawMenuBar();
}
