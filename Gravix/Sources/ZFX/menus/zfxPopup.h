#pragma once

#include <vector>

#include "Gravix/Sources/ZFX/menus/zfxMenu.h"
#include "Gravix/Sources/ZFX/menus/zfxMenuItem.h"

namespace platform {
class Menu;
}

// One menu, with the records of its items and its submenus, all of which it owns. In its own operations a key below
// 0x10000 is an item's index.
class zfxPopup : public zfxMenu {
public:
    static constexpr std::string_view kClassName = "zfxPopup";

    zfxPopup();
    // Each item's text is "visible text\id\key", and is cut down to the first of these.
    explicit zfxPopup(std::unique_ptr<platform::Menu> menu);
    // Takes a menu out of the bar; position 1 is the first.
    zfxPopup(zfxMenu& menuBar, int position);
    ~zfxPopup() override;
    bool isKindOf(std::string_view name) const override;

    // From a 'MENU' resource. Throws when there is none.
    static std::unique_ptr<zfxPopup> load(int menuId);
    static zfxMenuItem makeMenuItem(std::string_view itemText);

    platform::Menu* getMenuRef() const { return mMenu.get(); }
    int getMenuId() const;
    zfxMenuItem* itemAt(int index);

    std::uint16_t getLastIndex() const override;
    // After the item at index `position`.
    void insert(std::uint16_t position, const char* text, std::uint16_t id) override;
    void insertSeparator(std::uint16_t position, std::uint16_t id);
    void insertPopup(std::uint16_t position, std::unique_ptr<zfxPopup> popup) override;
    void insertItemAt(int index, zfxMenuItem item, platform::MenuItem shown);
    void removeItemAt(int index);

    virtual void setItemChecked(std::uint32_t key, bool checked);
    virtual void setItemEnabled(std::uint32_t key, bool enabled);
    virtual void setItemTitle(std::uint32_t key, const char* text);
    // These search the submenus too.
    virtual Found findItem(std::uint32_t key);
    virtual Found findItemByKeyStroke(zfxKeyStroke keyStroke);
    virtual zfxPopup* findPopupById(int menuId);
    virtual std::unique_ptr<zfxMenuItem> takeItem(std::uint32_t key);
    // These do not.
    virtual Found itemByKey(std::uint32_t key);
    virtual Found itemByKeyStroke(zfxKeyStroke keyStroke);

protected:
    Found locate(std::uint32_t key) const override;

private:
    std::unique_ptr<platform::Menu> mMenu;
    zfxMenuItemList mItems;
    zfxMenuList mSubmenus;
};
