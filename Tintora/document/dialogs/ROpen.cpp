/*
 * Runs the plain open dialog and remembers the chosen file's folder for its kind; two helpers
 * switch the active window's look around a native dialog.
 */
#include "Tintora/document/dialogs/ROpen.h"

#include "Gravix/Sources/ZFX/windows/zfxWindow.h"

namespace Tintora {

void ROpen::Open(DialogKind kind) {
    Run();
    OpenDialogStuff* record = OpenDialogStuff::ForKind(kind);
    if (record && mResult) record->SetFolder(mResult->parent());
}

void DeactivateFrontWindow() {
    if (zfxWindow* window = zfxWindow::state().active) window->deactivate();
}

void ReactivateFrontWindow() {
    if (zfxWindow* window = zfxWindow::state().active) window->activate();
}

}  // namespace Tintora
