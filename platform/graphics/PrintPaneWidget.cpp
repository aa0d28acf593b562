/*
 * Shows a PrintExtensionPane as Qt widgets, with one set of controls for a picture and another for
 * slides. The widgets keep no choices of their own: a user's action goes to the pane, which passes
 * it to its handler, and the pane's change listener then has Refresh() copy the pane's state back
 * into the widgets. Refresh() can run in the middle of a user's action, so the signals connected
 * here are those that Qt sends for the user's changes and not for the program's.
 */
#include "platform/graphics/PrintPaneWidget.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/graphics/QtConversions.h"

namespace platform {
namespace {

using Field = PrintExtensionPane::Field;
using Job = PrintJobOptions::Job;

// A radio button's command and its label in UTF-8.
struct Choice {
    FourCC command;
    const char* text;
};

constexpr Choice kPictureChoices[] = {
    {PrintPaneCommand::kOneSheet, "On one sheet"},
    {PrintPaneCommand::kPoster2x2, "Big poster: 4 sheets"},
    {PrintPaneCommand::kPoster3x3, "Giant poster: 9 sheets"},
};
constexpr Choice kSlideChoices[] = {
    {PrintPaneCommand::kOneSlide, "1 slide on a sheet"},
    {PrintPaneCommand::kTwoSlides, "2 slides on a sheet"},
    {PrintPaneCommand::kFourSlides, "4 slides, for a folded card"},
    {PrintPaneCommand::kSixSlides, "6 slides on a sheet"},
    {PrintPaneCommand::kTwentyFourSlides, "24 slides on a sheet"},
};

// The preview answers clicks in its own coordinates.
class PreviewLabel final : public QLabel {
public:
    // The fixed size makes positions in the label agree with those in a preview of kPreviewSize.
    explicit PreviewLabel(PrintExtensionPane& pane) : mPane(pane) {
        setFixedSize(PrintExtensionPane::kPreviewSize.width, PrintExtensionPane::kPreviewSize.height);
        setAlignment(Qt::AlignCenter);
        setAccessibleName(QStringLiteral("Preview"));
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        const QPoint at = event->position().toPoint();
        mPane.ClickPreview({at.x(), at.y()});
    }

private:
    PrintExtensionPane& mPane;
};

class PaneWidget final : public QWidget {
public:
    // The controls must exist before the listener is set, because kSetUp may make the handler call
    // setters that run Refresh() at once. The last Refresh() is still needed: changes made through
    // Options() don't notify the listener.
    explicit PaneWidget(PrintExtensionPane& pane) : mPane(pane) {
        setWindowTitle(pane.Options().job == Job::kPicture ? QStringLiteral("Picture") : QStringLiteral("Slides"));
        auto* layout = new QHBoxLayout(this);
        mPreview = new PreviewLabel(pane);
        layout->addWidget(mPreview);
        auto* controls = new QVBoxLayout;
        layout->addLayout(controls);
        if (pane.Options().job == Job::kPicture)
            AddPictureControls(*controls);
        else
            AddSlideControls(*controls);
        controls->addStretch();
        pane.SetChangeListener([this] { Refresh(); });
        pane.Send(PrintPaneCommand::kSetUp);
        Refresh();
    }

    // The listener holds `this`, so it must not outlast the widget. The pane must still exist
    // here.
    ~PaneWidget() override { mPane.SetChangeListener({}); }

private:
    void AddChoices(QVBoxLayout& controls, std::span<const Choice> choices) {
        for (const Choice& choice : choices) {
            auto* radio = new QRadioButton(QString::fromUtf8(choice.text));
            // Refresh() compares this number with the chosen option; kTwoSlides is kept as 8, for
            // example.
            mChoices.emplace_back(radio, OptionOfCommand(choice.command));
            controls.addWidget(radio);
            // clicked() isn't sent by setChecked(), so Refresh() can't send the command again.
            connect(radio, &QRadioButton::clicked, this, [this, command = choice.command] { mPane.Send(command); });
        }
    }

    QCheckBox* AddCheck(QVBoxLayout& controls, const char* text, FourCC command) {
        auto* box = new QCheckBox(QString::fromUtf8(text));
        controls.addWidget(box);
        connect(box, &QCheckBox::clicked, this, [this, command] { mPane.Send(command); });
        return box;
    }

    void AddPictureControls(QVBoxLayout& controls) {
        AddChoices(controls, kPictureChoices);
        controls.addWidget(new QLabel(QStringLiteral("Click sheets in the picture to print just those.")));
        mFit = AddCheck(controls, "Fill each sheet", PrintPaneCommand::kFitToPage);
        mMirror = AddCheck(controls, "Mirror, for iron-on paper", PrintPaneCommand::kMirror);
    }

    void AddSlideControls(QVBoxLayout& controls) {
        AddChoices(controls, kSlideChoices);
        auto* range = new QGridLayout;
        controls.addLayout(range);
        // Each field takes two grid columns: label and edit in 0 and 1 for the first slide, 2 and
        // 3 for the last.
        for (const Field field : {Field::kFrom, Field::kTo}) {
            const int column = field == Field::kFrom ? 0 : 2;
            range->addWidget(new QLabel(field == Field::kFrom ? QStringLiteral("From slide") : QStringLiteral("to")), 0,
                             column);
            auto* edit = new QLineEdit;
            // The validator still lets a field be empty during typing, so TypeRange() can receive
            // an empty text.
            edit->setValidator(new QIntValidator(1, 96, edit));
            edit->setMinimumWidth(90);
            edit->installEventFilter(this);
            range->addWidget(edit, 0, column + 1);
            mRange[field == Field::kFrom ? 0 : 1] = edit;
            // Either field sends both texts. textEdited() stays silent on setText(), so Refresh()
            // doesn't count as typing.
            connect(edit, &QLineEdit::textEdited, this,
                    [this] { mPane.TypeRange(mRange[0]->text().toStdString(), mRange[1]->text().toStdString()); });
        }
        mOrientation = new QComboBox;
        mOrientation->addItems({QStringLiteral("Standing up"), QStringLiteral("Lying down")});
        controls.addWidget(mOrientation);
        // activated() comes from the user's choice, not from setCurrentIndex().
        connect(mOrientation, &QComboBox::activated, this, [this](int index) {
            mPane.Send(index == 0 ? PrintPaneCommand::kPortrait : PrintPaneCommand::kLandscape);
        });
    }

    // Only watches: the event goes on to the base class, so the edit still handles its loss of
    // focus.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut && (watched == mRange[0] || watched == mRange[1]))
            mPane.LeaveRangeField();
        return QWidget::eventFilter(watched, event);
    }

    // Controls of the other job are null and are skipped.
    void Refresh() {
        const PrintJobOptions& options = mPane.Options();
        // The buttons share a parent and exclude each other, so checking one clears the rest. If
        // none matches the option, the earlier mark stays.
        for (const auto& [radio, option] : mChoices) radio->setChecked(option == options.option);
        if (mFit) mFit->setChecked(options.fitToPage);
        if (mMirror) mMirror->setChecked(options.mirror);
        for (const Field field : {Field::kFrom, Field::kTo}) {
            QLineEdit* edit = mRange[field == Field::kFrom ? 0 : 1];
            if (!edit) continue;
            const QString text = QString::fromStdString(mPane.FieldText(field));
            // Typed text is already in the pane and compares equal here, so the cursor stays where
            // the user is typing; setText() would move it to the end.
            if (edit->text() != text) {
                // Words in place of a number are shown whole, from their start.
                edit->setMinimumWidth(std::max(90, edit->fontMetrics().horizontalAdvance(text) + 24));
                edit->setText(text);
                if (!edit->hasFocus()) edit->setCursorPosition(0);
            }
            edit->setEnabled(mPane.IsFieldEnabled(field));
        }
        if (mOrientation) {
            // Anything but kPortrait, kNoOrientation included, shows as the second entry.
            mOrientation->setCurrentIndex(options.orientation == PrintJobOptions::kPortrait ? 0 : 1);
            mOrientation->setEnabled(mPane.IsOrientationEnabled());
        }
        // An empty preview leaves the last pixmap showing.
        if (!mPane.Preview().GetSize().IsEmpty())
            mPreview->setPixmap(QPixmap::fromImage(ToQImage({mPane.Preview().View()}).copy()));
    }

    PrintExtensionPane& mPane;
    PreviewLabel* mPreview = nullptr;
    std::vector<std::pair<QRadioButton*, int>> mChoices;
    QCheckBox* mFit = nullptr;
    QCheckBox* mMirror = nullptr;
    std::array<QLineEdit*, 2> mRange{};
    QComboBox* mOrientation = nullptr;
};

}  // namespace

// The widget has no parent yet, so the caller owns it until it is given one. The pane must outlive
// it, and its handler already receives kSetUp during this call.
QWidget* MakePrintPaneWidget(PrintExtensionPane& pane) {
    return new PaneWidget(pane);
}

}  // namespace platform
