/*
 * Translates between keys and the characters they type, in both directions, through one table
 * searched from the front. Where two keys share a character, the earlier row decides which key is
 * found, so the order of rows matters. Going from key to character and back may therefore end at
 * another key: kPadClear types the escape character, which leads to kEscape.
 */
#include "platform/events/Keys.h"

#include <algorithm>
#include <iterator>

namespace platform {
namespace {

// One row of the table. A key has at most one row, while a character may have several.
struct KeyCharacter {
    Key key;
    char16_t character;
};

// The main block comes before the keypad, so that it is found first.
// clang-format off
constexpr KeyCharacter kCharacters[] = {
    {Key::kA, 'a'}, {Key::kB, 'b'}, {Key::kC, 'c'}, {Key::kD, 'd'}, {Key::kE, 'e'}, {Key::kF, 'f'}, {Key::kG, 'g'},
    {Key::kH, 'h'}, {Key::kI, 'i'}, {Key::kJ, 'j'}, {Key::kK, 'k'}, {Key::kL, 'l'}, {Key::kM, 'm'}, {Key::kN, 'n'},
    {Key::kO, 'o'}, {Key::kP, 'p'}, {Key::kQ, 'q'}, {Key::kR, 'r'}, {Key::kS, 's'}, {Key::kT, 't'}, {Key::kU, 'u'},
    {Key::kV, 'v'}, {Key::kW, 'w'}, {Key::kX, 'x'}, {Key::kY, 'y'}, {Key::kZ, 'z'},
    {Key::k0, '0'}, {Key::k1, '1'}, {Key::k2, '2'}, {Key::k3, '3'}, {Key::k4, '4'},
    {Key::k5, '5'}, {Key::k6, '6'}, {Key::k7, '7'}, {Key::k8, '8'}, {Key::k9, '9'},
    {Key::kEqual, '='}, {Key::kMinus, '-'}, {Key::kComma, ','}, {Key::kSlash, '/'}, {Key::kPeriod, '.'},
    {Key::kSpace, ' '}, {Key::kReturn, kReturnCharacter}, {Key::kTab, kTabCharacter},
    {Key::kBackspace, kBackspaceCharacter}, {Key::kEscape, kEscapeCharacter}, {Key::kInsert, kInsertCharacter},
    {Key::kDelete, kDeleteCharacter}, {Key::kHome, kHomeCharacter}, {Key::kEnd, kEndCharacter},
    {Key::kPageUp, kPageUpCharacter}, {Key::kPageDown, kPageDownCharacter}, {Key::kLeft, kLeftCharacter},
    {Key::kRight, kRightCharacter}, {Key::kUp, kUpCharacter}, {Key::kDown, kDownCharacter},
    {Key::kPad0, '0'}, {Key::kPad1, '1'}, {Key::kPad2, '2'}, {Key::kPad3, '3'}, {Key::kPad4, '4'},
    {Key::kPad5, '5'}, {Key::kPad6, '6'}, {Key::kPad7, '7'}, {Key::kPad8, '8'}, {Key::kPad9, '9'},
    {Key::kPadDecimal, '.'}, {Key::kPadMultiply, '*'}, {Key::kPadAdd, '+'}, {Key::kPadDivide, '/'},
    {Key::kPadSubtract, '-'}, {Key::kPadEnter, kEnterCharacter}, {Key::kPadClear, kEscapeCharacter},
};
// clang-format on

}  // namespace

Key KeyForCharacter(char16_t character) {
    // Only letters are folded, so 'Q' finds kQ through 'q'. A shifted sign such as '!' has no row
    // and gives kNone.
    if (character >= 'A' && character <= 'Z') character += 'a' - 'A';
    // '-' stops at kMinus before it reaches kPadSubtract, while '+' has only its keypad row and
    // gives kPadAdd.
    const auto* found = std::ranges::find(kCharacters, character, &KeyCharacter::character);
    return found != std::end(kCharacters) ? found->key : Key::kNone;
}

char16_t CharacterForKey(Key key) {
    // The function keys share one character and have no rows, so they are tested first. For the
    // same reason KeyForCharacter cannot turn that character back into a key.
    if (std::ranges::count(kFunctionKeys, key)) return kFunctionKeyCharacter;
    const auto* found = std::ranges::find(kCharacters, key, &KeyCharacter::key);
    return found != std::end(kCharacters) ? found->character : 0;
}

}  // namespace platform
