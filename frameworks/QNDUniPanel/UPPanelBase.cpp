#include "frameworks/QNDUniPanel/UPPanelBase.h"

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

#include "platform/events/EventLoop.h"
#include "platform/windows/Window.h"

UPPanelBase::UPPanelBase() {
    mDelegateObserver.emplace(kUPPanelDelegateDidBecameInvalidNotification, "",
                              [this](const platform::Notification&) { delegateDidBecomeInvalid(); });
}

void UPPanelBase::delegateDidBecomeInvalid() {
    mDelegateObserver.reset();
    mDelegate = nullptr;
}

UPPanelBase::~UPPanelBase() {
    UPPanelBase::setDelegate(nullptr);
}

QDialog& UPPanelBase::window() {
    if (!mWindow) {
        mWindow = makeWindow(platform::Window::DialogParent());
        QObject::connect(mWindow.get(), &QDialog::finished, [this](int code) {
            mRunning = false;
            const platform::Value result = windowWillClose(code);
            if (mDelegate) mDelegate->panelDidEndWithData(result);
        });
    }
    return *mWindow;
}

void UPPanelBase::setDelegate(UPPanelDelegate* delegate) {
    if (delegate == mDelegate) return;
    if (mDelegate) mDelegate->panelDisconnected();
    mDelegate = delegate;
    if (mDelegate) mDelegate->panelConnected();
}

void UPPanelBase::run() {
    if (!window().parentWidget()) window().setWindowFlag(Qt::WindowStaysOnTopHint, mWindowLevel > 0);
    mRunning = true;
    showWindow();
}

void UPPanelBase::runModal() {
    window().setModal(true);
    run();
    platform::WaitUntil([this] { return !mRunning; });
}

void UPPanelBase::terminate() {
    if (mRunning) window().QDialog::done(QDialog::Rejected);
}

void UPPanelBase::showWindow() {
    if (!mRunning) return;
    window().show();
    window().raise();
    window().activateWindow();
    if (std::exchange(mSheetWasPresent, false)) restoreSheet();
}

void UPPanelBase::hideWindow() {
    // Hidden again, a window still owes the sheet it had.
    if (mSheet)
        mSheetWasPresent = true;
    else if (mWindow && mWindow->isVisible())
        mSheetWasPresent = false;
    if (mSheet) mSheet->done(kSheetEndedByHiding);
    if (mWindow) mWindow->hide();
}

void UPPanelBase::beginSheet(std::unique_ptr<QMessageBox> sheet) {
    if (!hasWindow() || !window().isVisible()) {
        mSheetWasPresent = true;
        return;
    }
    mSheet = sheet.release();
    mSheet->setParent(&window(), mSheet->windowFlags());
    mSheet->setWindowModality(Qt::WindowModal);
    // The box takes the least width that its layout allows, and the house style would let that cut a button's words.
    for (QPushButton* button : mSheet->findChildren<QPushButton*>())
        button->setMinimumWidth(button->sizeHint().width());
    QObject::connect(mSheet, &QDialog::finished, [this, shown = mSheet] {
        if (mSheet == shown) mSheet = nullptr;
        shown->deleteLater();
    });
    mSheet->show();
}
