#pragma once

// What the panels' interface functions share: naming controls, and the frame every panel window has.

#include <QString>
#include <QWidget>

#include "frameworks/QNDFoundation/EXBundleID.h"

class QDialog;
class QVBoxLayout;

// A text of the bundle's strings.
QString NibText(const EXBundleID& bundle, const char* key);

// Names the control "SIGN:id", with the command it sends when pressed.
template <typename Widget>
Widget* NibControl(Widget* widget, const char* name, const char* command = nullptr) {
    widget->setObjectName(name);
    if (command) widget->setProperty("command", command);
    return widget;
}

// The window's title and its heading in large letters; the layout that takes the rest.
QVBoxLayout* BeginPanelWindow(QDialog& window, const QString& title, const QString& heading);
// The row at the bottom: the button that opens the family's folder ('BUTN' 2, sending `openCommand`), the hidden
// application icon ('iApp' 0), Cancel ('BUTN' 1) and the default button ('BUTN' 0).
void AddPanelButtons(QVBoxLayout& layout, const QString& open, const char* openCommand, const QString& cancel,
                     const QString& ok);
