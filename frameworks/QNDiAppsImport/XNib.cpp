/*
 * Builds the parts that panel windows share: a vertical layout headed by a large title, and a
 * closing row of buttons. NibControl gives the buttons the names and command properties by which
 * other code can find them and tell their presses apart.
 */
#include "frameworks/QNDiAppsImport/XNib.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QString NibText(const EXBundleID& bundle, const char* key) {
    return QString::fromStdString(bundle.localizedString(key));
}

QVBoxLayout* BeginPanelWindow(QDialog& window, const QString& title, const QString& heading) {
    window.setWindowTitle(title);
    window.resize(980, 640);
    auto* layout = new QVBoxLayout(&window);
    auto* label = new QLabel(heading);
    QFont big = label->font();
    // A font sized in pixels reports a point size of -1, so 14 stands in; otherwise 10 points
    // becomes 14.
    big.setPointSizeF(big.pointSizeF() > 0 ? big.pointSizeF() * 1.4 : 14);
    big.setBold(true);
    label->setFont(big);
    layout->addWidget(label);
    return layout;
}

void AddPanelButtons(QVBoxLayout& layout, const QString& open, const char* openCommand, const QString& cancel,
                     const QString& ok) {
    auto* buttons = new QHBoxLayout;
    auto* opener = NibControl(new QPushButton(open), "BUTN:2", openCommand);
    opener->setIconSize(QSize(24, 24));
    // Buttons in a dialog are auto-default, so with focus this one would take Enter from the OK
    // button.
    opener->setAutoDefault(false);
    buttons->addWidget(opener);
    buttons->addWidget(NibControl(new QLabel, "iApp:0"));
    buttons->addStretch();
    auto* cancelButton = NibControl(new QPushButton(cancel), "BUTN:1", "not!");
    cancelButton->setAutoDefault(false);
    auto* okButton = NibControl(new QPushButton(ok), "BUTN:0", "ok  ");
    okButton->setDefault(true);
    buttons->addWidget(cancelButton);
    buttons->addWidget(okButton);
    layout.addLayout(buttons);
}
