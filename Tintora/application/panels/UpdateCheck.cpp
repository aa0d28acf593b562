/*
 * Requests the version information at construction, if there is an address and the user wants
 * updates, and makes the offer later. The reply comes as a notification, which keeps the answer
 * and, for a higher version only, starts the timer that calls OfferUpdate.
 */
#include "Tintora/application/panels/UpdateCheck.h"

#include "Tintora/Sources/Interface/alerts/Alerts.h"
#include "Tintora/Sources/Utility/LocalizedString.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/settings/Settings.h"
#include "frameworks/QNDCheckForUpdates/CheckForUpdates.h"
#include "platform/base/Version.h"
#include "platform/events/EventLoop.h"
#include "platform/system/SystemVersion.h"
#include "platform/system/Web.h"

namespace Tintora {
namespace {

constexpr char kNotificationObject[] = "Crayonia";
constexpr std::chrono::seconds kPauseBeforeOffer{1};

}  // namespace

UpdateCheck::UpdateCheck()
    : mObserver(kCFUCheckForUpdatesCompletedNotificationName, kNotificationObject,
                [this](const platform::Notification& completed) {
                    mAnswer = completed.userInfo;
                    if (platform::CompareVersionStrings(mAnswer["Version"], platform::ProgramVersion()) > 0)
                        mOfferTimer.Start(kPauseBeforeOffer, kPauseBeforeOffer);
                }),
      mOfferTimer([this] { OfferUpdate(); }) {
    // The request goes out here, when the timer and mAnswer, which the observer's handler uses,
    // have been constructed.
    const std::string address = CopyAppPreference(kUpdateAddressKey).AsString();
    if (!address.empty() && CopyUserSetting(kAutomaticUpdatesKey).AsBool())
        CFUCheckForUpdates(address.c_str(), kNotificationObject);
}

void UpdateCheck::OfferUpdate() {
    // Never in the middle of a stroke or of another question.
    const RDisplayWindow& window = *App().getDisplayWindow();
    // Returning leaves the timer running, so the offer is tried again later.
    if (platform::IsButtonDown() || window.IsBusy() || window.GetCommandDepth() > 0) return;
    // Stopped before the alert, so that no second offer comes up while this one is open.
    mOfferTimer.Stop();
    // Works on a copy, so a new reply cannot change the page while the alert is open. A text
    // missing from the reply comes from the localized strings.
    const auto text = [answer = mAnswer](const char* key) {
        return answer[key].AsString(GetLocalizedString("Updates", key).bytes());
    };
    if (ShowAlert(text("AutoMessageTitle"), AlertKind::kYesNo, text("AutoMessageDescription")) == AlertResult::kYes)
        platform::OpenWebPage(text("DownloadPage"));
}

}  // namespace Tintora
