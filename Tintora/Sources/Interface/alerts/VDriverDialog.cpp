/*
 * Owns the native window of a dialog and keeps a list of the dialogs that are showing, the latest
 * at the back. ShowWindow and HideWindow change both together, so a dialog is listed exactly while
 * it has a window.
 */
#include "Tintora/Sources/Interface/alerts/VDriverDialog.h"

#include <utility>

#include "Tintora/Sources/Interface/native/NoticeWindow.h"
#include "platform/base/Immortal.h"

namespace Tintora {
namespace {

std::vector<VDriverDialog*>& Showing() {
    return platform::Immortal<std::vector<VDriverDialog*>>();
}

}  // namespace

VDriverDialog::VDriverDialog(Contents contents) : mContents(std::move(contents)) {}

VDriverDialog::~VDriverDialog() {
    // Does no harm after an earlier HideWindow, since both of its steps accept a dialog that is
    // not showing.
    HideWindow();
}

VDriverDialog* VDriverDialog::GetFront() {
    return Showing().empty() ? nullptr : Showing().back();
}

void VDriverDialog::ShowWindow() {
    if (mWindow) return;
    mWindow = std::make_unique<NoticeWindow>(*this);
    Showing().push_back(this);
}

void VDriverDialog::HideWindow() {
    std::erase(Showing(), this);
    mWindow.reset();
}

}  // namespace Tintora
