/*
 * Holds one menu as two parallel lists, the framework's records and the platform's shown items,
 * along with the submenus it owns. Loading reads a 'MENU' resource, splits each item's text into
 * the fields of a record and loads the submenus that items name, so a whole tree results.
 * Insertions and removals apply the same index to both lists. Searches that go deep try the menu's
 * own records before its submenus and return the popup that really holds the item.
 */
#include "Gravix/Sources/ZFX/menus/zfxPopup.h"

#include <algorithm>

#include "Gravix/Sources/OS/zfxXcept.h"
#include "Gravix/Sources/ZFX/zfxResources.h"
#include "Gravix/resources/archives/LoadedResource.h"
#include "platform/windows/Menu.h"

namespace {

constexpr int kMaxSubmenuDepth = 8;

// Takes the text up to the next backslash, and the backslash, off the front.
std::string_view takeField(std::string_view& text) {
    const std::string_view field = text.substr(0, text.find('\\'));
    // The last field has no backslash behind it, so the length is capped; remove_prefix must not
    // go past the end.
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    return field;
}

// Gives null when a read fails, which the zfxPopup constructor turns into an exception. A mark
// that is not the check mark names a submenu if it is above the base id: with base 128, 140 does
// and 128 does not.
std::unique_ptr<platform::Menu> readMenu(int menuId, int baseMenuId) {
    const LoadedResource resource(kMenuResource, static_cast<resId>(menuId));
    platform::BigEndianReader reader(resource.bytes());
    auto menu = std::make_unique<platform::Menu>(menuId, zfxReadText(reader));
    for (int left = reader.U16(); left > 0 && reader.Ok(); --left) {
        platform::MenuItem& item = menu->items.emplace_back();
        item.text = zfxReadText(reader);
        const int mark = reader.I16();
        item.enabled = reader.U8() != 0;
        item.checked = mark == kMenuCheckMark;
        if (!item.checked && mark > baseMenuId) item.submenuId = mark;
    }
    return reader.Ok() ? std::move(menu) : nullptr;
}

}  // namespace

zfxPopup::zfxPopup() = default;

zfxPopup::zfxPopup(std::unique_ptr<platform::Menu> menu) : mMenu(std::move(menu)) {
    if (!mMenu) throw zfxXcept(zfxXcept::kMissingResource);
    for (platform::MenuItem& shown : mMenu->items) {
        const zfxMenuItem& item = mItems.emplace_back(makeMenuItem(shown.text));
        shown.text = item.text.bytes();
        if (item.key.code != 0) {
            shown.key = item.key.rawKey();
            shown.modifiers = item.key.rawModifiers();
        }
        // Goes through load so that nested levels count towards its depth limit.
        if (shown.submenuId != 0) mSubmenus.push_back(load(shown.submenuId));
    }
}

zfxPopup::zfxPopup(zfxMenu& /*menuBar*/, int position) {
    // Position 1 becomes -1, which detachMenu reads as bar index 0. The popup it returns is
    // stripped of its contents and destroyed on leaving.
    const std::unique_ptr<zfxPopup> taken = detachMenu(position - 2);
    if (!taken) throw zfxXcept(zfxXcept::kMissingResource);
    mMenu = std::move(taken->mMenu);
    mItems = std::move(taken->mItems);
    mSubmenus = std::move(taken->mSubmenus);
}

zfxPopup::~zfxPopup() = default;

bool zfxPopup::isKindOf(std::string_view name) const {
    return name == kClassName || zfxMenu::isKindOf(name);
}

std::unique_ptr<zfxPopup> zfxPopup::load(int menuId) {
    // A menu that names itself as a submenu would never end.
    static int depth = 0;
    // Set up before the increment, so the count is restored even when the check throws. The
    // outermost menu is level 1 and a ninth level is refused.
    const ScopeExit leave([] { --depth; });
    if (++depth > kMaxSubmenuDepth) throw zfxXcept(zfxXcept::kCannotCreate);
    return std::make_unique<zfxPopup>(readMenu(menuId, baseMenuId()));
}

zfxMenuItem zfxPopup::makeMenuItem(std::string_view itemText) {
    // Relies on braced initialisers being evaluated left to right: from "Open\310\K" the text
    // takes "Open", the id is parsed from "310" and the key from the remaining "K".
    return {takeField(itemText), zfxParseId(takeField(itemText)), zfxKeyStroke::parse(itemText)};
}

int zfxPopup::getMenuId() const {
    return mMenu ? mMenu->id : 0;
}

zfxMenuItem* zfxPopup::itemAt(int index) {
    return index >= 0 && index < std::ssize(mItems) ? &mItems[index] : nullptr;
}

std::uint16_t zfxPopup::getLastIndex() const {
    return static_cast<std::uint16_t>(mItems.size() - 1);
}

void zfxPopup::insert(std::uint16_t position, const char* text, std::uint16_t id) {
    // The sum is an int, so kAtEnd becomes 65536 and insertItemAt clamps it to the end.
    insertItemAt(position + 1, {text, id}, {.text = zfxShortText(text)});
}

void zfxPopup::insertSeparator(std::uint16_t position, std::uint16_t id) {
    insert(position, "-", id);
}

void zfxPopup::insertPopup(std::uint16_t position, std::unique_ptr<zfxPopup> popup) {
    mSubmenus.insert(mSubmenus.begin() + std::min<std::ptrdiff_t>(position + 1, std::ssize(mSubmenus)),
                     std::move(popup));
}

// Pointers to this menu's items, from itemAt or a Found, are invalid afterwards.
void zfxPopup::insertItemAt(int index, zfxMenuItem item, platform::MenuItem shown) {
    if (!mMenu) return;
    const auto place = [&](auto& list) {
        return list.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(list));
    };
    mItems.insert(place(mItems), std::move(item));
    mMenu->items.insert(place(mMenu->items), std::move(shown));
    drawMenuBar();
}

void zfxPopup::removeItemAt(int index) {
    if (!itemAt(index)) return;
    mItems.erase(mItems.begin() + index);
    // Records exist only beside a platform menu, as insertItemAt refuses without one, so mMenu can
    // be followed here.
    if (index < std::ssize(mMenu->items)) mMenu->items.erase(mMenu->items.begin() + index);
    drawMenuBar();
}

void zfxPopup::setItemChecked(std::uint32_t key, bool checked) {
    if (platform::MenuItem* shown = findItem(key).shownItem()) shown->checked = checked;
}

void zfxPopup::setItemEnabled(std::uint32_t key, bool enabled) {
    if (platform::MenuItem* shown = findItem(key).shownItem()) shown->enabled = enabled;
    drawMenuBar();
}

// Takes item keys only; an index, which the two setters above accept, changes nothing.
void zfxPopup::setItemTitle(std::uint32_t key, const char* text) {
    const Found found = isItemKey(key) ? findItem(key) : Found{};
    if (!found.shownItem()) return;
    found.item()->text = text;
    found.shownItem()->text = zfxShortText(text);
}

// Makes the questions inherited from zfxMenu look in this menu and its submenus. The inherited
// setters still search the bar, while setItemChecked, setItemEnabled and setItemTitle work on this
// menu.
zfxMenu::Found zfxPopup::locate(std::uint32_t key) const {
    return const_cast<zfxPopup*>(this)->findItem(key);
}

// An index key stops at this menu; carried on, an index too large here could match an unrelated
// item of a submenu.
zfxMenu::Found zfxPopup::findItem(std::uint32_t key) {
    if (const Found own = itemByKey(key); own || !isItemKey(key)) return own;
    for (const auto& submenu : mSubmenus)
        if (const Found found = submenu->findItem(key)) return found;
    return {};
}

zfxMenu::Found zfxPopup::findItemByKeyStroke(zfxKeyStroke keyStroke) {
    if (const Found own = itemByKeyStroke(keyStroke)) return own;
    for (const auto& submenu : mSubmenus)
        if (const Found found = submenu->findItemByKeyStroke(keyStroke)) return found;
    return {};
}

zfxPopup* zfxPopup::findPopupById(int menuId) {
    if (mMenu && mMenu->id == menuId) return this;
    for (const auto& submenu : mSubmenus)
        if (zfxPopup* found = submenu->findPopupById(menuId)) return found;
    return nullptr;
}

std::unique_ptr<zfxMenuItem> zfxPopup::takeItem(std::uint32_t key) {
    const Found found = findItem(key);
    if (!found) return nullptr;
    // Copied first, since the removal destroys the record.
    auto item = std::make_unique<zfxMenuItem>(*found.item());
    found.popup->removeItemAt(found.index);
    return item;
}

// Key 0x10140 matches id 320, while key 3 means index 3. The first of several equal ids wins.
zfxMenu::Found zfxPopup::itemByKey(std::uint32_t key) {
    for (int index = 0; index < std::ssize(mItems); ++index)
        if (isItemKey(key) ? mItems[index].id == (key & 0xFFFF) : index == static_cast<int>(key)) return {this, index};
    return {};
}

zfxMenu::Found zfxPopup::itemByKeyStroke(zfxKeyStroke keyStroke) {
    for (int index = 0; index < std::ssize(mItems); ++index)
        if (mItems[index].key.isSameMenuKey(keyStroke)) return {this, index};
    return {};
}
