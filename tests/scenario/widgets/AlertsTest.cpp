/*
 * Opens alerts and warning dialogs, answers them by button title or by closing the window, and
 * checks what their callers get back. Do returns while an alert is still waiting, so a result
 * caught by reference is written only once Answer or CloseAlert has ended the alert. The dialogs
 * that report to an owner are checked through a Recorder, which collects the messages sent to it.
 * Two helpers reach below that level, to the Qt button and the mouse events, for checks of focus,
 * default button and geometry.
 */
#include "Tintora/Sources/Interface/alerts/Alerts.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "Tintora/Sources/Interface/alerts/VDriverProgressDialog.h"
#include "Tintora/Sources/Interface/dialogs/RDeleter.h"
#include "Tintora/Sources/Interface/dialogs/RDlgWarnings.h"
#include "tests/scenario/widgets/Recorder.h"
#include "tests/support/scenario/Scenario.h"

namespace test {
namespace {

using namespace Tintora;
using testing::HasSubstr;
using testing::Not;
using Alerts = Scenario;

// Asks the frontmost dialog to close without choosing a button, then waits so that the blocked
// caller can go on. A dialog must be open, as the front one is used unchecked.
void CloseAlert() {
    VDriverDialog::GetFront()->RequestClose();
    Wait();
}

// The returned numbers depend on the kind of alert: 1 is Save for kind 4095 but Cancel for kind 9.
// Closing mostly counts as the button that changes least, such as Cancel, or Find rather than
// Remove for kind 4106. Kind 4105 returns 0, which neither of its buttons does.
TEST_F(Alerts, ButtonsAnswerByKindAndClosingNeverLosesWork) {
    Run([] {
        struct Case {
            int kind;
            std::vector<std::pair<std::string, int>> answers;
            int closed;
        };
        const Case cases[] = {
            {0, {{"OK", 4}}, 4},
            {4, {{"OK", 4}}, 4},
            {9, {{"Try Again", 8}, {"Cancel", 1}}, 1},
            {18, {{"Yes", 16}, {"No", 2}}, 2},
            {4095, {{"Save", 1}, {"Cancel", 2}, {"Don't Save", 3}}, 2},
            {4097, {{"Add Item", 16}, {"Cancel", 1}}, 1},
            {4098, {{"Replace", 16}, {"Cancel", 2}}, 2},
            {4099, {{"Delete", 16}, {"Cancel", 2}}, 2},
            {4102, {{"Continue", 16}, {"Cancel", 1}}, 1},
            {4105, {{"Try Again", 8}, {"Quit", 2}}, 0},
            {4106, {{"Remove", 1}, {"Find", 2}}, 2},
            {4108, {{"Find", 1}, {"Remove", 2}, {"Remove All Missing", 3}}, 1},
            {4109, {{"Quit", 2}}, 2},
            {4110, {{"Open", 16}, {"Cancel", 1}}, 1},
            {4111, {{"Open", 16}, {"Cancel", 1}}, 1},
            {4112, {{"Quit", 16}, {"Cancel", 2}}, 2},
            {4116, {{"Try Again", 8}, {"Quit", 1}}, 1},
            {4117, {{"Try Again", 8}, {"Cancel", 1}}, 1},
            {4118, {{"Save As", 4}, {"Cancel", 1}}, 1},
            {4119, {{"Save As", 4}, {"Cancel", 1}}, 1},
            {4121, {{"Save As", 16}, {"Cancel", 1}, {"Don't Save", 2}}, 1},
            {4122, {{"Open", 16}, {"Cancel", 1}}, 1},
        };
        for (const Case& alert : cases) {
            int result = -1;
            const auto show = [&] { result = ShowAlert("Well?", static_cast<AlertKind>(alert.kind)); };
            // An alert takes one answer, so it is shown anew for each button and once more to be
            // closed.
            for (const auto& [title, expected] : alert.answers) {
                Do(show);
                Answer(title);
                EXPECT_EQ(result, expected) << alert.kind << ' ' << title;
            }
            Do(show);
            CloseAlert();
            EXPECT_EQ(result, alert.closed) << alert.kind;
        }

        // This kind ignores the request to close: its text is still up afterwards, and only a
        // button ends it.
        Do([] { ShowAlert("Save?", AlertKind::kSaveOrDiscard); });
        CloseAlert();
        EXPECT_EQ(AlertText().substr(0, 5), "Save?");
        Answer("Save");
    });
}

// Finds a button by its exact title among the visible dialogs, and returns null when there is
// none. Hidden windows are passed over, since a dialog that has been answered may still exist.
QPushButton* AlertButton(const QString& title) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && qobject_cast<QDialog*>(window))
            for (QPushButton* button : window->findChildren<QPushButton*>())
                if (button->text() == title) return button;
    return nullptr;
}

// Through the window, as the toolkit delivers a real press, which also moves the focus.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint where) {
    // Qt reports the buttons held after the event, so a release names the left button as its cause
    // but holds none.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    const QPoint inWindow = widget->mapTo(widget->window(), where);
    QMouseEvent event(type, inWindow, widget->mapToGlobal(where), Qt::LeftButton, held, Qt::NoModifier);
    // The event goes to the native window, which exists only once the widget's window has been
    // created, and Qt itself finds the widget under the point.
    QApplication::sendEvent(widget->window()->windowHandle(), &event);
}

TEST_F(Alerts, APressThatSlidesOffAButtonChangesNothing) {
    Run([] {
        int result = -1;
        Do([&] { result = ShowAlert("Save?", AlertKind::kSaveChanges); });
        QPushButton* const cancel = AlertButton("Cancel");
        ASSERT_NE(cancel, nullptr);
        // Off screen no window is ever active by itself, and only an active one moves its focus.
        QApplication::setActiveWindow(cancel->window());
        SendMouse(cancel, QEvent::MouseButtonPress, cancel->rect().center());
        // The point counts from the button's own corner, so this release falls outside it.
        SendMouse(cancel, QEvent::MouseButtonRelease, {-40, -40});
        Wait();
        // Still the starting value, which shows that ShowAlert has not returned.
        EXPECT_EQ(result, -1);
        EXPECT_FALSE(cancel->isDefault());
        // In a QDialog a push button that takes the focus can become the default one. The press on
        // Cancel must not leave it so, or the Enter key would then cancel instead of save.
        EXPECT_TRUE(AlertButton("Save")->isDefault());
        Answer("Save");
        EXPECT_EQ(result, AlertResult::kFirstButton);
    });
}

TEST_F(Alerts, EveryWarningHasWordsAndReplies) {
    Run([] {
        const std::tuple<int, const char*, int> cases[] = {
            {7535, "OK", 1396},         {7537, "OK", 1396},     {7541, "OK", 1396},        {7542, "Save", 1702},
            {7544, "Don't Save", 1703}, {7545, "Cancel", 1395}, {7546, "Save", 1702},      {7547, "Save", 1702},
            {7548, "Save", 1702},       {7549, "Save", 1702},   {7550, "Don't Save", 1703}};
        Recorder owner;
        for (const auto& [number, button, result] : cases) {
            RDlgWarnings dialog(&owner, 207);
            Do([&, number = number] { dialog.Show(static_cast<Warning>(number), 210); });
            // The class name or a dollar sign in the text would mean that a raw key or an unfilled
            // placeholder reached the user.
            EXPECT_THAT(AlertText(), Not(testing::ContainsRegex("RDlgWarnings|[$]")));
            Answer(button);
            // One message arrives, made of the number given to the constructor and the one given
            // to Show.
            EXPECT_EQ(owner.Take(), (Recorder::Heard{{207, 210}}));
            // The message carries a pointer to the dialog, so it must be read before the dialog
            // goes at the end of this round.
            EXPECT_EQ(owner.last.param.As<RDlgBase*>()->GetResult(), result) << number;
        }

        RDeleter deleter(&owner, 19603);
        // Supplies the name for the text and must exist before the deleter opens.
        const AlertArgument file("file", "Zoo");
        Do([&] { deleter.Open(RDeleter::kDeleteProjectText); });
        EXPECT_THAT(AlertText(), HasSubstr("“Zoo”"));
        CloseAlert();
        // Closing still sends the owner its one message, with the result set to cancel, so an
        // owner waiting for a reply gets it.
        EXPECT_EQ(owner.Take().size(), 1U);
        EXPECT_EQ(deleter.GetResult(), DialogResult::kCancel);
    });
}

TEST_F(Alerts, ALongJobCanBeCancelled) {
    Run([] {
        // Held in an optional so that the dialog can be destroyed in mid-test, to see that its
        // text goes with it.
        std::optional<VDriverProgressDialog> progress;
        Do([&] {
            progress.emplace("Making a movie").Show();
            progress->SetProgress(140);
        });
        // 140 is cut to the top of the range, 100.
        EXPECT_EQ(progress->GetProgress(), 100);
        EXPECT_FALSE(progress->IsCancelled());
        Answer("Cancel");
        // Cancel only raises a flag. The job has to ask for it, and the dialog object lives until
        // its owner destroys it.
        EXPECT_TRUE(progress->IsCancelled());
        progress.reset();
        EXPECT_EQ(AlertText(), "");
    });
}

// A file's name is one long word, which must neither widen the alert past the screen nor hide its buttons.
TEST_F(Alerts, ALongNameWrapsInsideTheScreen) {
    Run([] {
        // 259 characters without a space, so wrapping at words alone could not break it.
        const std::string name = std::string(255, 'x') + ".crn";
        Do([&] { ShowAlert("“" + name + "” couldn't be saved.\n\nTry again.", AlertKind::kSaveAs); });
        QPushButton* const button = AlertButton("Save As");
        ASSERT_NE(button, nullptr);
        const QWidget* const window = button->window();
        const QRect screen = window->screen()->availableGeometry();
        // The frame's geometry includes the title bar and borders, which must fit on the screen
        // too.
        EXPECT_TRUE(screen.contains(window->frameGeometry())) << window->frameGeometry().width();
        EXPECT_TRUE(screen.contains(QRect(button->mapToGlobal(QPoint()), button->size())));
        // Wrapping must not shorten the name.
        EXPECT_THAT(AlertText(), HasSubstr(name));
        Answer("Cancel");
    });
}

}  // namespace
}  // namespace test
