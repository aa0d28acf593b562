/*
 * Shows the progress of a job that runs on the caller's own stack. SetProgress handles waiting
 * events each time, and that is how a click on Cancel reaches the flag that the job reads through
 * IsCancelled.
 */
#include "Tintora/Sources/Interface/alerts/VDriverProgressDialog.h"

#include <algorithm>

#include "Tintora/Sources/Interface/native/NoticeWindow.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/application/AppMessage.h"
#include "Tintora/application/messaging/ApplicationListener.h"
#include "platform/events/EventLoop.h"

namespace Tintora {

VDriverProgressDialog::VDriverProgressDialog(const tString& message)
    : VDriverDialog(
          {.message = message.bytes(), .buttons = {GetLocalizedString("Cancel").bytes()}, .hasProgressBar = true}) {}

VDriverProgressDialog::~VDriverProgressDialog() {
    // The window still exists here, because the base destructor hides it later. A dialog that was
    // never shown sent no kCoachOff and so sends no kCoachOn.
    if (GetWindow()) TellApplication({AppMessage::kCoachOn});
}

void VDriverProgressDialog::Show() {
    if (GetWindow()) return;
    TellApplication({AppMessage::kCoachOff});
    ShowWindow();
    // Brings the new window up to a value that was set before it existed.
    SetProgress(mProgress);
}

void VDriverProgressDialog::SetMessage(const tString& text) {
    mContents.message = text.bytes();
    if (GetWindow()) GetWindow()->SetMessage(mContents.message);
}

void VDriverProgressDialog::SetProgress(int value) {
    mProgress = std::clamp(value, 0, 100);
    if (!GetWindow()) return;
    GetWindow()->SetProgress(mProgress);
    platform::PollEvents();
}

}  // namespace Tintora
