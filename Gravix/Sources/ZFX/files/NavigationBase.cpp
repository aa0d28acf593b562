/*
 * Runs a file dialog to its end and keeps the choice for later, with one flag shared by all
 * dialogs. The options must be set before RunDialog.
 */
#include "Gravix/Sources/ZFX/files/NavigationBase.h"

#include "platform/base/Immortal.h"

namespace {

bool gDialogRunning = false;

}  // namespace

NavigationHost& NavigationBase::Host() {
    return platform::Immortal<NavigationHost>();
}

bool NavigationBase::IsDialogRunning() {
    return gDialogRunning;
}

Status NavigationBase::MakeDefaultLocation(const tFilePath& folder) {
    // A refused folder leaves the earlier one in place.
    if (!folder.isFolder()) return kBadLocation;
    mCreationOptions.folder = folder.native();
    return kNoError;
}

void NavigationBase::RunDialog(platform::FileDialog::Mode mode) {
    mResult.reset();
    // However far a child wanders, there is a way back.
    if (!mCreationOptions.folder.empty())
        mCreationOptions.shortcuts.insert(mCreationOptions.shortcuts.begin(), mCreationOptions.folder);

    Host().runningChanged(true);
    // Restores the previous flag instead of false, so a nested dialog leaves the outer one marked
    // as running.
    const ScopeExit finish([wasRunning = std::exchange(gDialogRunning, true)] {
        gDialogRunning = wasRunning;
        Host().runningChanged(false);
    });
    if (const auto choice = platform::FileDialog(mode, mCreationOptions).Run(*this)) {
        mResult = tFilePath(*choice);
        mChosenName = choice->filename();
    }
}
