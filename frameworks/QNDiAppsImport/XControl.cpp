/*
 * Wraps Qt widgets and dialogs in the panel's control and window classes, and turns their signals
 * into listener calls and commands. Each wrapper leaves its own address as a dynamic property on
 * its widget, so a bare widget pointer leads back to it. A slider's steps go straight to the
 * listener; other changes travel as a value-changed event through TheEventHandler to HandleEvent.
 * A pressed button sends its command by way of its dialog to the XWindow and on to the owner.
 * RunAppModalLoopForWindow holds its caller until QuitAppModalLoopForWindow clears the loop flag.
 */
#include "frameworks/QNDiAppsImport/XControl.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCloseEvent>
#include <QComboBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>
#include <algorithm>
#include <cstdio>

#include "platform/events/EventLoop.h"

// The signature's bytes are written from the highest to the lowest, so 0x4255544E with id 0 gives
// "BUTN:0", the name FindControl looks up.
std::string ControlObjectName(UInt32 signature, UInt32 id) {
    std::string name;
    for (int shift = 24; shift >= 0; shift -= 8) name += static_cast<char>(signature >> shift & 0xFF);
    return name + ":" + std::to_string(id);
}

// Packs the first character into the highest byte: "BUTN" is 0x42, 0x55, 0x54, 0x4E and gives
// 0x4255544E. Without the cast to unsigned char, a byte above 0x7F could be negative and overwrite
// the bytes already shifted in.
UInt32 CommandOfText(std::string_view text) {
    if (text.size() != 4) return 0;
    UInt32 code = 0;
    for (const char c : text) code = code << 8 | static_cast<unsigned char>(c);
    return code;
}

namespace {

constexpr char kWrapperProperty[] = "XControl";
constexpr char kWindowProperty[] = "XWindow";

// The value-changed event of a control, sent to its wrapper when the user changes the value by other means than
// tracking.
QEvent::Type ValueFieldChangedEvent() {
    // Registered on first use and kept, so that senders and HandleEvent compare the same number.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

}  // namespace

// The wrapper does not own the widget. mWidget is a QPointer that turns null when the widget is
// destroyed, which is why the methods test it before use.
XControl::XControl(XWindow& window, UInt32 signature, UInt32 id)
    : mWindow(&window), mWidget(window.FindControl(signature, id)) {
    if (!mWidget) throw kErrUnknownControl;
    mWidget->setProperty(kWrapperProperty, QVariant::fromValue(static_cast<void*>(this)));
}

XControl::XControl(QWidget* control) : mWidget(control) {
    if (!mWidget) throw kErrUnknownControl;
    mWindow = XWindow::XWindowForMacWindow(mWidget->window());
    mWidget->setProperty(kWrapperProperty, QVariant::fromValue(static_cast<void*>(this)));
}

XControl::~XControl() {
    // The connected lambdas hold `this` and the widget can outlive the wrapper, so they are cut
    // here; clearing the property then keeps XControlForMacControl from returning a dead address.
    for (const auto& connection : mConnections) QObject::disconnect(connection);
    if (mWidget) mWidget->setProperty(kWrapperProperty, QVariant());
}

XControl* XControl::XControlForMacControl(const QWidget* control) {
    return control ? static_cast<XControl*>(control->property(kWrapperProperty).value<void*>()) : nullptr;
}

int XControl::GetValue() const {
    if (!mWidget) return 0;
    if (auto* button = qobject_cast<QAbstractButton*>(mWidget)) return button->isChecked() ? 1 : 0;
    // Qt counts from 0 and uses -1 for no choice, so a pop-up with nothing chosen gives 0.
    if (auto* popUp = qobject_cast<QComboBox*>(mWidget)) return popUp->currentIndex() + 1;
    if (auto* slider = qobject_cast<QAbstractSlider*>(mWidget)) return slider->value();
    return 0;
}

// The tracking action stays quiet; a listener that asked for the value-changed event hears a change once.
void XControl::SetValue(int value) {
    if (!mWidget) return;
    // The value is compared as the widget took it, not as it was asked for: a slider at its
    // maximum of 10 that is given 20 stays at 10, and no event is sent.
    const int before = GetValue();
    // Qt emits valueChanged inside the setters, and the connected lambdas stay silent while this
    // flag is set.
    mChanging = true;
    if (auto* button = qobject_cast<QAbstractButton*>(mWidget)) button->setChecked(value != 0);
    if (auto* popUp = qobject_cast<QComboBox*>(mWidget)) popUp->setCurrentIndex(value - 1);
    if (auto* slider = qobject_cast<QAbstractSlider*>(mWidget)) slider->setValue(value);
    mChanging = false;
    if (!mValueChangeWanted || GetValue() == before) return;
    QEvent event(ValueFieldChangedEvent());
    // Sent through TheEventHandler instead of calling HandleEvent, so the wrapper is retained
    // while its listener runs.
    TheEventHandler(this, &event);
}

int XControl::GetMinimum() const {
    if (auto* slider = qobject_cast<QAbstractSlider*>(mWidget)) return slider->minimum();
    if (qobject_cast<QComboBox*>(mWidget)) return 1;
    return 0;
}

// A minimum above the current value makes the slider move its value and signal it; mChanging hides
// that step from the listener.
void XControl::SetMinimum(int minimum) {
    mChanging = true;
    if (auto* slider = qobject_cast<QAbstractSlider*>(mWidget)) slider->setMinimum(minimum);
    mChanging = false;
}

// An empty pop-up answers 0 here, below its minimum of 1. Buttons and other widgets have the range
// 0 to 1.
int XControl::GetMaximum() const {
    if (auto* slider = qobject_cast<QAbstractSlider*>(mWidget)) return slider->maximum();
    if (auto* popUp = qobject_cast<QComboBox*>(mWidget)) return popUp->count();
    return 1;
}

void XControl::SetMaximum(int maximum) {
    mChanging = true;
    if (auto* slider = qobject_cast<QAbstractSlider*>(mWidget)) slider->setMaximum(maximum);
    mChanging = false;
}

int XControl::GetViewSize() const {
    auto* slider = qobject_cast<QAbstractSlider*>(mWidget);
    return slider ? slider->pageStep() : 0;
}

void XControl::SetViewSize(int size) {
    if (auto* slider = qobject_cast<QAbstractSlider*>(mWidget)) slider->setPageStep(size);
}

void XControl::Enable() {
    if (mWidget) mWidget->setEnabled(true);
}

void XControl::Disable() {
    if (mWidget) mWidget->setEnabled(false);
}

bool XControl::IsEnabled() const {
    return mWidget && mWidget->isEnabled();
}

void XControl::Show() {
    if (mWidget) mWidget->show();
}

void XControl::Hide() {
    if (mWidget) mWidget->hide();
}

// Asks for the control's own hidden flag, so a child control counts as visible even before its
// window is on the screen.
bool XControl::IsVisible() const {
    return mWidget && !mWidget->isHidden();
}

bool XControl::IsFocused() const {
    return mWidget && mWidget->hasFocus();
}

// Reaches buttons and labels. A text field needs SetText, which in turn leaves buttons alone.
void XControl::SetTitle(std::string_view title) {
    const QString text = QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
    if (auto* button = qobject_cast<QAbstractButton*>(mWidget)) button->setText(text);
    if (auto* label = qobject_cast<QLabel*>(mWidget)) label->setText(text);
}

void XControl::SetText(std::string_view text) {
    const QString value = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (auto* field = qobject_cast<QLineEdit*>(mWidget)) field->setText(value);
    if (auto* label = qobject_cast<QLabel*>(mWidget)) label->setText(value);
}

std::string XControl::GetText() const {
    if (auto* field = qobject_cast<QLineEdit*>(mWidget)) return field->text().toStdString();
    if (auto* label = qobject_cast<QLabel*>(mWidget)) return label->text().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(mWidget)) return button->text().toStdString();
    return {};
}

// "12 pt" gives 12, while "pt 12" and an empty text give -1. A text of "-1" gives the same answer
// as a failure. Only the first 63 bytes are looked at.
int XControl::GetTextAsInt() const {
    const std::string text = GetText().substr(0, 63);
    int value = -1;
    return std::sscanf(text.c_str(), "%d", &value) == 1 ? value : -1;
}

UInt32 XControl::GetCommnad() const {
    return mWidget ? CommandOfText(mWidget->property("command").toString().toStdString()) : 0;
}

// The window's click handler reads the property at each press, so a new command counts from the
// next press on. 0 stores an empty text, which CommandOfText turns back into 0.
void XControl::SetCommand(UInt32 command) {
    if (!mWidget) return;
    std::string text;
    for (int shift = 24; shift >= 0 && command != 0; shift -= 8) text += static_cast<char>(command >> shift & 0xFF);
    mWidget->setProperty("command", QString::fromStdString(text));
}

void XControl::SetIcon(const std::filesystem::path& file) {
    auto* button = qobject_cast<QAbstractButton*>(mWidget);
    std::error_code error;
    // With the error code passed in, a path that cannot be examined gives false instead of an
    // exception.
    if (!button || file.empty() || !std::filesystem::is_regular_file(file, error)) return;
    button->setIcon(QIcon(QString::fromStdString(file.string())));
    button->update();
}

void XControl::SetFontSize(int points) {
    if (!mWidget) return;
    QFont font = mWidget->font();
    font.setPointSize(points);
    mWidget->setFont(font);
}

// The listener setters and SetNullControlAction all come through here, and mTracking keeps the
// signal from being connected twice, which would report each step twice. For a widget that is no
// slider or scroll bar the flag is set and nothing is connected.
void XControl::InstallTrackingAction() {
    if (mTracking || !mWidget) return;
    mTracking = true;
    if (auto* slider = qobject_cast<QAbstractSlider*>(mWidget)) {
        mConnections.push_back(QObject::connect(slider, &QAbstractSlider::valueChanged, slider, [this] {
            if (!mChanging) SliderTrackProc(mWidget, 0);
        }));
    }
}

// The listener is looked up at each step, so it may be set after the tracking; until then steps
// are dropped.
void XControl::SliderTrackProc(QWidget* control, int) {
    XControl* wrapper = XControlForMacControl(control);
    if (wrapper && wrapper->mListener) wrapper->mListener->ControlValueChanged(wrapper);
}

void XControl::SetSliderChangeListener(XControlListener* listener) {
    if (!listener) return;
    InstallTrackingAction();
    mListener = listener;
}

void XControl::SetNullControlAction() {
    InstallTrackingAction();
}

// Shares mListener with SetSliderChangeListener, so the last listener set by either hears
// everything. The signals are connected once, and a later call just swaps the listener.
void XControl::SetControlValueChangeListener(XControlListener* listener) {
    if (!listener) return;
    InstallTrackingAction();
    mListener = listener;
    if (mValueChangeWanted || !mWidget) return;
    mValueChangeWanted = true;
    const auto changed = [this] {
        if (mChanging) return;
        QEvent event(ValueFieldChangedEvent());
        TheEventHandler(this, &event);
    };
    // The user's actions raise these signals, while setValue, setCurrentIndex and setChecked do
    // not, so SetValue is not heard twice. A slider dragged from 3 to 5 reports its steps through
    // the tracking and once more when it is let go.
    if (auto* slider = qobject_cast<QAbstractSlider*>(mWidget)) {
        mConnections.push_back(QObject::connect(slider, &QAbstractSlider::sliderReleased, slider, changed));
    } else if (auto* popUp = qobject_cast<QComboBox*>(mWidget)) {
        mConnections.push_back(QObject::connect(popUp, &QComboBox::activated, popUp, changed));
    } else if (auto* button = qobject_cast<QAbstractButton*>(mWidget)) {
        mConnections.push_back(QObject::connect(button, &QAbstractButton::clicked, button, changed));
    }
}

bool XControl::HandleEvent(QEvent* event) {
    if (!mListener || event->type() != ValueFieldChangedEvent()) return false;
    mListener->ControlValueChanged(this);
    return true;
}

void XTextControl::MakeRightAndBold() {
    auto* label = qobject_cast<QLabel*>(MacControl());
    if (!label) return;
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void XTextControl::MakeSmallAndCentered() {
    auto* label = qobject_cast<QLabel*>(MacControl());
    if (!label) return;
    QFont font = label->font();
    // pointSizeF() is -1 for a font set in pixels, which is then scaled in whole pixels and kept
    // at 9 or more: 13 gives 1105 / 100 = 11, and 10 gives 8, raised to 9.
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * 0.85);
    } else {
        font.setPixelSize(std::max(9, font.pixelSize() * 85 / 100));
    }
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
}

void XTextControl::SetStringValue(std::string_view text) {
    SetTitle(text);
    // repaint() draws at once, so the new words show even when the caller keeps the thread busy
    // and the event loop does not run.
    if (MacControl()) MacControl()->repaint();
}

// Takes Escape and Return before QDialog does, which would otherwise reject the dialog or press
// its default button without the owner deciding.
class XWindow::Dialog : public QDialog {
public:
    explicit Dialog(XWindow& owner) : mOwner(&owner) {}
    // The window is gone; the widgets may still be inside one of their own signals, so they go later.
    void Detach() { mOwner = nullptr; }
    XWindow* Owner() const { return mOwner; }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!mOwner) return;
        if (event->key() == Qt::Key_Escape) {
            mOwner->SendCommand(kHICommandCancel);
        } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            // Return counts as OK only while the control "BUTN:0" is enabled, so the key cannot
            // confirm what the button refuses.
            QWidget* ok = mOwner->FindControl(CommandOfText("BUTN"), 0);
            if (ok && ok->isEnabled()) mOwner->SendCommand(kHICommandOK);
        } else {
            QDialog::keyPressEvent(event);
        }
    }

private:
    XWindow* mOwner = nullptr;
};

XWindow::XWindow(const XNibReference& nib, std::string_view name, XEventHandler* owner)
    : mOwner(owner), mDialog(std::make_unique<Dialog>(*this)) {
    if (!nib) throw kErrUnknownControl;
    // The widgets have to exist before the search for buttons below; a button added later is not
    // connected and sends no command.
    nib(*mDialog, name);
    mDialog->setProperty(kWindowProperty, QVariant::fromValue(static_cast<void*>(this)));
    WantEventTypes(mDialog.get(), {QEvent::Close});
    for (auto* button : mDialog->findChildren<QAbstractButton*>()) {
        Dialog* dialog = mDialog.get();
        // Holds the dialog and not the XWindow, because the window may be destroyed while its
        // dialog waits for deletion; Owner() is null from then on and the press is dropped.
        QObject::connect(button, &QAbstractButton::clicked, button, [dialog, button] {
            const UInt32 command = CommandOfText(button->property("command").toString().toStdString());
            if (command != 0 && dialog->Owner()) dialog->Owner()->SendCommand(command);
        });
    }
}

// The dialog loses its way back to this object before it is hidden, so an event raised by hiding
// cannot reach a half-destroyed window. release() is needed because the unique_ptr would otherwise
// delete the dialog at once.
XWindow::~XWindow() {
    mDialog->setProperty(kWindowProperty, QVariant());
    mDialog->Detach();
    mDialog->hide();
    mDialog.release()->deleteLater();
}

XWindow* XWindow::XWindowForMacWindow(const QWidget* window) {
    return window ? static_cast<XWindow*>(window->property(kWindowProperty).value<void*>()) : nullptr;
}

QWidget* XWindow::FindControl(UInt32 signature, UInt32 id) const {
    return mDialog->findChild<QWidget*>(QString::fromStdString(ControlObjectName(signature, id)));
}

// The close command is handled here and ends in the owner's TryToClose; the others are dispatched,
// which keeps the owner alive while it handles them.
bool XWindow::SendCommand(UInt32 command) {
    if (command == kHICommandClose) return DoCommand(command);
    return mOwner && XEventHandler::DispatchCommand(*mOwner, command);
}

bool XWindow::DoCommand(UInt32 command) {
    if (!mOwner) return false;
    if (command == kHICommandClose) {
        // Closing may delete the owner, and this window if the owner holds it, so no member is
        // touched after this call.
        mOwner->TryToClose();
        return true;
    }
    return mOwner->DoCommand(command);
}

bool XWindow::HandleEvent(QEvent* event) {
    if (event->type() != QEvent::Close || !mOwner) return false;
    // Ignoring the event keeps the dialog open until the owner decides, and returning true keeps
    // QDialog from handling the close itself.
    event->ignore();
    mOwner->TryToClose();
    return true;
}

void XWindow::RunAppModalLoopForWindow() {
    mDialog->setWindowModality(Qt::ApplicationModal);
    mDialog->show();
    mDialog->raise();
    mDialog->activateWindow();
    // Has to be set before the wait, whose condition would otherwise hold at once. The condition
    // and the hide() after it use this object, so the window must outlive the loop: a handler ends
    // it by clearing the flag.
    mInLoop = true;
    platform::WaitUntil([this] { return !mInLoop; });
    mDialog->hide();
}

void XWindow::QuitAppModalLoopForWindow() {
    mInLoop = false;
}

QDialog& XWindow::MacWindow() const {
    return *mDialog;
}
