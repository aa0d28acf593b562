#pragma once

#include <cstdint>

namespace platform {

// Command is Ctrl, Option is Alt and Control is Super.
using Modifiers = std::uint32_t;
inline constexpr Modifiers kCommandKey = 0x0100;
inline constexpr Modifiers kShiftKey = 0x0200;
inline constexpr Modifiers kOptionKey = 0x0800;
inline constexpr Modifiers kControlKey = 0x1000;

// Raw key codes. A letter's code follows the keyboard layout.
enum class Key : std::uint8_t {
    // clang-format off
    kA = 0, kS, kD, kF, kH, kG, kZ, kX, kC, kV, kB = 11, kQ, kW, kE, kR, kY, kT,
    k1 = 18, k2, k3, k4, k6, k5, kEqual, k9, k7, kMinus, k8, k0,
    kO = 31, kU, kI = 34, kP, kReturn, kL, kJ, kK = 40, kComma = 43, kSlash, kN, kM, kPeriod,
    kTab = 48, kSpace, kBackspace = 51, kEscape = 53, kCommand = 55, kShift, kOption = 58, kControl,
    kPadDecimal = 65, kPadMultiply = 67, kPadAdd = 69, kPadClear = 71, kPadDivide = 75, kPadEnter, kPadSubtract = 78,
    kPad0 = 82, kPad1, kPad2, kPad3, kPad4, kPad5, kPad6, kPad7, kPad8 = 91, kPad9,
    kF5 = 96, kF6, kF7, kF3, kF8, kF9, kF11 = 103, kF13 = 105, kF14 = 107, kF10 = 109, kF12 = 111, kF15 = 113,
    kInsert = 114, kHome, kPageUp, kDelete, kF4, kEnd, kF2, kPageDown, kF1, kLeft, kRight, kDown, kUp,
    kNone = 255,
    // clang-format on
};

inline constexpr Key kFunctionKeys[] = {Key::kF1,  Key::kF2,  Key::kF3,  Key::kF4,  Key::kF5,
                                        Key::kF6,  Key::kF7,  Key::kF8,  Key::kF9,  Key::kF10,
                                        Key::kF11, Key::kF12, Key::kF13, Key::kF14, Key::kF15};

// What the keys that print nothing type.
inline constexpr char16_t kHomeCharacter = 1;
inline constexpr char16_t kEnterCharacter = 3;
inline constexpr char16_t kEndCharacter = 4;
inline constexpr char16_t kInsertCharacter = 5;
inline constexpr char16_t kBackspaceCharacter = 8;
inline constexpr char16_t kTabCharacter = 9;
inline constexpr char16_t kPageUpCharacter = 11;
inline constexpr char16_t kPageDownCharacter = 12;
inline constexpr char16_t kReturnCharacter = 13;
inline constexpr char16_t kFunctionKeyCharacter = 16;
inline constexpr char16_t kEscapeCharacter = 27;
inline constexpr char16_t kLeftCharacter = 28;
inline constexpr char16_t kRightCharacter = 29;
inline constexpr char16_t kUpCharacter = 30;
inline constexpr char16_t kDownCharacter = 31;
inline constexpr char16_t kDeleteCharacter = 127;

// kNone when no key types the character.
Key KeyForCharacter(char16_t character);
// Letters come in lower case. Zero for a modifier key.
char16_t CharacterForKey(Key key);

}  // namespace platform
