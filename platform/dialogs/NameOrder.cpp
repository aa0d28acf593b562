#include "platform/dialogs/NameOrder.h"

#include <QCollator>

namespace platform {
namespace {

// The C locale has no rules for people's names; English ones serve there.
QCollator MakeNameCollator() {
    QLocale locale;
    if (locale.language() == QLocale::C) locale = QLocale(QLocale::English);
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

}  // namespace

bool NameComesBefore(const QString& name, const QString& otherName) {
    static const QCollator collator = MakeNameCollator();
    const int order = collator.compare(name, otherName);
    // Names that differ only in capitals still keep one order.
    return order != 0 ? order < 0 : name < otherName;
}

bool ListsBefore(const QString& name, bool isFolder, const QString& otherName, bool otherIsFolder) {
    return isFolder != otherIsFolder ? isFolder : NameComesBefore(name, otherName);
}

}  // namespace platform
