#pragma once

// Inside the layer: the desktop's menus. Each call returns what the user picked, and sends no events.

#include "platform/windows/Menu.h"

namespace platform {

// Stored menus may name themselves as their own submenus.
inline constexpr int kMaxMenuDepth = 8;

MenuSelection RunMenuBarWidget(Point where);
MenuSelection RunPopUpWidget(const Menu& menu, Point where);

}  // namespace platform
