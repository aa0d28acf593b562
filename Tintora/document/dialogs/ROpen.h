#pragma once

#include "Gravix/Sources/ZFX/files/FileGetter.h"
#include "Tintora/document/dialogs/OpenDialogStuff.h"

namespace Tintora {

// The plain open dialog, without previews or controls.
class ROpen final : public FileGetter {
public:
    // The choice is GetResult(); its folder is remembered for the kind.
    void Open(DialogKind kind);
};

// Around a native dialog, so that the window with the keyboard focus does not look active behind it.
void DeactivateFrontWindow();
void ReactivateFrontWindow();

}  // namespace Tintora
