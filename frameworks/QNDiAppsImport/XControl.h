#pragma once

// Windows of a panel's interface and the controls in them. A panel describes its windows in code: its interface
// function fills a window of a name with widgets whose object names are "SIGN:id" (the control's four-character
// signature and number, as "BUTN:0"). A button or check box whose "command" property holds a four-character code sends
// that command to the window's owner when pressed.

#include <QDialog>
#include <QPointer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frameworks/QNDiAppsImport/XController.h"
#include "platform/base/FourCC.h"

class QWidget;
class XWindow;

// Fills `window` with the widgets of the interface window `name`.
using XNibReference = std::function<void(QDialog& window, std::string_view name)>;

// "SIGN:id", the object name of a control.
std::string ControlObjectName(UInt32 signature, UInt32 id);
// The four-character code of a text of four characters; 0 otherwise.
UInt32 CommandOfText(std::string_view text);
// The window's close command.
inline constexpr UInt32 kHICommandClose = "Clos"_cc;

class XControl;

class XControlListener {
public:
    virtual ~XControlListener() = default;
    virtual void ControlValueChanged(XControl* control) = 0;
};

// One control of a window: a button, check box, radio button, pop-up menu, slider, scroll bar, text field or label.
// Pop-up values are the items' numbers, from 1. While the wrapper lives, its control knows it (XControlForMacControl).
class XControl : public XEventHandler {
public:
    // Throws kErrUnknownControl when the window has no such control.
    XControl(XWindow& window, UInt32 signature, UInt32 id);
    // Wraps a control made in code; its window is the one that holds it, if any.
    explicit XControl(QWidget* control);
    ~XControl() override;

    static XControl* XControlForMacControl(const QWidget* control);
    QWidget* MacControl() const { return mWidget; }
    // Null for a control outside any panel window.
    XWindow* ControlOwner() const { return mWindow; }

    int GetValue() const;
    void SetValue(int value);
    int GetMinimum() const;
    void SetMinimum(int minimum);
    int GetMaximum() const;
    void SetMaximum(int maximum);
    // The page a scroll bar or slider moves by, which is also the part of its range that is in view.
    int GetViewSize() const;
    void SetViewSize(int size);
    void Enable();
    void Disable();
    void SetEnabled(bool enabled) { enabled ? Enable() : Disable(); }
    bool IsEnabled() const;
    void Show();
    void Hide();
    bool IsVisible() const;
    bool IsFocused() const;
    void SetTitle(std::string_view title);
    void SetText(std::string_view text);
    std::string GetText() const;
    // The decimal number at the start of the text; -1 when it does not start with one.
    int GetTextAsInt() const;
    // The command a button sends when pressed; 0 for none.
    UInt32 GetCommnad() const;
    void SetCommand(UInt32 command);
    // A picture file as the control's icon; an empty path, or a file that is not there, leaves the control as it is.
    void SetIcon(const std::filesystem::path& file);
    void SetFontSize(int points);

    // A listener that hears a slider or scroll bar at every step while the user moves it. Null changes nothing.
    void SetSliderChangeListener(XControlListener* listener);
    // A listener that also hears every change by other means: a press, a pop-up choice, a slider let go, a SetValue
    // that changes the value (once). Null changes nothing.
    void SetControlValueChangeListener(XControlListener* listener);
    // The live tracking alone, for a control whose listener comes later.
    void SetNullControlAction();
    // The live tracking action: tells the wrapper's listener.
    static void SliderTrackProc(QWidget* control, int part);
    // A value change of the control tells the listener.
    bool HandleEvent(QEvent* event) override;

private:
    void InstallTrackingAction();

    XWindow* mWindow = nullptr;
    QPointer<QWidget> mWidget;
    XControlListener* mListener = nullptr;
    std::vector<QMetaObject::Connection> mConnections;
    bool mTracking = false;
    bool mValueChangeWanted = false;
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

// A modal window of a panel. Its commands go to the owner; closing it by its title bar asks the owner to close,
// Escape is Cancel and Return is OK. While the wrapper lives, its window knows it (XWindowForMacWindow).
class XWindow : public XEventHandler {
public:
    XWindow(const XNibReference& nib, std::string_view name, XEventHandler* owner);
    ~XWindow() override;

    static XWindow* XWindowForMacWindow(const QWidget* window);
    QDialog& MacWindow() const;
    // Null when there is none.
    QWidget* FindControl(UInt32 signature, UInt32 id) const;
    XEventHandler* GetOwner() const { return mOwner; }
    // Sends the command as a press would: the window passes it on to its owner. False when it was not handled.
    bool SendCommand(UInt32 command);

    // The close command asks the owner to close; every other command is the owner's.
    bool DoCommand(UInt32 command) override;
    // The close box asks the owner to close.
    bool HandleEvent(QEvent* event) override;

    // Shows the window over every other and waits until QuitAppModalLoopForWindow.
    void RunAppModalLoopForWindow();
    void QuitAppModalLoopForWindow();
    bool IsInModalLoop() const { return mInLoop; }

private:
    class Dialog;

    XEventHandler* mOwner = nullptr;
    std::unique_ptr<Dialog> mDialog;
    bool mInLoop = false;
};
