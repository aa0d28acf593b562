#pragma once

#include "frameworks/QNDUniPanel/UPUniPanel.h"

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
    void showWindow() override;
    // An alert that is open on the window goes and comes back with it.
    void hideWindow() override;

    UPPanelDelegate* delegate() const { return mDelegate; }

protected:
    // Made on first use.
    QDialog& window();
    bool hasWindow() const { return mWindow != nullptr; }
    virtual std::unique_ptr<QDialog> makeWindow(QWidget* parent) = 0;
    // What the delegate is told when the window has closed with that dialog code.
    virtual platform::Value windowWillClose(int code) = 0;

    // Shows an alert on the window as soon as that is visible.
    void beginSheet(std::unique_ptr<QMessageBox> sheet);

private:
    void restoreSheet();

    UPPanelDelegate* mDelegate = nullptr;
    std::unique_ptr<QDialog> mWindow;
    QMessageBox* mSheet = nullptr;  // A child of the window, until it is answered.
    int mWindowLevel = 1;
    bool mRunning = false;
};
