#include <QMessageBox>
#include <QPushButton>

#include "frameworks/QNDCheckForUpdates/CheckForUpdates.h"
#include "platform/base/Version.h"
#include "platform/system/Web.h"
#include "platform/windows/Theme.h"
#include "plugins/CRNPrefPanel/CRNPrefPanel.h"

namespace {

constexpr char kNotificationObject[] = "Crayonia Preferences";

}  // namespace

void* CRNPrefPanel::findUpdateFunction(const char* name) const {
    const platform::Value& path = mBundle.Info()["QNDCheckForUpdatesFrameworkPath"];
    return path.IsString() ? platform::FindLibrarySymbol(mBundle.Folder() / path.AsString(), name) : nullptr;
}

void CRNPrefPanel::onCheckNowUpdates() {
    const auto check = reinterpret_cast<decltype(&CFUCheckForUpdates)>(findUpdateFunction("CFUCheckForUpdates"));
    const auto stop =
        reinterpret_cast<decltype(&CFUTerminateCheckForUpdates)>(findUpdateFunction("CFUTerminateCheckForUpdates"));
    if (!check || !stop) return;
    if (isInUpdateMode()) return stop();

    for (const char* name : {kCFUCheckForUpdatesCompletedNotificationName, kCFUCheckForUpdatesFailedNotificationName,
                             kCFUCheckForUpdatesTerminatedNotificationName})
        mUpdateObservers.emplace_back(name, kNotificationObject, [this](const platform::Notification& outcome) {
            resetCheckForUpdates();
            showOutcome(outcome);
        });
    showUpdateMode();
    check(mUserDefaults["CFBundleDownloadUrl"].AsString().c_str(), kNotificationObject);
}

void CRNPrefPanel::resetCheckForUpdates() {
    mUpdateObservers.clear();
    showUpdateMode();
}

void CRNPrefPanel::showUpdateMode() {
    mToolbar->setEnabled(!isInUpdateMode());
    mButtons->setEnabled(!isInUpdateMode());
    currentPage()->showProgress(isInUpdateMode());
}

void CRNPrefPanel::showOutcome(const platform::Notification& outcome) {
    const platform::Value& answer = outcome.userInfo;
    if (outcome.name == kCFUCheckForUpdatesTerminatedNotificationName) return;
    if (outcome.name == kCFUCheckForUpdatesFailedNotificationName)
        return showSheet("Update search failed",
                         "The search for updates could not be completed. Please make sure you are connected to the "
                         "internet and try again.",
                         "Retry", "Cancel", [this] { onCheckNowUpdates(); });
    if (platform::CompareVersionStrings(answer["Version"], mUserDefaults["CrayoniaVersion"]) <= 0)
        return showSheet("No updates found", "Your copy of Crayonia is up to date!", "OK");

    const platform::Value own = mBundle.ReadResource("Localizable.plist");
    const auto text = [&](const char* key) {
        return QString::fromStdString(answer[key].AsString(own[key].AsString()));
    };
    showSheet(text("ManualMessageTitle"), text("ManualMessageDescription"), "Update Now", "Update Later",
              [page = text("DownloadPage").toStdString()] { platform::OpenWebPage(page); });
}

void CRNPrefPanel::showSheet(const QString& title, const QString& message, const QString& accept,
                             const QString& decline, std::function<void()> accepted) {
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
    if (accepted) QObject::connect(button, &QPushButton::clicked, std::move(accepted));
    beginSheet(std::move(sheet));
}
