/*
 * Passes menu changes on to the open Menus, held by a pointer that does not own it. While none is
 * open, changes do nothing and spell checking reads as off.
 */
#include "Tintora/application/hosts/Menus.h"

namespace Tintora {
namespace {

Menus* sMenus = nullptr;

}  // namespace

void Menus::SetOpen(Menus* window) {
    sMenus = window;
}

Menus* Menus::Find() {
    return sMenus;
}

void EnableMenuItem(int item, bool enable) {
    if (Menus* const menus = Menus::Find()) menus->EnableMenuItem(item, enable);
}

void DisableMenuItem(int item) {
    EnableMenuItem(item, false);
}

tString SwapMenuItemText(int item, const tString& text) {
    Menus* const menus = Menus::Find();
    if (!menus) return {};
    // The old text is read before it is replaced, so that the caller can put it back later.
    const tString before = menus->GetMenuItemText(item);
    menus->SetMenuItemText(item, text);
    return before;
}

bool IsSpellCheckingOn() {
    const Menus* const menus = Menus::Find();
    return menus && menus->IsSpellCheckingOn();
}

}  // namespace Tintora
