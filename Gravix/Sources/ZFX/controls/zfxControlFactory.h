#pragma once

// Turns the items of a dialog's item list into controls.

#include <optional>
#include <string>

#include "Gravix/Sources/ZFX/zfxResources.h"

class zfxControl;
class zfxWindow;

struct controlItemRecord {
    static constexpr std::uint8_t kDisabledBit = 0x80;

    Rect rect;
    zfxItemType type = zfxItemType::kRegistered;  // The disabled bit is ignored.
    std::uint16_t id = 0;                         // For a resource control, of its 'CNTL'.
    std::string text;
    std::string className;
};

// Null for an unknown type or class, and for a missing 'CNTL'. The control belongs to `owner`.
zfxControl* createControlFromItem(controlItemRecord item, zfxWindow& owner);
zfxControl* createRegisteredControl(const controlItemRecord& item, zfxWindow& owner);
// Rewrites a resource control's item as the plain one that its 'CNTL' describes. False when that is missing.
[[nodiscard]] bool loadControlResource(controlItemRecord& item);

// Fills class name, text and id from "class\text\id" or "text\id". Without a backslash nothing changes.
void splitItemText(std::string_view itemText, controlItemRecord& item);

struct ControlResource {
    Rect bounds;
    platform::ControlKind kind = platform::ControlKind::kNone;
    std::string title;
};
std::optional<ControlResource> readControlResource(std::uint16_t id);

using zfxCreateControl = zfxControl* (*)(zfxWindow& owner, std::uint16_t id, const Rect& bounds, const char* text);
// Names are matched without regard to case; the first registration of a name holds.
void registerControlClass(std::string_view name, zfxCreateControl create);
// A start-up hook.
int registerDialogControlClasses();
