#pragma once

// Keeps the desktop's panels out of the way without disturbing the menu bar.
class StDockUtilsBundle {
public:
    StDockUtilsBundle() = delete;

    static void setDockAutoHide(bool hide);
    static bool getDockAutoHide();
};
