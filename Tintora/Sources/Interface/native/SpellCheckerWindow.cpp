/*
 * Shows a modal window for going through unknown words one at a time and turns what the user does
 * into a Command. The buttons, a double click on a guess, Escape and the close box just store a
 * value in mCommand. WaitForCommand handles events until there is one, then returns and clears it.
 * ShowWord fills the window before each wait, GetReplacement reads the field, and Finish leaves
 * the user nothing but Done.
 */
#include "Tintora/Sources/Interface/native/SpellCheckerWindow.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include "Tintora/Sources/Utility/LocalizedString.h"
#include "platform/events/EventLoop.h"
#include "platform/windows/Application.h"
#include "platform/windows/Window.h"

namespace Tintora {
namespace {

constexpr int kLongestReplacement = 500;
constexpr QSize kWindowSize{460, 290};
constexpr int kMargin = 16;

QString Text(const char* key) {
    return QString::fromStdString(GetLocalizedString("SpellStrings", key).bytes());
}

// Escape and the close box only ask, as the Done button does.
class Frame : public QDialog {
public:
    explicit Frame(std::function<void()> close) : QDialog(platform::Window::DialogParent()), mClose(std::move(close)) {}

    // The window stays open: mClose only notes a command, and the owner decides when to delete the
    // window.
    void reject() override { mClose(); }

private:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        reject();
    }

    std::function<void()> mClose;
};

}  // namespace

SpellCheckerWindow::SpellCheckerWindow(bool canLearn) {
    platform::StartApplication();
    // The handlers keep this pointer. It stays valid because the class can be neither copied nor
    // moved, and the window goes in the destructor.
    mWindow = std::make_unique<Frame>([this] { mCommand = Command::kDone; });
    mWindow->setWindowTitle(Text("Title"));
    mWindow->setModal(true);
    mWindow->setStyleSheet(
        "QLineEdit, QListWidget { font-size: 19px } QPushButton { min-height: 32px; font-size: 18px }");

    auto* words = new QVBoxLayout;
    words->addWidget(mHeading = new QLabel(Text("Unknown")));
    words->addWidget(mWord = new QLabel);
    words->addWidget(mReplacement = new QLineEdit);
    words->addWidget(mGuesses = new QListWidget);
    mWord->setTextFormat(Qt::PlainText);
    mWord->setStyleSheet("font-size: 24px; font-weight: bold");
    mReplacement->setMaxLength(kLongestReplacement);
    mReplacement->setAccessibleName(Text("ChangeTo"));
    QObject::connect(mGuesses, &QListWidget::currentTextChanged, mReplacement, &QLineEdit::setText);
    QObject::connect(mGuesses, &QListWidget::itemDoubleClicked, [this](const QListWidgetItem* guess) {
        // The guess may already have been the current one while the user edited the field, and
        // then currentTextChanged is silent.
        mReplacement->setText(guess->text());
        mCommand = Command::kChange;
    });

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(mChange = MakeButton("Change", Command::kChange));
    buttons->addWidget(mIgnore = MakeButton("Ignore", Command::kIgnore));
    buttons->addWidget(mLearn = MakeButton("Learn", Command::kLearn));
    buttons->addStretch();
    buttons->addWidget(mDone = MakeButton("Done", Command::kDone));
    mLearn->setEnabled(canLearn);
    mChange->setDefault(true);

    auto* page = new QHBoxLayout(mWindow.get());
    page->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    page->addLayout(words, 1);
    page->addSpacing(kMargin / 2);
    page->addLayout(buttons);

    // Low on the screen, where it hides least of the page.
    mWindow->setFixedSize(kWindowSize);
    const QRect screen = mWindow->screen()->availableGeometry();
    // On an available area of 1920 by 1040 at the origin, the bottom is 1039 and the top of the
    // window lands at 1039 - 290 - 32 = 717.
    mWindow->move(screen.center().x() - kWindowSize.width() / 2, screen.bottom() - kWindowSize.height() - 2 * kMargin);
}

SpellCheckerWindow::~SpellCheckerWindow() {
    QWidget* const parent = mWindow->parentWidget();
    mWindow.reset();
    // Without a window manager nobody else would hand the keyboard back.
    if (parent) parent->activateWindow();
}

QPushButton* SpellCheckerWindow::MakeButton(const char* key, Command command) {
    auto* button = new QPushButton(Text(key));
    // Buttons in a QDialog are auto-default otherwise, and one with the focus would take Return
    // from the default button.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, [this, command] { mCommand = command; });
    return button;
}

// The constructor leaves the window hidden, so it first appears through this call.
void SpellCheckerWindow::SetVisible(bool visible) {
    mWindow->setVisible(visible);
    if (visible) mWindow->activateWindow();
}

void SpellCheckerWindow::ShowWord(const std::u16string& word, const std::vector<std::u16string>& guesses,
                                  const std::u16string& replacement) {
    mWord->setText(QString::fromStdU16String(word));
    mGuesses->clear();
    for (const std::u16string& guess : guesses) mGuesses->addItem(QString::fromStdU16String(guess));
    // Set after the list is rebuilt, because a change of the current guess writes into this field.
    mReplacement->setText(QString::fromStdU16String(replacement));
    mReplacement->setFocus();
    mReplacement->selectAll();
}

void SpellCheckerWindow::Finish() {
    // Empties the word, the guesses and the field. It also puts the focus in the field, which is
    // why Done takes it at the end.
    ShowWord({}, {}, {});
    mHeading->setText(Text("Finished"));
    for (QWidget* control : std::initializer_list<QWidget*>{mChange, mIgnore, mLearn, mReplacement, mGuesses})
        control->setEnabled(false);
    // Moves Return from the disabled Change button to Done.
    mDone->setDefault(true);
    mDone->setFocus();
}

std::u16string SpellCheckerWindow::GetReplacement() const {
    return mReplacement->text().toStdU16String();
}

SpellCheckerWindow::Command SpellCheckerWindow::WaitForCommand() {
    // A command given before this call is still stored, so the wait then ends at once. Of several,
    // the last one counts.
    platform::WaitUntil([this] { return mCommand.has_value(); });
    // Emptied while being read, or the next call would return the same command again.
    return *std::exchange(mCommand, std::nullopt);
}

}  // namespace Tintora
