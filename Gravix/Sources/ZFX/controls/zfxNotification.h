#pragma once

#include <cstdint>

enum zfxNotificationKind : std::uint32_t {
    kNotifyMouseDown = 0,
    kNotifyMouseMoved,
    kNotifyMouseUp,
    kNotifyFocusIn,
    kNotifyFocusOut,
    kNotifyKeyDown,
    kNotifyKeyUp,
    kNotifyTextChanged = 20,
    kNotifyLineDown = 32,
    kNotifyLineUp,
    kNotifyPageDown,
    kNotifyPageUp,
    kNotifyThumbTrack,  // These two carry the scroll bar's value.
    kNotifyThumbDone,
    kNotifyRowDoubleClick = 40,  // These two carry the row, from 1.
    kNotifyRowSelect,
    kNotifyClicked = 1000,
};

// What a control tells its window.
struct zfxNotification {
    zfxNotificationKind kind = kNotifyMouseDown;
    std::uint16_t id = 0;
    std::uint32_t value = 0;

    friend bool operator==(const zfxNotification&, const zfxNotification&) = default;
};
