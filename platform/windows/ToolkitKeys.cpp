/*
 * Translates the toolkit's key codes and modifier flags into the program's own for incoming key
 * events, and back again to write a shortcut as text. Small tables of pairs serve both directions
 * and are searched from the top, so the first match wins. Keys outside the tables go by their
 * place among the function keys or by their character.
 */
#include "platform/windows/ToolkitKeys.h"

#include <QKeySequence>

namespace platform {
namespace {

// Ctrl plays the command key and Meta the control key. ModifierOfKey must keep to the same
// pairing, or ModifiersAfter would set one flag and clear another.
constexpr std::pair<Qt::KeyboardModifier, Modifiers> kModifiers[] = {{Qt::ControlModifier, kCommandKey},
                                                                     {Qt::ShiftModifier, kShiftKey},
                                                                     {Qt::AltModifier, kOptionKey},
                                                                     {Qt::MetaModifier, kControlKey}};

// clang-format off
constexpr std::pair<int, Key> kNamedKeys[] = {
    {Qt::Key_Return, Key::kReturn}, {Qt::Key_Enter, Key::kPadEnter}, {Qt::Key_Tab, Key::kTab},
    {Qt::Key_Backtab, Key::kTab}, {Qt::Key_Backspace, Key::kBackspace}, {Qt::Key_Escape, Key::kEscape},
    {Qt::Key_Insert, Key::kInsert}, {Qt::Key_Delete, Key::kDelete}, {Qt::Key_Home, Key::kHome},
    {Qt::Key_End, Key::kEnd}, {Qt::Key_PageUp, Key::kPageUp}, {Qt::Key_PageDown, Key::kPageDown},
    {Qt::Key_Left, Key::kLeft}, {Qt::Key_Right, Key::kRight}, {Qt::Key_Up, Key::kUp}, {Qt::Key_Down, Key::kDown},
    {Qt::Key_Clear, Key::kPadClear},
};

// The toolkit gives a pad digit the same code as the digit in the top row, so these count only
// with KeypadModifier set.
constexpr std::pair<int, Key> kPadKeys[] = {
    {'0', Key::kPad0}, {'1', Key::kPad1}, {'2', Key::kPad2}, {'3', Key::kPad3}, {'4', Key::kPad4},
    {'5', Key::kPad5}, {'6', Key::kPad6}, {'7', Key::kPad7}, {'8', Key::kPad8}, {'9', Key::kPad9},
    {'.', Key::kPadDecimal}, {',', Key::kPadDecimal}, {'*', Key::kPadMultiply}, {'+', Key::kPadAdd},
    {'/', Key::kPadDivide}, {'-', Key::kPadSubtract},
};
// clang-format on

Modifiers ModifierOfKey(int toolkitKey) {
    switch (toolkitKey) {
        case Qt::Key_Control:
            return kCommandKey;
        case Qt::Key_Shift:
            return kShiftKey;
        case Qt::Key_Alt:
            return kOptionKey;
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
            return kControlKey;
        default:
            return 0;
    }
}

// Tab is listed twice, and Key_Tab stands before Key_Backtab, so kTab gives Key_Tab. The toolkit's
// letter codes are the capitals, hence toUpper: 's' becomes 'S'.
int ToolkitKey(Key key) {
    for (const auto& [theirs, ours] : kNamedKeys)
        if (ours == key) return theirs;
    if (const auto* found = std::ranges::find(kFunctionKeys, key); found != std::end(kFunctionKeys))
        return Qt::Key_F1 + static_cast<int>(found - kFunctionKeys);
    return QChar(CharacterForKey(key)).toUpper().unicode();
}

}  // namespace

Modifiers ModifiersFrom(Qt::KeyboardModifiers modifiers) {
    Modifiers result = 0;
    for (const auto& [theirs, ours] : kModifiers)
        if (modifiers & theirs) result |= ours;
    return result;
}

Modifiers ModifiersAfter(const QKeyEvent& event) {
    // The toolkit reports the state before the event. Releasing Shift with Ctrl held gives command
    // and shift here, and taking away the key's own flag leaves command.
    const Modifiers before = ModifiersFrom(event.QInputEvent::modifiers());
    const Modifiers own = ModifierOfKey(event.key());
    return event.type() == QEvent::KeyPress ? before | own : before & ~own;
}

Key KeyFrom(const QKeyEvent& event) {
    const int key = event.key();
    if (event.modifiers() & Qt::KeypadModifier)
        for (const auto& [theirs, ours] : kPadKeys)
            if (theirs == key) return ours;
    // Pad keys that are not in kPadKeys, such as Enter or an arrow, are found here.
    for (const auto& [theirs, ours] : kNamedKeys)
        if (theirs == key) return ours;
    // Key_F3 gives index 2. A function key past the end of the table falls through to kNone, as
    // its code is far above '~'.
    if (key >= Qt::Key_F1 && key - Qt::Key_F1 < std::ssize(kFunctionKeys)) return kFunctionKeys[key - Qt::Key_F1];
    return key >= ' ' && key <= '~' ? KeyForCharacter(static_cast<char16_t>(key)) : Key::kNone;
}

QString ShortcutText(Key key, Modifiers modifiers) {
    int combination = ToolkitKey(key);
    for (const auto& [theirs, ours] : kModifiers)
        if (modifiers & ours) combination |= static_cast<int>(theirs);
    return QKeySequence(combination).toString(QKeySequence::NativeText).replace("Meta", "Super");
}

}  // namespace platform
