#pragma once

#include <cstdint>
#include <vector>

#include "Gravix/Sources/OS/tString.h"
#include "Gravix/Sources/ZFX/zfxKeyStroke.h"

// What the framework knows of one item of a menu.
struct zfxMenuItem {
    tString text;
    std::uint16_t id = 0;
    zfxKeyStroke key;
};

// The records of one menu's items, in item order.
using zfxMenuItemList = std::vector<zfxMenuItem>;
