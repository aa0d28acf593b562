#pragma once

// Windows of a panel's interface and the controls in them. A panel describes its windows in code: its interface
// function fills a window of a name with widgets whose object names are "SIGN:id" (the control's four-character
// signature and number, as "BUTN:0"). A button or check box whose "command" property holds a four-character code sends
// that command to the window's command target when pressed.

#include <QDialog>
#include <QPointer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frameworks/QNDiAppsImport/XController.h"

class QWidget;
class XWindow;

// Fills `window` with the widgets of the interface window `name`.
using XNibReference = std::function<void(QDialog& window, std::string_view name)>;

// "SIGN:id", the object name of a control.
std::string ControlObjectName(UInt32 signature, UInt32 id);
// The four-character code of a text of four characters; 0 otherwise.
UInt32 CommandOfText(std::string_view text);

class XControl;

class XControlListener {
public:
    virtual ~XControlListener() = default;
    virtual void ControlValueChanged(XControl* control) = 0;
};

// One control of a window: a button, check box, radio button, pop-up menu, slider or label. Pop-up values are the
// items' numbers, from 1.
class XControl {
public:
    // Throws kErrUnknownControl when the window has no such control.
    XControl(XWindow& window, UInt32 signature, UInt32 id);
    virtual ~XControl();
    XControl(const XControl&) = delete;
    XControl& operator=(const XControl&) = delete;

    int GetValue() const;
    void SetValue(int value);
    int GetMinimum() const;
    int GetMaximum() const;
    void Enable();
    void Disable();
    void SetEnabled(bool enabled) { enabled ? Enable() : Disable(); }
    bool IsEnabled() const;
    void Show();
    void Hide();
    bool IsVisible() const;
    void SetTitle(std::string_view title);
    // A picture file as the control's icon; an empty path clears it.
    void SetIconFile(const std::filesystem::path& file);
    void SetFontSize(int points);
    // Value changes reach the listener; a live listener hears a slider while it is dragged.
    void SetListener(XControlListener* listener, bool live = false);

    QWidget* GetWidget() const { return mWidget; }
    XWindow& GetWindow() const { return mWindow; }

private:
    XWindow& mWindow;
    QPointer<QWidget> mWidget;
    XControlListener* mListener = nullptr;
    std::vector<QMetaObject::Connection> mConnections;
    bool mChanging = false;
};

// A label whose words the program sets.
class XTextControl : public XControl {
public:
    using XControl::XControl;
    void MakeRightAndBold();
    void MakeSmallAndCentered();
    void SetStringValue(std::string_view text);
};

// A modal window of a panel. Its commands go to the command target; closing it by its title bar asks the target to
// close, Escape is Cancel and Return is OK.
class XWindow {
public:
    XWindow(const XNibReference& nib, std::string_view name, XEventHandler* commandTarget);
    ~XWindow();
    XWindow(const XWindow&) = delete;
    XWindow& operator=(const XWindow&) = delete;

    // Null when there is none.
    QWidget* FindControl(UInt32 signature, UInt32 id) const;
    QDialog& GetDialog() const;
    XEventHandler* GetCommandTarget() const { return mTarget; }
    // Sends the command to the target as a press would. False when it was not handled.
    bool SendCommand(UInt32 command);

    // Shows the window over every other and waits until QuitAppModalLoop.
    void RunAppModalLoop();
    void QuitAppModalLoop();
    bool IsInModalLoop() const { return mInLoop; }

private:
    class Dialog;

    XEventHandler* mTarget = nullptr;
    std::unique_ptr<Dialog> mDialog;
    bool mInLoop = false;
};
