/*
 * Translates key strokes between platform events, specs such as "!+keyS" and the engine's one-byte
 * codes. Two tables drive it: kModifiers for the four modifier keys, and the one behind keyTable()
 * for the other keys. fromEvent and parse fill a zfxKeyStroke from them, while rawKey and
 * rawModifiers go back to the platform's values. Table searches take the first match, so the order
 * of entries matters.
 */
#include "Gravix/Sources/ZFX/zfxKeyStroke.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/events/Event.h"

using platform::Key;

namespace {

// One modifier in all its forms: mark and name in a spec, engine flag, platform mask and the key
// itself.
struct Modifier {
    char mark;
    std::string_view name;
    std::uint8_t flag;
    platform::Modifiers raw;
    Key key;
};

constexpr Modifier kModifiers[] = {
    {'^', "CONTROL", zfxKeyStroke::kControl, platform::kControlKey, Key::kControl},
    {'!', "COMMAND", zfxKeyStroke::kCommand, platform::kCommandKey, Key::kCommand},
    {'+', "SHIFT", zfxKeyStroke::kShift, platform::kShiftKey, Key::kShift},
    {'?', "OPTION", zfxKeyStroke::kOption, platform::kOptionKey, Key::kOption},
};

struct NamedKey {
    // Owned, because the digit, pad and function key names are built at run time.
    std::string name;
    int code;
    Key key;
};

// ENTER shares code 13 with RETURN and must stay behind it: both keys give 13 in engineCode, and
// rawKey turns 13 back into Key::kReturn.
std::vector<NamedKey> makeKeyTable() {
    using namespace zfxKey;
    // clang-format off
    std::vector<NamedKey> keys = {
        {"BACKSPACE", kBackspace, Key::kBackspace}, {"TAB", kTab, Key::kTab},
        {"RETURN", kReturn, Key::kReturn}, {"ENTER", kReturn, Key::kPadEnter},
        {"ESCAPE", kEscape, Key::kEscape}, {"SPACE", kSpace, Key::kSpace},
        {"PAGEUP", kPageUp, Key::kPageUp}, {"PAGEDOWN", kPageDown, Key::kPageDown},
        {"END", kEnd, Key::kEnd}, {"HOME", kHome, Key::kHome},
        {"LEFT", kLeft, Key::kLeft}, {"UP", kUp, Key::kUp}, {"RIGHT", kRight, Key::kRight}, {"DOWN", kDown, Key::kDown},
        {"INSERT", kInsert, Key::kInsert}, {"DELETE", kDelete, Key::kDelete},
        {"MULTIPLY", kMultiply, Key::kPadMultiply}, {"ADD", kAdd, Key::kPadAdd},
        {"SUBTRACT", kSubtract, Key::kPadSubtract}, {"DECIMAL", kDecimal, Key::kPadDecimal},
        {"DIVIDE", kDivide, Key::kPadDivide}, {"F16", kF1 + 15, Key::kNone},
    };
    constexpr Key kPadDigits[] = {Key::kPad0, Key::kPad1, Key::kPad2, Key::kPad3, Key::kPad4,
                                  Key::kPad5, Key::kPad6, Key::kPad7, Key::kPad8, Key::kPad9};
    // clang-format on
    for (const char character : std::string_view("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"))
        keys.push_back({std::string(1, character), character, platform::KeyForCharacter(character)});
    // NUM7 gets 96 + 7 = 103, distinct from the plain digit 7, whose code is its character, 55.
    for (int n = 0; n < std::ssize(kPadDigits); ++n)
        keys.push_back({"NUM" + std::to_string(n), kNum0 + n, kPadDigits[n]});
    for (int n = 0; n < std::ssize(platform::kFunctionKeys); ++n)
        keys.push_back({"F" + std::to_string(n + 1), kF1 + n, platform::kFunctionKeys[n]});
    return keys;
}

// Built by the first call and shared by all later ones, so references and iterators into it stay
// valid.
const std::vector<NamedKey>& keyTable() {
    static const std::vector<NamedKey> table = makeKeyTable();
    return table;
}

std::uint8_t engineCode(Key key) {
    // The F16 entry holds Key::kNone, so without this test an event with no key would match it and
    // get code 127.
    if (key == Key::kNone) return zfxKey::kNone;
    for (const Modifier& modifier : kModifiers)
        if (modifier.key == key) return modifier.flag;
    // A modifier pressed by itself has already left with its flag as the code, for instance 4 for
    // shift.
    const auto found = std::ranges::find(keyTable(), key, &NamedKey::key);
    return static_cast<std::uint8_t>(found != keyTable().end() ? found->code : zfxKey::kNone);
}

// Applies the longest name that `text` starts with, and returns its length: all of the text when there is none.
std::size_t readKeyName(std::string_view text, zfxKeyStroke& stroke) {
    // Modifiers come first, or "SHIFT" would be read as the key S.
    for (const Modifier& modifier : kModifiers) {
        if (!text.starts_with(modifier.name)) continue;
        stroke.modifiers |= modifier.flag;
        return modifier.name.size();
    }
    std::size_t length = 0;
    for (const NamedKey& key : keyTable()) {
        // For "NUM5" the entry N matches first and sets 78; the longer NUM5 then replaces it with
        // 96 + 5 = 101.
        if (key.name.size() <= length || !text.starts_with(key.name)) continue;
        length = key.name.size();
        stroke.code = static_cast<std::uint8_t>(key.code);
    }
    return length > 0 ? length : text.size();
}

}  // namespace

zfxKeyStroke zfxKeyStroke::fromEvent(const platform::Event& event) {
    using platform::EventKind;
    if (!platform::EventMask{EventKind::kKeyDown, EventKind::kAutoKey, EventKind::kKeyUp, EventKind::kTextInput}.Has(
            event.kind))
        return {};

    // A key without an engine code gives 255 here, unlike the 0 returned for other kinds of event.
    zfxKeyStroke stroke{.code = engineCode(event.key), .character = event.character};
    for (const Modifier& modifier : kModifiers)
        if (event.modifiers & modifier.raw) stroke.modifiers |= modifier.flag;
    // Control decides first: with it held, a character below 0x80 stays, even if command is down
    // too. Without control, command drops the character.
    const bool dropsCharacter = stroke.modifiers & kControl ? stroke.character >= 0x80 : stroke.modifiers & kCommand;
    if (dropsCharacter) stroke.character = 0;
    return stroke;
}

// Modifiers add up, while a later key overwrites the code of an earlier one. "!+keyS" gives
// modifiers 2 | 4 = 6 and code 83.
zfxKeyStroke zfxKeyStroke::parse(std::string_view spec) {
    constexpr std::string_view kNamePrefix = "key";
    zfxKeyStroke stroke;
    while (!spec.empty()) {
        // A bare "key" has no name after it, so it is read as three single characters, of which
        // the last, y, remains as the code.
        if (spec.size() > kNamePrefix.size() && spec.starts_with(kNamePrefix)) {
            spec.remove_prefix(kNamePrefix.size());
            spec.remove_prefix(readKeyName(spec, stroke));
            continue;
        }
        const auto* modifier = std::ranges::find(kModifiers, spec.front(), &Modifier::mark);
        if (modifier != std::end(kModifiers))
            stroke.modifiers |= modifier->flag;
        else
            stroke.code = static_cast<std::uint8_t>(spec.front());
        spec.remove_prefix(1);
    }
    return stroke;
}

Key zfxKeyStroke::rawKey() const {
    const auto found = std::ranges::find(keyTable(), code, &NamedKey::code);
    // Codes outside the table, such as 47 from a "/" in a spec, are looked up as characters.
    return found != keyTable().end() ? found->key : platform::KeyForCharacter(code);
}

platform::Modifiers zfxKeyStroke::rawModifiers() const {
    platform::Modifiers raw = 0;
    for (const Modifier& modifier : kModifiers)
        if (modifiers & modifier.flag) raw |= modifier.raw;
    return raw;
}
