#pragma once

#include <cstdint>
#include <string_view>

#include "platform/events/Keys.h"

namespace platform {
struct Event;
}

// The engine's key codes. Letters and digits are their upper-case characters.
namespace zfxKey {
enum : std::uint8_t {
    kBackspace = 8,
    kTab = 9,
    kReturn = 13,
    kEscape = 27,
    kSpace = 32,
    kPageUp,
    kPageDown,
    kEnd,
    kHome,
    kLeft,
    kUp,
    kRight,
    kDown,
    kInsert = 45,
    kDelete,
    kNum0 = 96,
    kMultiply = 106,
    kAdd,
    kSubtract = 109,
    kDecimal,
    kDivide,
    kF1,
    kNone = 255,
};
}  // namespace zfxKey

// A key with its modifiers, as windows, menus and controls pass it on.
struct zfxKeyStroke {
    static constexpr std::uint8_t kControl = 0x01;
    static constexpr std::uint8_t kCommand = 0x02;
    static constexpr std::uint8_t kShift = 0x04;
    static constexpr std::uint8_t kOption = 0x08;

    // All zero unless the event is a key press or release.
    static zfxKeyStroke fromEvent(const platform::Event& event);
    // "!+keyS": the marks are ! command, + shift, ? option and ^ control; a key is a character or a name.
    static zfxKeyStroke parse(std::string_view spec);

    constexpr std::uint32_t word() const { return std::uint32_t{code} << 24 | modifiers << 16 | character << 8; }
    constexpr bool isSameMenuKey(zfxKeyStroke other) const {
        return code == other.code && modifiers == other.modifiers;
    }
    platform::Key rawKey() const;
    platform::Modifiers rawModifiers() const;

    std::uint8_t code = 0;
    std::uint8_t modifiers = 0;
    std::uint8_t character = 0;  // Mac Roman. Zero with command held.
};
