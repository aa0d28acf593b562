#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Gravix/Sources/OS/tString.h"
#include "Gravix/Sources/ZFX/zfxKeyStroke.h"
#include "Gravix/Sources/ZFX/zfxObject.h"
#include "platform/events/Keys.h"

namespace platform {
struct Event;
struct MenuItem;
struct MenuSelection;
}  // namespace platform

class zfxPopup;
class zfxWindow;
struct zfxMenuItem;

// Menus in order, owned by the list: those of the bar, or the submenus of one menu.
using zfxMenuList = std::vector<std::unique_ptr<zfxPopup>>;

// A handle on the one menu bar. Making one appends the menus of an 'MBAR' resource to the bar; the bar is emptied when
// the last copy of a handle goes. So to change the menus, destroy the old handle first.
//
// Operations take a key: itemKey(id) for an item anywhere in the bar, kFirstMenu, or n for the menu at index n + 1.
// A key that finds nothing changes nothing.
class zfxMenu : public zfxObject {
public:
    static constexpr std::string_view kClassName = "zfxMenu";
    static constexpr std::uint32_t kFirstMenu = 0xFFFF;
    static constexpr std::uint16_t kAtEnd = 0xFFFF;
    static constexpr std::uint16_t kNoItem = 0xFFFF;
    static constexpr std::uint16_t kAboutItemId = 320;

    static constexpr std::uint32_t itemKey(std::uint16_t id) { return 0x10000u | id; }
    static constexpr bool isItemKey(std::uint32_t key) { return key >= itemKey(0); }

    // A whole menu when `index` is negative.
    struct Found {
        zfxPopup* popup = nullptr;
        int index = -1;

        explicit operator bool() const { return popup != nullptr; }
        zfxMenuItem* item() const;
        platform::MenuItem* shownItem() const;
    };

    // The second menu of the resource loses its last two items: quitting belongs to the first.
    explicit zfxMenu(std::uint16_t mbarId);
    explicit zfxMenu(const char* mbarName);
    bool isKindOf(std::string_view name) const override;

    virtual bool contains(std::uint32_t key) const;
    virtual bool isEnabled(std::uint32_t key) const;
    virtual bool isChecked(std::uint32_t key) const;
    virtual bool isSeparator(std::uint32_t key) const;
    virtual bool hasSubmenu(std::uint32_t key) const;
    virtual tString getItemText(std::uint32_t key) const;
    virtual void setEnabled(std::uint32_t key, bool enabled, bool redraw = true);
    virtual void setChecked(std::uint32_t key, bool checked, bool redraw = true);
    virtual void setItemText(std::uint32_t key, const char* text, bool redraw = true);
    // Changes what is shown, but not what getItemText answers.
    virtual void setItemTextCF(std::uint32_t key, const tString& text, bool redraw = true);
    virtual void setItemKey(std::uint32_t key, char character, platform::Modifiers modifiers);
    // The item that a keystroke chooses before the bar's own shortcuts are asked. The engine's menus have none: their
    // keys are the bar's shortcuts.
    virtual Found lookupKey(zfxKeyStroke /*keyStroke*/) const { return {}; }

    virtual std::uint16_t getLastIndex() const;
    virtual std::uint16_t getLastItemIndexOf(std::uint32_t menuKey) const;
    virtual std::uint16_t getItemId(int menuIndex, int itemIndex) const;
    virtual void insert(std::uint16_t position, const char* title, std::uint16_t id);
    virtual void insertPopup(std::uint16_t position, std::unique_ptr<zfxPopup> popup);
    virtual void removeItem(std::uint32_t key);
    // `afterId` kNoItem means first.
    virtual void moveItem(int fromMenu, std::uint16_t itemId, int toMenu, std::uint16_t afterId);
    // Gives the first menu the standard items: Preferences after kAboutItemId, and Quit at the end. They carry the
    // commands 'pref' and 'quit', which are also their keys.
    virtual void setupApplicationMenu();

    static void loadMenuBar(std::uint16_t mbarId);
    static void loadMenuBar(const char* mbarName);
    static Found findInMenuBar(std::uint32_t key);
    static zfxPopup* findPopupByMenuId(int menuId);
    static std::uint16_t itemIdForSelection(const platform::MenuSelection& selection);
    // Takes out the menu at index position + 1.
    static std::unique_ptr<zfxPopup> detachMenu(int position);
    // Returns the window that was given a command, or null.
    static zfxWindow* trackMenuBar(const platform::Event& event);

    static int getMenuBarHeight();
    static bool isMenuBarVisible();
    static void hideMenuBar();
    static void showMenuBar();
    static void drawMenuBar();

protected:
    // A handle that does not keep the bar.
    zfxMenu() = default;

    static int baseMenuId();
    // How the questions above find their item.
    virtual Found locate(std::uint32_t key) const { return findInMenuBar(key); }

private:
    struct BarLease;
    std::shared_ptr<BarLease> mLease;
};
