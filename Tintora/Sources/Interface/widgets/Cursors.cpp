/*
 * Loads a cursor by its number, so that 15 means resource 10015, and shows it in the current
 * colour; kUnchanged leaves the cursor alone.
 */
#include "Tintora/Sources/Interface/widgets/Cursors.h"

#include "Gravix/graphics/cursors/dcCursor.h"
#include "Gravix/resources/archives/LoadedResource.h"
#include "Tintora/Sources/Interface/widgets/CurrentColor.h"

namespace Tintora {

void ShowCursor(int cursorID) {
    constexpr int kFirstCursorResource = 10000;
    if (cursorID == CursorID::kUnchanged) return;
    const LoadedResource record("tCUR"_cc, kFirstCursorResource + cursorID);
    (void)dcSetCursor(record ? dcCursor(record.bytes()) : dcCursor(), &GetCurrentColor());
}

}  // namespace Tintora
