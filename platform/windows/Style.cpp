#include "platform/windows/Style.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QPalette>
#include <QPixmapCache>
#include <QProxyStyle>

#include "platform/windows/Theme.h"

namespace platform {
namespace {

constexpr const char* kStyleSheet = R"(
    QMenuBar { background: @tray; color: @key; padding: 2px 6px; border: 0; }
    QMenuBar::item { padding: 2px 12px; border-radius: 8px; background: transparent; }
    QMenuBar::item:selected, QMenuBar::item:pressed { background: @chosen; color: @ink; }
    QMenuBar::item:disabled { background: transparent; color: @faint; }
    QMenu { background: @key; color: @ink; border: 2px solid @lip; padding: 5px; }
    QMenu::item { padding: 2px 22px 2px 12px; border-radius: 8px; }
    QMenu::item:selected { background: @chosen; color: @ink; }
    QMenu::item:disabled { background: transparent; color: @faint; }
    QMenu::separator { height: 2px; margin: 4px 8px; background: @lip; }
    QPushButton { background: @paper; color: @ink; border: 2px solid @lip; border-bottom-width: 4px;
                  border-radius: 12px; padding: 4px 18px; min-width: 56px; outline: 0; }
    QPushButton:default, QPushButton:checked { background: @chosen; }
    QPushButton:focus { border-color: @tray; }
    QPushButton:pressed { background: @lip; border-bottom-width: 2px; margin-top: 2px; }
    QPushButton:disabled { background: @key; color: @faint; }
    QLineEdit { background: @paper; color: @ink; border: 2px solid @lip; border-radius: 8px; padding: 1px 6px; }
    QLineEdit:focus { border-color: @tray; }
    QAbstractSpinBox QLineEdit, QComboBox QLineEdit, QAbstractItemView QLineEdit { border: 0; padding: 0; }
    QProgressBar { background: @paper; border: 2px solid @lip; border-radius: 8px; text-align: center; }
    QProgressBar::chunk { background: @chosen; border-radius: 6px; }
    QToolTip { background: @key; color: @ink; border: 2px solid @lip; }
)";

class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        switch (hint) {
            case SH_MenuBar_AltKeyNavigation:  // Alt changes what tools do, and must not take the keyboard away.
            case SH_DialogButtonBox_ButtonsHaveIcons:
            case SH_EtchDisabledText:
                return false;
            case SH_Menu_Scrollable:
                return true;
            default:
                return QProxyStyle::styleHint(hint, option, widget, result);
        }
    }

    // The style for style sheets keeps what it works out for each part that it draws until the part goes, but it
    // takes the window of a pop-up's list for a part of the pop-up and never learns that the window has gone: some
    // 600 bytes of every pop-up made stayed for good. A style sheet of the window's own, which adds no rule, makes it
    // a part in its own right, which the style forgets as it goes. The pop-up is polished before the parts inside it,
    // so its list's window is polished afterwards with its own style sheet already in place.
    using QProxyStyle::polish;
    void polish(QWidget* widget) override {
        QProxyStyle::polish(widget);
        if (qApp->styleSheet().isEmpty()) return;
        if (auto* const popUp = qobject_cast<QComboBox*>(widget)) {
            QWidget* const list = popUp->view()->parentWidget();
            if (list && list->isWindow() && list->styleSheet().isEmpty()) list->setStyleSheet(kListStyleSheet);
        }
        // The same for the text of a number box, which the style takes for a part of the box: some 400 bytes of each
        // box stayed. As a part in its own right the text would take the ink of every text field even when the box is
        // disabled, so its own style sheet keeps it faint then, as it was.
        if (auto* const box = qobject_cast<QAbstractSpinBox*>(widget)) {
            auto* const text = box->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
            if (text && text->styleSheet().isEmpty()) text->setStyleSheet(NumberTextStyleSheet());
        }
    }

private:
    static constexpr const char* kListStyleSheet = "/* the list of a pop-up */";

    static const QString& NumberTextStyleSheet() {
        static const QString sheet = QString("QLineEdit:disabled { color: %1; }").arg(QColor(theme::kFaintInk).name());
        return sheet;
    }
};

QPalette MakePalette() {
    QPalette palette(QColor::fromRgb(theme::kKey), QColor::fromRgb(theme::kKey));
    palette.setColor(QPalette::Base, theme::kPaper);
    palette.setColor(QPalette::AlternateBase, theme::kKey);
    palette.setColor(QPalette::Highlight, theme::kChosen);
    palette.setColor(QPalette::Link, theme::kTray);
    palette.setColor(QPalette::PlaceholderText, theme::kFaintInk);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText}) {
        palette.setColor(role, theme::kInk);
        palette.setColor(QPalette::Disabled, role, theme::kFaintInk);
    }
    return palette;
}

QString MakeStyleSheet() {
    constexpr std::pair<const char*, Pixel> kColors[] = {
        {"@tray", theme::kTray}, {"@key", theme::kKey},     {"@lip", theme::kLip},       {"@chosen", theme::kChosen},
        {"@ink", theme::kInk},   {"@paper", theme::kPaper}, {"@faint", theme::kFaintInk}};
    QString sheet = kStyleSheet;
    for (const auto& [name, color] : kColors) sheet.replace(name, QColor(color).name());
    return sheet;
}

}  // namespace

void ApplyStyle(QApplication& application) {
    QFont font(theme::kFontFamily);
    font.setPixelSize(theme::kFontPixelSize);
    QApplication::setStyle(new ProgramStyle);
    QApplication::setFont(font);
    QApplication::setPalette(MakePalette());
    application.setStyleSheet(MakeStyleSheet());
    // The style keeps the pictures of the parts that it draws in the toolkit's picture cache, under names that no later
    // dialog shares: some 23 KiB a dialog with a pop-up, up to 10 MiB, that nothing draws again, and the names stay
    // behind after the pictures, some 1 KiB a dialog for good. The program paints its own screens, and its dialogs
    // draw their parts afresh, so the cache keeps nothing.
    QPixmapCache::setCacheLimit(0);
}

}  // namespace platform
