/*
 * Waits until the input has been quiet for a while, then starts the hint of the item under the
 * mouse. Input, settings and activity messages go through RestartTimer, which takes the hint down
 * and begins a new wait. The timer's message leads to OnTimeout, which looks for an item and
 * decides how long the next wait is.
 */
#include "Tintora/application/help/RAutoHelpHandler.h"

#include "Tintora/application/AppMessage.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/settings/PreferenceKeys.h"
#include "Tintora/application/settings/Settings.h"
#include "Tintora/application/window/RDisplayWindow.h"
#include "platform/windows/Application.h"

namespace Tintora {
RAutoHelpHandler::RAutoHelpHandler() {
    Register(kHelpWatchedEvents);
    ReloadSettings();
}

RAutoHelpHandler::~RAutoHelpHandler() {
    StopHelp();
    mTimer.Stop();
    Unregister();
}

void RAutoHelpHandler::ReloadSettings() {
    const platform::Value enabled = CopyUserSetting(kProvideHintsKey);
    // A missing setting means that hints are on.
    mEnabled = enabled.IsNull() || enabled.AsInt() != 0;
    if (enabled.IsNull()) mSpeech = {};
    if (mEnabled) {
        const platform::Value speak = CopyUserSetting(kSpeakHintsKey);
        if (!speak.IsNull()) mSpeech.speak = speak.AsInt() != 0;
        if (mSpeech.speak) {
            const platform::Value delay = CopyUserSetting(kDelayBeforeSpeakingHintsKey);
            // The delay may be stored as text or as a number; text that does not begin with a
            // number gives 0.
            mSpeech.delaySeconds = delay.IsString() ? std::atoi(delay.AsString().c_str()) : delay.AsInt();
        }
    }
    RestartTimer();
}

void RAutoHelpHandler::RestartTimer() {
    StopHelp();
    if (mEnabled)
        mTimer.Start(mFollowUp ? kFollowUpPauseMs : kFirstPauseMs);
    else
        mTimer.Stop();
    Reinsert(true);
    mHintShowing = false;
}

bool RAutoHelpHandler::OnTimeout() {
    Reinsert(true);
    // A balloon would lie under the menu or beside the dialog, and tell of a button that cannot be pressed.
    const RDisplayWindow* const window = App().getDisplayWindow();
    const bool inTheWay =
        platform::IsDialogOrMenuOpen() || (window && (window->IsTrackingMenu() || window->GetCommandDepth() > 0));
    mHintShowing = !inTheWay && StartHelpAtPoint(App().GetMouseInLayout());
    // A hint that showed makes the next wait 300 ms; a timeout that showed none brings back the
    // 3000 ms.
    mFollowUp = mHintShowing;
    return mHintShowing;
}

void RAutoHelpHandler::HandleMessage(const zfMessage& message, MessageWord /*extra*/) {
    if (message.code == "TOut"_cc) {
        // The timer is one-shot, so a timeout refused here is lost, and the next restart begins a
        // new wait.
        if (mEnabled && !mPaused && mAllowed) OnTimeout();
        return;
    }
    switch (message.code.As<AppMessage>()) {
        case AppMessage::kRestartHints:
            ReloadSettings();
            break;
        case AppMessage::kActivityBegan:
            mPaused = true;
            mFollowUp = false;
            // This takes the hint down at once. The timer may still run, but its message is
            // ignored while mPaused is set.
            RestartTimer();
            break;
        case AppMessage::kActivityEnded:
            // An end without a beginning changes nothing.
            if (std::exchange(mPaused, false)) RestartTimer();
            break;
        case AppMessage::kToggleHints:
            mEnabled = !mEnabled;
            RestartTimer();
            break;
        case AppMessage::kAllowHints:
            // Unlike the other cases this does not restart the wait, so a hint already up stays.
            mAllowed = message.shortParam != 0;
            break;
        default:
            break;
    }
}

}  // namespace Tintora
