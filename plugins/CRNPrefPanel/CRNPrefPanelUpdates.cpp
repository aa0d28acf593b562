/*
 * Looks for a newer version through functions found by name in a separate framework, and reports
 * the outcome in sheets. The same entry point starts and cancels: onCheckNowUpdates tests the
 * update mode to decide which. The outcome comes back as a notification, whose handler first drops
 * the observers and leaves update mode, then shows a sheet if there is something to say.
 * mWhatSheet remembers the sheet on show so that restoreSheet can build it again.
 */
#include <QMessageBox>
#include <QPushButton>

#include "frameworks/QNDCheckForUpdates/CheckForUpdates.h"
#include "platform/base/Version.h"
#include "platform/system/Web.h"
#include "platform/windows/Theme.h"
#include "plugins/CRNPrefPanel/CRNPrefPanel.h"

namespace {

// The check and its observers are given this same object. With a different one on either side the
// handlers would not match the notifications, and the panel would stay in update mode.
constexpr char kNotificationObject[] = "Crayonia Preferences";

}  // namespace

// The path is taken relative to the bundle's folder. Without a string there the result is null, so
// callers test it before the call.
void* CRNPrefPanel::findUpdateFunction(const char* name) const {
    const platform::Value& path = mBundle.Info()["QNDCheckForUpdatesFrameworkPath"];
    return path.IsString() ? platform::FindLibrarySymbol(mBundle.Folder() / path.AsString(), name) : nullptr;
}

void CRNPrefPanel::onCheckNowUpdates() {
    const auto check = reinterpret_cast<decltype(&CFUCheckForUpdates)>(findUpdateFunction("CFUCheckForUpdates"));
    const auto stop =
        reinterpret_cast<decltype(&CFUTerminateCheckForUpdates)>(findUpdateFunction("CFUTerminateCheckForUpdates"));
    // Both functions are required before a check starts, since one that could not be cancelled
    // would keep OK and Cancel disabled until it ended.
    if (!check || !stop) return;
    if (isInUpdateMode()) {
        mUpdateObservers.emplace_back(
            kCFUCheckForUpdatesTerminatedNotificationName, kNotificationObject,
            [this](const platform::Notification&) { updateCheckingNotificationTerminated(); });
        return stop();
    }

    // The mode and the observers are in place before the check is called, so an answer that comes
    // during the call still finds its handler.
    setUpdateMode(true);
    mUpdateObservers.emplace_back(
        kCFUCheckForUpdatesCompletedNotificationName, kNotificationObject,
        [this](const platform::Notification& completed) { updateCheckingNotificationComplete(completed.userInfo); });
    mUpdateObservers.emplace_back(kCFUCheckForUpdatesFailedNotificationName, kNotificationObject,
                                  [this](const platform::Notification&) { updateCheckingNotificationFailed(); });
    check(mUpdatesURLStr.c_str(), kNotificationObject);
}

void CRNPrefPanel::updateCheckingNotificationComplete(const platform::Value& answer) {
    resetCheckForUpdates();
    // Equal versions compare as 0 and so count as up to date.
    if (platform::CompareVersionStrings(answer["Version"], mCrayoniaVersion) <= 0) return upToDateSheet();
    const platform::Value own = mBundle.ReadResource("Localizable.plist");
    // The text in the answer goes first; the bundle's own text for the same key is the fallback.
    const auto text = [&](const char* key) { return answer[key].AsString(own[key].AsString()); };
    mUpdatePageURLStr = text("DownloadPage");
    mUpdateSheetTitle = text("ManualMessageTitle");
    mUpdateSeetMessage = text("ManualMessageDescription");
    newUpdatesSheet();
}

void CRNPrefPanel::updateCheckingNotificationFailed() {
    resetCheckForUpdates();
    failedSheet();
}

void CRNPrefPanel::updateCheckingNotificationTerminated() {
    resetCheckForUpdates();
}

void CRNPrefPanel::resetCheckForUpdates() {
    // Dropping the observers at the end of a check keeps the next one from being reported twice.
    mUpdateObservers.clear();
    setUpdateMode(false);
}

void CRNPrefPanel::setUpdateMode(bool checking) {
    mIsInUpdateMode = checking;
    // The items validate against this panel, so the flag has to be set before the loop.
    for (CRNToolbarItem* item : mToolbarItems) item->validate(*this);
    mOkButton->setEnabled(!checking);
    mCancelButton->setEnabled(!checking);
    if (checking)
        currentPage()->_startProgressAnimation();
    else
        currentPage()->_stopProgressAnimation();
}

// The sheet for a new version can be built again because its title, message and page address are
// kept in members, not in the sheet.
void CRNPrefPanel::restoreSheet() {
    switch (mWhatSheet) {
        case kFailedSheet:
            return failedSheet();
        case kUpToDateSheet:
            return upToDateSheet();
        case kNewUpdatesSheet:
            return newUpdatesSheet();
        default:
            return;
    }
}

void CRNPrefPanel::failedSheet() {
    showSheet(kFailedSheet, "Update search failed",
              "The search for updates could not be completed. Please make sure you are connected to the internet and "
              "try again.",
              "Retry", "Cancel", [this] { onCheckNowUpdates(); });
}

void CRNPrefPanel::upToDateSheet() {
    showSheet(kUpToDateSheet, "No updates found", "Your copy of Crayonia is up to date!", "OK");
}

void CRNPrefPanel::newUpdatesSheet() {
    showSheet(kNewUpdatesSheet, QString::fromStdString(mUpdateSheetTitle), QString::fromStdString(mUpdateSeetMessage),
              "Update Now", "Update Later", [this] { platform::OpenWebPage(mUpdatePageURLStr); });
}

void CRNPrefPanel::showSheet(int whatSheet, const QString& title, const QString& message, const QString& accept,
                             const QString& decline, std::function<void()> accepted) {
    mWhatSheet = whatSheet;
    auto sheet = std::make_unique<QMessageBox>();
    // Framed as the window is, since it lies over the window's own controls.
    sheet->setObjectName("Sheet");
    sheet->setStyleSheet(QString("#Sheet { border: 3px solid %1; }").arg(QColor(platform::theme::kNight).name()));
    // In one label, because only that one can be told never to read a server's text as markup.
    sheet->setTextFormat(Qt::PlainText);
    sheet->setText(title + "\n\n" + message);
    QPushButton* const button = sheet->addButton(accept, QMessageBox::AcceptRole);
    sheet->setDefaultButton(button);
    if (!decline.isEmpty()) sheet->addButton(decline, QMessageBox::RejectRole);
    // A sheet ended because the window went is still owed; one that was answered is not.
    QObject::connect(sheet.get(), &QDialog::finished, [this](int code) {
        if (code != kSheetEndedByHiding) mWhatSheet = kNoSheet;
    });
    if (accepted) QObject::connect(button, &QPushButton::clicked, std::move(accepted));
    beginSheet(std::move(sheet));
}
