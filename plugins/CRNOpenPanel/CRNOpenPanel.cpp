/*
 * Runs the open dialog for a host and hands the outcome to its delegate. Both ways of running
 * build the dialog from the options, mark the run as begun and show it; the dialog's finished
 * signal leads to openPanelDidEnd. The running flag ties these together: it guards against a
 * second ending and releases the modal wait. The delegate is not owned and may go away first.
 */
#include "plugins/CRNOpenPanel/CRNOpenPanel.h"

#include <QUrl>

#include "platform/events/EventLoop.h"
#include "platform/windows/Window.h"
#include "plugins/CRNOpenPanel/CRNMovieOpenPanel.h"

extern "C" UPUniPanel* CreateCRNOpenPanel() {
    return new CRNOpenPanel;
}

CRNOpenPanel::CRNOpenPanel() {
    mDelegateObserver.emplace(kUPPanelDelegateDidBecameInvalidNotification, "",
                              [this](const platform::Notification&) { delegateDidBecomeInvalid(); });
}

// The delegate is forgotten without panelDisconnected, since it can no longer be called.
void CRNOpenPanel::delegateDidBecomeInvalid() {
    mDelegateObserver.reset();
    mDelegate = nullptr;
}

CRNOpenPanel::~CRNOpenPanel() {
    if (mDelegate) mDelegate->panelDisconnected();
}

void CRNOpenPanel::setDelegate(UPPanelDelegate* delegate) {
    if (delegate == mDelegate) return;
    if (mDelegate) mDelegate->panelDisconnected();
    mDelegate = delegate;
    if (mDelegate) mDelegate->panelConnected();
}

void CRNOpenPanel::setWindowLayer(int level) {
    mWindowLevel = level;
    if (mOpenPanel && !mOpenPanel->parentWidget()) mOpenPanel->setWindowFlag(Qt::WindowStaysOnTopHint, level > 0);
}

// A fresh panel for every run, set up from the options again.
void CRNOpenPanel::setupPanel() {
    if (!mOpenPanel) {
        mOpenPanel = std::make_unique<CRNMovieOpenPanel>(platform::Window::DialogParent());
        QObject::connect(mOpenPanel.get(), &QDialog::finished,
                         [this](int code) { openPanelDidEnd(code == QDialog::Accepted ? 1 : 0); });
    }
    if (!mPanelOptions.IsDictionary()) return;
    if (const platform::Value& types = mPanelOptions[kFileTypesKey]; types.IsArray()) {
        std::vector<std::string> extensions;
        for (const platform::Value& type : types.AsArray()) extensions.push_back(type.AsString(""));
        mOpenPanel->setAllowedTypes(std::move(extensions));
    }
    // Only a "file:" URL counts; a bare path or no value leaves the panel at the home folder.
    if (const QUrl folder(QString::fromStdString(mPanelOptions[kRunForDirectoryKey].AsString("")));
        folder.isLocalFile())
        mOpenPanel->setDirectory(folder.toLocalFile().toStdString());
    if (const platform::Value& title = mPanelOptions[kOpenPanelTitleKey]; title.IsString())
        mOpenPanel->setWindowTitle(QString::fromStdString(title.AsString()));
    if (const platform::Value& prompt = mPanelOptions[kDefaultButtonTitleKey]; prompt.IsString())
        mOpenPanel->setPrompt(QString::fromStdString(prompt.AsString()));
}

void CRNOpenPanel::run() {
    setupPanel();
    // Before showWindow, because changing a window flag hides a window that is showing.
    setWindowLayer(mWindowLevel);
    mRunning = true;
    showWindow();
}

void CRNOpenPanel::runModal() {
    setupPanel();
    setWindowLayer(mWindowLevel);
    mOpenPanel->setModal(true);
    mRunning = true;
    showWindow();
    platform::WaitUntil([this] { return !mRunning; });
}

void CRNOpenPanel::showWindow() {
    if (!mOpenPanel || !mRunning) return;
    mOpenPanel->show();
    mOpenPanel->raise();
    mOpenPanel->activateWindow();
}

// Hiding does not send the finished signal: the run goes on, and showWindow can bring the panel
// back.
void CRNOpenPanel::hideWindow() {
    if (mOpenPanel) mOpenPanel->hide();
}

// Called from inside the dialog's own signal, so the dialog may only be deleted later, not here.
void CRNOpenPanel::openPanelDidEnd(int code) {
    if (!mOpenPanel || !mRunning) return;
    mRunning = false;
    platform::Value::Array urls;
    for (std::string& url : mOpenPanel->URLs()) urls.emplace_back(std::move(url));
    platform::Value result;
    // Accepted, 1, is reported as 0, and cancelled, 0, as 2. The selection goes along in both
    // cases.
    result.Set(kUPPanelResultKey, code == 1 ? 0 : code == 0 ? 2 : 1);
    result.Set(kUsersSelectionKey, std::move(urls));
    // The panel goes once it has closed, so that the next run begins afresh.
    mOpenPanel.release()->deleteLater();
    // Last, with the run over and the panel let go, so the delegate can start another run from
    // this call.
    if (mDelegate) mDelegate->panelDidEndWithData(result);
}
