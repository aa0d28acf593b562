#pragma once

#include <optional>

#include "frameworks/QNDUniPanel/UPUniPanel.h"
#include "platform/system/DistributedNotifications.h"

class QDialog;
class QMessageBox;
class QWidget;

// The panel's side of the protocol. A panel derives from this and makes its window.
class UPPanelBase : public UPUniPanel {
public:
    UPPanelBase();
    ~UPPanelBase() override;

    void run() override;
    void runModal() override;
    void terminate() override;
    void setPanelOptions(const platform::Value&) override {}
    void setDelegate(UPPanelDelegate* delegate) override;
    void setWindowLayer(int level) override { mWindowLevel = level; }
    // Calls restoreSheet once when a sheet was ended by hideWindow, or wanted while the window was hidden.
    void showWindow() override;
    // Ends an open sheet with kSheetEndedByHiding.
    void hideWindow() override;

    // A sheet's finished code when it was ended because its window went.
    static constexpr int kSheetEndedByHiding = -2;
    bool sheetWasPresent() const { return mSheetWasPresent; }
    void setSheetWasPresent(bool present) { mSheetWasPresent = present; }

    UPPanelDelegate* delegate() const { return mDelegate; }
    // Forgets the delegate without a word to it, and listens no more.
    void delegateDidBecomeInvalid();

protected:
    // Made on first use.
    QDialog& window();
    bool hasWindow() const { return mWindow != nullptr; }
    virtual std::unique_ptr<QDialog> makeWindow(QWidget* parent) = 0;
    // What the delegate is told when the window has closed with that dialog code.
    virtual platform::Value windowWillClose(int code) = 0;

    // Shows an alert on the window; while the window is hidden, owes it instead (restoreSheet).
    void beginSheet(std::unique_ptr<QMessageBox> sheet);
    // Shows again the sheet that hideWindow ended, or the one owed.
    virtual void restoreSheet() {}

private:
    UPPanelDelegate* mDelegate = nullptr;
    std::optional<platform::NotificationObserver> mDelegateObserver;
    std::unique_ptr<QDialog> mWindow;
    QMessageBox* mSheet = nullptr;  // A child of the window, until it is answered.
    int mWindowLevel = 1;
    bool mSheetWasPresent = false;
    bool mRunning = false;
};
