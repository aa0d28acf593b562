#pragma once

// Inside the layer: the toolkit's keys and ours.

#include <QKeyEvent>

#include "platform/events/Keys.h"

namespace platform {

Modifiers ModifiersFrom(Qt::KeyboardModifiers modifiers);
// The modifiers as they are after the event, which may be the press or release of one.
Modifiers ModifiersAfter(const QKeyEvent& event);
Key KeyFrom(const QKeyEvent& event);
// "Ctrl+Shift+S"
QString ShortcutText(Key key, Modifiers modifiers);

}  // namespace platform
