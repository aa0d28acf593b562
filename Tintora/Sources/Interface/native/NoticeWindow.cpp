/*
 * Builds and shows the frameless desktop window of an alert: a drawn crayon, a message, an
 * optional explanation and progress bar, and a row of buttons. The constructor reads the dialog's
 * Contents, lays everything out at a fixed size, centres the window and shows it. Clicks, Escape
 * and close requests are passed to the VDriverDialog, and the window itself stays until the
 * NoticeWindow is destroyed. The frame and the button handlers hold the dialog by reference, so it
 * must outlive the window. Later changes come in through SetMessage and SetProgress.
 */
#include "Tintora/Sources/Interface/native/NoticeWindow.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextBoundaryFinder>

#include "Tintora/Sources/Interface/alerts/VDriverDialog.h"
#include "Tintora/application/ProductName.h"
#include "platform/windows/Application.h"
#include "platform/windows/Theme.h"
#include "platform/windows/Window.h"

namespace Tintora {
namespace {

namespace theme = platform::theme;

constexpr int kTextWidth = 400;
constexpr int kMargin = 28;
// CrayonFigure::paintEvent uses coordinates written for this size, so the two have to change
// together.
constexpr QSize kFigureSize{64, 124};
// A zero-width space: it takes no room, but a line may wrap at it.
constexpr QChar kMayBreak{0x200B};

QFont HouseFont(int pixelSize, bool bold) {
    QFont font(theme::kFontFamily);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Escape and the close box only ask: the dialog decides whether the window goes.
class Frame : public QDialog {
public:
    explicit Frame(VDriverDialog& dialog) : QDialog(platform::Window::DialogParent()), mDialog(dialog) {}

    // QDialog calls this on Escape. The base version, which would hide the window, is not called.
    void reject() override { mDialog.RequestClose(); }

private:
    void closeEvent(QCloseEvent* event) override {
        // An accepted event would close the window before the dialog has decided.
        event->ignore();
        reject();
    }

    void resizeEvent(QResizeEvent*) override {
        if (QGuiApplication::platformName() == "offscreen") return;
        // The mask cuts off the corners. It is in window coordinates, so each new size needs a new
        // one.
        QPainterPath outline;
        outline.addRoundedRect(rect(), 26, 26);
        setMask(outline.toFillPolygon().toPolygon());
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(theme::kNight));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(theme::kChosen), 5));
        painter.setBrush(QColor(theme::kKey));
        // With the inset of 9 and half the pen of 5 outside it, the border starts 6.5 pixels from
        // the edge and stays within the mask's rounder corners.
        painter.drawRoundedRect(rect().adjusted(9, 9, -9, -9), 18, 18);
    }

    VDriverDialog& mDialog;
};

// The crayon who brings the news. It is drawn here because an alert may have to say that the art is missing.
class CrayonFigure : public QWidget {
public:
    explicit CrayonFigure(bool wondering) : mWondering(wondering) { setFixedSize(kFigureSize); }

private:
    void paintEvent(QPaintEvent*) override {
        // Blue for a question, red for other news. This QColor constructor ignores the alpha byte,
        // so six digits give an opaque colour.
        const QColor body(mWondering ? 0x40A6F5 : 0xF8524A);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const auto pen = [&](const QColor& color, double width) {
            painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        };

        // The tip and the arms come first, so that the body painted later covers their inner ends.
        pen(body.lighter(125), 6);
        painter.setBrush(body.lighter(125));
        painter.drawPolygon(QPolygonF{{{32, 4}, {47, 36}, {17, 36}}});
        painter.drawLine(12, 74, 4, 62);
        // A smaller y is higher: the right arm is raised to 58 for a question and hangs down to 84
        // otherwise.
        painter.drawLine(52, 74, 60, mWondering ? 58 : 84);
        painter.setPen(Qt::NoPen);
        painter.setBrush(body);
        painter.drawRoundedRect(QRectF(10, 36, 44, 86), 8, 8);
        for (const double x : {23.0, 41.0}) {
            painter.setBrush(Qt::white);
            painter.drawEllipse(QPointF(x, 60), 8, 9);
            painter.setBrush(QColor(theme::kInk));
            painter.drawEllipse(QPointF(x + 2, mWondering ? 58 : 61), 3.8, 3.8);
        }
        pen(QColor(theme::kInk), 3);
        // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock. Starting
        // at -160 and sweeping 140 ends at -20, which is the bottom of the oval: a smile.
        painter.drawArc(QRectF(23, 70, 18, 14), -160 * 16, 140 * 16);
        pen(body.darker(135), 4);
        painter.drawPolyline(QPolygonF{{{12, 106}, {20, 101}, {28, 106}, {36, 101}, {44, 106}, {52, 101}}});
    }

    bool mWondering = false;
};

// A word wider than the text's room, such as a long file name, may break between any two letters: a label wraps
// only where a line may break, and would otherwise widen the alert past the screen.
QString Breakable(const std::string& text, const QFont& font) {
    const QString whole = QString::fromStdString(text);
    const QFontMetrics metrics(font);
    QString result;
    qsizetype wordStart = 0;
    // Goes one step past the end, so that the last word is handled like those that a space
    // follows.
    for (qsizetype at = 0; at <= whole.size(); ++at) {
        if (at < whole.size() && !whole[at].isSpace()) continue;
        const QString word = whole.mid(wordStart, at - wordStart);
        if (metrics.horizontalAdvance(word) <= kTextWidth) {
            result += word;
        } else {
            QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, word);
            // Steps by whole graphemes, so that an accent or a surrogate pair is not torn apart.
            // toNextBoundary gives -1 after the last one, which ends the loop. A word "abc" that
            // is too wide becomes a, break, b, break, c.
            for (qsizetype from = 0, to = letters.toNextBoundary(); to > 0; from = to, to = letters.toNextBoundary()) {
                if (from > 0) result += kMayBreak;
                result += word.mid(from, to - from);
            }
        }
        // The space itself is copied as it was, so line breaks in the text survive.
        if (at < whole.size()) result += whole[at];
        wordStart = at + 1;
    }
    return result;
}

// The label has no parent yet. Adding it to a layout of the window makes the window its owner.
QLabel* MakeLabel(const std::string& text, const QFont& font) {
    auto* label = new QLabel;
    // Texts hold the names of files, which must never be read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(Breakable(text, font));
    label->setFont(font);
    label->setWordWrap(true);
    label->setMinimumWidth(kTextWidth);
    // Measured with the text, font and wrapping set above, so it has to come after them.
    label->setMinimumHeight(label->heightForWidth(kTextWidth));
    return label;
}

// The first button stands on the right.
void AddButtons(QBoxLayout& row, VDriverDialog& dialog) {
    const VDriverDialog::Contents& contents = dialog.GetContents();
    // Three buttons are added as 2, 1, 0 behind the row's stretch, which puts number 0 at the
    // right edge.
    for (int index = static_cast<int>(contents.buttons.size()) - 1; index >= 0; --index) {
        auto* button = new QPushButton(QString::fromStdString(contents.buttons[index]));
        button->setFont(HouseFont(19, true));
        button->setStyleSheet("min-width: 76px; min-height: 36px");
        // Only Tab moves the focus, so that a press which slides off a button leaves Return as it was.
        button->setFocusPolicy(Qt::TabFocus);
        // Joins the row first, because setDefault and the focus work through the dialog that the
        // button then belongs to.
        row.addWidget(button);
        button->setDefault(index == contents.defaultButton);
        // With a negative defaultButton no index matches and auto-default is off too, so Return
        // presses nothing.
        button->setAutoDefault(contents.defaultButton >= 0);
        if (index == contents.defaultButton) button->setFocus();
        QObject::connect(button, &QPushButton::clicked, [&dialog, index] { dialog.PressButton(index); });
    }
}

}  // namespace

NoticeWindow::NoticeWindow(VDriverDialog& dialog) {
    // Qt needs its application object before the first widget is made.
    platform::StartApplication();
    const VDriverDialog::Contents& contents = dialog.GetContents();
    mWindow = std::make_unique<Frame>(dialog);
    mWindow->setWindowTitle(kProductName);
    mWindow->setWindowFlag(Qt::FramelessWindowHint);
    mWindow->setModal(true);

    auto* page = new QVBoxLayout(mWindow.get());
    auto* top = new QHBoxLayout;
    auto* texts = new QVBoxLayout;
    auto* buttons = new QHBoxLayout;
    page->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    // The window keeps to the layout's size hint: the user cannot resize it, and it adapts when
    // the contents do.
    page->setSizeConstraint(QLayout::SetFixedSize);
    page->addLayout(top);
    page->addSpacing(8);
    page->addLayout(buttons);

    top->addWidget(new CrayonFigure(contents.isQuestion), 0, Qt::AlignTop);
    top->addSpacing(kMargin / 2);
    top->addLayout(texts, 1);
    // This stretch and the one after the texts centre them vertically beside the crayon.
    texts->addStretch();
    texts->addWidget(mMessage = MakeLabel(contents.message, HouseFont(21, true)));
    if (!contents.explanation.empty()) texts->addWidget(MakeLabel(contents.explanation, HouseFont(17, false)));
    // Without a bar mBar stays null, which SetProgress checks.
    if (contents.hasProgressBar) {
        texts->addWidget(mBar = new QProgressBar);
        mBar->setValue(0);
    }
    texts->addStretch();
    buttons->setSpacing(12);
    buttons->addStretch();
    AddButtons(*buttons, dialog);

    // The size has to be settled before the window's own centre is used to place it.
    mWindow->adjustSize();
    mWindow->move(mWindow->screen()->geometry().center() - mWindow->rect().center());
    mWindow->show();
    mWindow->activateWindow();
}

NoticeWindow::~NoticeWindow() {
    // Both the parent and the focus are asked of the window, so this has to happen before it is
    // deleted.
    QWidget* parent = mWindow->parentWidget();
    const bool hadFocus = mWindow->isActiveWindow();
    mWindow.reset();
    // Without a window manager nobody else would hand the keyboard back.
    if (parent && hadFocus) parent->activateWindow();
}

void NoticeWindow::SetMessage(const std::string& text) {
    // The break marks are part of the label's text, so a new text needs its own.
    mMessage->setText(Breakable(text, mMessage->font()));
}

void NoticeWindow::SetProgress(int percent) {
    // The bar keeps Qt's default range of 0 to 100, and a value outside it is ignored.
    if (mBar) mBar->setValue(percent);
}

}  // namespace Tintora
