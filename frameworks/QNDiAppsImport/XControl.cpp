#include "frameworks/QNDiAppsImport/XControl.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCloseEvent>
#include <QComboBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QVariant>
#include <algorithm>

#include "platform/events/EventLoop.h"

std::string ControlObjectName(UInt32 signature, UInt32 id) {
    std::string name;
    for (int shift = 24; shift >= 0; shift -= 8) name += static_cast<char>(signature >> shift & 0xFF);
    return name + ":" + std::to_string(id);
}

UInt32 CommandOfText(std::string_view text) {
    if (text.size() != 4) return 0;
    UInt32 code = 0;
    for (const char c : text) code = code << 8 | static_cast<unsigned char>(c);
    return code;
}

XControl::XControl(XWindow& window, UInt32 signature, UInt32 id)
    : mWindow(window), mWidget(window.FindControl(signature, id)) {
    if (!mWidget) throw kErrUnknownControl;
}

XControl::~XControl() {
    for (const auto& connection : mConnections) QObject::disconnect(connection);
}

int XControl::GetValue() const {
    if (!mWidget) return 0;
    if (auto* button = qobject_cast<QAbstractButton*>(mWidget)) return button->isChecked() ? 1 : 0;
    if (auto* popUp = qobject_cast<QComboBox*>(mWidget)) return popUp->currentIndex() + 1;
    if (auto* slider = qobject_cast<QAbstractSlider*>(mWidget)) return slider->value();
    return 0;
}

void XControl::SetValue(int value) {
    if (!mWidget) return;
    mChanging = true;
    if (auto* button = qobject_cast<QAbstractButton*>(mWidget)) button->setChecked(value != 0);
    if (auto* popUp = qobject_cast<QComboBox*>(mWidget)) popUp->setCurrentIndex(value - 1);
    if (auto* slider = qobject_cast<QAbstractSlider*>(mWidget)) slider->setValue(value);
    mChanging = false;
}

int XControl::GetMinimum() const {
    if (auto* slider = qobject_cast<QAbstractSlider*>(mWidget)) return slider->minimum();
    if (qobject_cast<QComboBox*>(mWidget)) return 1;
    return 0;
}

int XControl::GetMaximum() const {
    if (auto* slider = qobject_cast<QAbstractSlider*>(mWidget)) return slider->maximum();
    if (auto* popUp = qobject_cast<QComboBox*>(mWidget)) return popUp->count();
    return 1;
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

bool XControl::IsVisible() const {
    return mWidget && !mWidget->isHidden();
}

void XControl::SetTitle(std::string_view title) {
    const QString text = QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
    if (auto* button = qobject_cast<QAbstractButton*>(mWidget)) button->setText(text);
    if (auto* label = qobject_cast<QLabel*>(mWidget)) label->setText(text);
}

void XControl::SetIconFile(const std::filesystem::path& file) {
    if (auto* button = qobject_cast<QAbstractButton*>(mWidget)) {
        button->setIcon(file.empty() ? QIcon() : QIcon(QString::fromStdString(file.string())));
    }
}

void XControl::SetFontSize(int points) {
    if (!mWidget) return;
    QFont font = mWidget->font();
    font.setPointSize(points);
    mWidget->setFont(font);
}

void XControl::SetListener(XControlListener* listener, bool live) {
    mListener = listener;
    for (const auto& connection : mConnections) QObject::disconnect(connection);
    mConnections.clear();
    if (!mWidget || !listener) return;
    const auto tell = [this] {
        if (mListener && !mChanging) mListener->ControlValueChanged(this);
    };
    if (auto* slider = qobject_cast<QAbstractSlider*>(mWidget)) {
        if (live) {
            mConnections.push_back(QObject::connect(slider, &QAbstractSlider::valueChanged, slider, tell));
        } else {
            mConnections.push_back(QObject::connect(slider, &QAbstractSlider::sliderReleased, slider, tell));
            mConnections.push_back(QObject::connect(slider, &QAbstractSlider::actionTriggered, slider, tell));
        }
    } else if (auto* popUp = qobject_cast<QComboBox*>(mWidget)) {
        mConnections.push_back(QObject::connect(popUp, &QComboBox::activated, popUp, tell));
    } else if (auto* button = qobject_cast<QAbstractButton*>(mWidget)) {
        mConnections.push_back(QObject::connect(button, &QAbstractButton::clicked, button, tell));
    }
}

void XTextControl::MakeRightAndBold() {
    auto* label = qobject_cast<QLabel*>(GetWidget());
    if (!label) return;
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void XTextControl::MakeSmallAndCentered() {
    auto* label = qobject_cast<QLabel*>(GetWidget());
    if (!label) return;
    QFont font = label->font();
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
    if (GetWidget()) GetWidget()->repaint();
}

class XWindow::Dialog : public QDialog {
public:
    explicit Dialog(XWindow& owner) : mOwner(&owner) {}
    // The window is gone; the widgets may still be inside one of their own signals, so they go later.
    void Detach() { mOwner = nullptr; }
    XWindow* Owner() const { return mOwner; }

protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        if (mOwner && mOwner->mTarget) mOwner->mTarget->TryToClose();
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (!mOwner) return;
        if (event->key() == Qt::Key_Escape) {
            mOwner->SendCommand(kHICommandCancel);
        } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            QWidget* ok = mOwner->FindControl(CommandOfText("BUTN"), 0);
            if (ok && ok->isEnabled()) mOwner->SendCommand(kHICommandOK);
        } else {
            QDialog::keyPressEvent(event);
        }
    }

private:
    XWindow* mOwner = nullptr;
};

XWindow::XWindow(const XNibReference& nib, std::string_view name, XEventHandler* commandTarget)
    : mTarget(commandTarget), mDialog(std::make_unique<Dialog>(*this)) {
    if (!nib) throw kErrUnknownControl;
    nib(*mDialog, name);
    for (auto* button : mDialog->findChildren<QAbstractButton*>()) {
        const UInt32 command = CommandOfText(button->property("command").toString().toStdString());
        if (command == 0) continue;
        Dialog* dialog = mDialog.get();
        QObject::connect(button, &QAbstractButton::clicked, button, [dialog, command] {
            if (dialog->Owner()) dialog->Owner()->SendCommand(command);
        });
    }
}

XWindow::~XWindow() {
    mDialog->Detach();
    mDialog->hide();
    mDialog.release()->deleteLater();
}

QWidget* XWindow::FindControl(UInt32 signature, UInt32 id) const {
    return mDialog->findChild<QWidget*>(QString::fromStdString(ControlObjectName(signature, id)));
}

bool XWindow::SendCommand(UInt32 command) {
    return mTarget && XEventHandler::DispatchCommand(*mTarget, command);
}

void XWindow::RunAppModalLoop() {
    mDialog->setWindowModality(Qt::ApplicationModal);
    mDialog->show();
    mDialog->raise();
    mDialog->activateWindow();
    mInLoop = true;
    platform::WaitUntil([this] { return !mInLoop; });
    mDialog->hide();
}

void XWindow::QuitAppModalLoop() {
    mInLoop = false;
}

QDialog& XWindow::GetDialog() const {
    return *mDialog;
}
