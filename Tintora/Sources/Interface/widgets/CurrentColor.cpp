/*
 * Keeps the program's one current colour and passes each change on to the cursor, so that both
 * agree.
 */
#include "Tintora/Sources/Interface/widgets/CurrentColor.h"

#include "Gravix/graphics/cursors/dcCursor.h"

namespace Tintora {
namespace {

constinit dcColor gCurrentColor{0, 255, 0};

}  // namespace

const dcColor& GetCurrentColor() {
    return gCurrentColor;
}

void SetCurrentColor(const dcColor& color) {
    gCurrentColor = color;
    dcSetCursorColor(color);
}

}  // namespace Tintora
