/*
 * Drives dialogs with injected clicks and keys and compares the notifications they queue with the
 * expected list. The fixture opens dialog 200 and empties its queue, so a test sees only what its
 * own input caused. Notes() ties the two halves together: it lets injected events be handled, then
 * drains nextEvent until the end code comes back. Tests on the bare Framework cover dialogs that
 * cannot be built and the shutting out of the main window.
 */
#include "Gravix/Sources/OS/zfxXcept.h"
#include "Gravix/Sources/ZFX/controls/zfxButton.h"
#include "Gravix/Sources/ZFX/controls/zfxControlFactory.h"
#include "Gravix/Sources/ZFX/controls/zfxEditor.h"
#include "Gravix/Sources/ZFX/controls/zfxStaticControl.h"
#include "Gravix/Sources/ZFX/controls/zfxTextList.h"
#include "Gravix/Sources/ZFX/windows/zfxModalDialog.h"
#include "platform/windows/Window.h"
#include "tests/Gravix/Sources/ZFX/framework/Rig.h"

namespace test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

// Counts up from 1 and has to match the item numbers in dialog 200.
enum Item : std::uint16_t { kOK = 1, kCancel, kCheck, kRadio, kLine, kText, kList, kMultiList, kScroll, kLabel, kIcon };

zfxNotification Note(zfxNotificationKind kind, Item id, std::uint32_t value = 0) {
    return {kind, id, value};
}

class Dialog : public Framework {
protected:
    Dialog() {
        mDialog.show();
        // With an end code, nextEvent hands out what is queued and never waits.
        mDialog.setEndCode(9);
        // Throws away what opening the dialog itself reported.
        Notes();
    }

    // The id must exist, as the result is dereferenced. A control of another class than asked for
    // throws std::bad_cast.
    template <typename Control = zfxControl>
    Control& Find(Item id) {
        return dynamic_cast<Control&>(*mDialog.findControl(id));
    }
    Point In(Item id, Point offset = {8, 8}) { return mDialog.localToGlobal(Find(id).getBounds().TopLeft() + offset); }
    // Rows count from 1 at the top of the visible part, not of the list: after scrollToRow(2), row
    // 2 here is the list's row 3.
    Point Row(Item id, int row) { return In(id, {8, (row - 1) * Find<zfxTextList>(id).getRowHeight() + 4}); }

    // Without the constant chatter of the pointer's movements and released keys.
    std::vector<zfxNotification> Notes() {
        Settle();
        std::vector<zfxNotification> notes;
        // nextEvent returns 0 while it hands out notes and the fixture's end code, 9, once the
        // queue is empty. Without that code this loop would not end.
        for (std::optional<zfxNotification> note; mDialog.nextEvent(note) == 0;)
            if (note->kind != kNotifyMouseMoved && note->kind != kNotifyKeyUp) notes.push_back(*note);
        return notes;
    }

    zfxModalDialog mDialog{nullptr, 200};
};

TEST_F(Framework, MissingPiecesOfADialogThrowAndLeaveNoWindow) {
    EXPECT_THROW(zfxModalDialog(nullptr, 199), zfxXcept);
    EXPECT_THROW(zfxModalDialog(nullptr, 202), zfxXcept);
    // Only the main window is left, so the constructors that threw took their half-built windows
    // with them.
    EXPECT_EQ(Window::All().size(), 1u);
    // 200 by 100, centred on (400, 300).
    EXPECT_EQ(zfxModalDialog(nullptr, 201).getContentBounds(), (Rect{300, 250, 500, 350}));
}

TEST_F(Framework, AModalDialogShutsOutTheRestUntilItEnds) {
    zfxModalDialog dialog(nullptr, 201);
    dialog.show();
    const int beeps = BeepCount();
    InjectMouseDown({20, 500});
    InjectMouseUp({20, 500});
    InjectMenuChoice("About");
    InjectKeyDown(Key::kO, kCommandKey);
    // Command-period, the platform's cancel key, goes last, so the input before it meets a running
    // dialog. No end code is set here; the loop below relies on the dialog being ended by this
    // input.
    InjectKeyDown(Key::kPeriod, kCommandKey);
    InjectModifiers(0);
    std::optional<zfxNotification> note;
    while (dialog.nextEvent(note) == 0) {
    }
    EXPECT_THAT(Main().log, IsEmpty());
    EXPECT_EQ(BeepCount(), beeps + 1);
}

TEST_F(Dialog, ADisabledItemIsMadeLikeAnyOtherAndAnUnknownOneNotAtAll) {
    // 0x84 is item type 4, a push button, with the high bit that marks an item disabled.
    const controlItemRecord disabled{{10, 10, 80, 30}, static_cast<zfxItemType>(0x84), 20, "Hi"};
    const zfxControl* const button = createControlFromItem(disabled, mDialog);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isKindOf(zfxPushButton::kClassName));
    const controlItemRecord unknown{{10, 10, 80, 30}, zfxItemType::kUnknown, 21};
    EXPECT_EQ(createControlFromItem(unknown, mDialog), nullptr);

    std::optional<zfxXcept> thrown;
    try {
        // The constructor throws, so the new expression frees the memory itself. The lookup of 22
        // below checks that the dialog kept no pointer to the dead control.
        new zfxStaticIcon(mDialog, 22, {0, 0, 32, 32}, "Nobody");
    } catch (const zfxXcept& error) {
        thrown = error;
    }
    ASSERT_TRUE(thrown);
    EXPECT_EQ(thrown->code, zfxXcept::kMissingResource);
    EXPECT_EQ(mDialog.findControl(22), nullptr);
}

TEST_F(Dialog, ButtonsReportClicksThatEndInside) {
    Click(In(kCheck));
    Click(In(kRadio));
    // Pressed on one control and released over another: only the press is reported, with neither a
    // click nor a release.
    InjectMouseDown(In(kCancel));
    InjectMouseUp(In(kLabel));
    EXPECT_THAT(Notes(),
                ElementsAre(Note(kNotifyMouseDown, kCheck), Note(kNotifyClicked, kCheck), Note(kNotifyMouseUp, kCheck),
                            Note(kNotifyMouseDown, kRadio), Note(kNotifyClicked, kRadio), Note(kNotifyMouseUp, kRadio),
                            Note(kNotifyMouseDown, kCancel)));
    EXPECT_EQ(Find(kCheck).getValue(), 0);
    EXPECT_EQ(Find(kRadio).getValue(), 1);
}

TEST_F(Dialog, KeysPressButtonsAndMoveTheFocus) {
    mDialog.setCancelButton(&Find<zfxButton>(kCancel));
    Press(Key::kReturn);
    Press(Key::kEscape);
    // With this list out of the running, Tab takes the focus from the line to kList.
    Find(kMultiList).setEnabled(false);
    Press(Key::kTab);
    EXPECT_THAT(Notes(), ElementsAre(Note(kNotifyClicked, kOK), Note(kNotifyClicked, kCancel),
                                     Note(kNotifyFocusOut, kLine), Note(kNotifyFocusIn, kList)));

    Find(kOK).setEnabled(false);
    // Escape pointed at this button. Once it is deleted the dialog must have forgotten it, and the
    // key falls through to the focused list, as Return does while OK is disabled.
    delete &Find(kCancel);
    Press(Key::kReturn);
    Press(Key::kEscape);
    EXPECT_THAT(Notes(), ElementsAre(Note(kNotifyKeyDown, kList), Note(kNotifyKeyDown, kList)));
}

TEST_F(Dialog, TypingStopsAtTheMaximumInBytes) {
    auto& line = Find<zfxLineEditor>(kLine);
    line.setMaximum(6);
    const int beeps = BeepCount();
    // "Sun" is 3 bytes and ë is 2 in UTF-8. The first ë makes 5, the second would make 7 and only
    // beeps, and the s still fits as the sixth.
    InjectText("ëës");
    Settle();
    EXPECT_EQ(line.getText(), "Sunës");
    EXPECT_EQ(BeepCount(), beeps + 1);

    line.setValue(1);
    // Selects "un", which the o replaces, giving "Soës". Command-X then has no selection to cut,
    // and Right and Backspace remove the ë whole, not one of its bytes.
    line.selectTo(3);
    InjectText("o");
    Press(Key::kX, kCommandKey);
    Press(Key::kRight);
    Press(Key::kBackspace);
    EXPECT_EQ(line.getText(), "Sos");
    EXPECT_EQ(line.getSubText(1, zfxEditor::kToEnd), "os");
}

TEST_F(Dialog, LettersKeepClearOfTheFieldsFrame) {
    const PixelView pixels = mDialog.getWindowRef()->Pixels();
    const Rect field = Find(kLine).getBounds();
    const Pixel paper = pixels.At(field.right - 2, field.bottom - 2);
    // Starts at the right edge, so a field without any ink fails the upper limit below. Ink at the
    // left edge, such as a frame inside the bounds, would fail the lower one.
    int firstInk = field.right;
    for (int y = field.top; y < field.bottom; ++y)
        for (int x = field.left; x < field.right; ++x)
            if (pixels.At(x, y) != paper) firstInk = std::min(firstInk, x);
    EXPECT_GE(firstInk - field.left, 3);
    EXPECT_LT(firstInk - field.left, 8);
}

TEST_F(Dialog, TheTextEditorWrapsAndPutsTheCaretWhereClicked) {
    auto& text = Find<zfxTextEditor>(kText);
    text.setText("one\r\ntwo\n\aa line that is much too long for the box");
    // Both \r and \n become \r, so the pair \r\n makes an empty line, and the \a is dropped.
    EXPECT_EQ(text.getSubText(0, 10), "one\r\rtwo\ra");
    EXPECT_GT(text.getLineCount(), 4);
    // Lines count from 0 and include their return: "two\r" is 4 long.
    EXPECT_EQ(text.getLineLength(2), 4);

    // Far to the right of "one", so the caret lands at the end of that line, before its return.
    Click(In(kText, {200, 8}));
    InjectText("!");
    EXPECT_THAT(Notes(), ElementsAre(Note(kNotifyMouseDown, kText), Note(kNotifyFocusOut, kLine),
                                     Note(kNotifyFocusIn, kText), Note(kNotifyTextChanged, kText)));
    EXPECT_EQ(text.getSubText(0, 5), "one!\r");
}

TEST_F(Dialog, ListsReportNewSelectionsAndDoubleClicks) {
    auto& list = Find<zfxTextList1>(kList);
    EXPECT_EQ(list.getBounds().Height() % list.getRowHeight(), 0);
    mDialog.setFocus(&list);
    list.scrollToRow(2);
    Notes();
    // The first click selects row 3 and the second makes it a double click. After a second on the
    // clock the third is a single click again, on a row already selected, and reports nothing.
    Click(Row(kList, 2));
    Click(Row(kList, 2));
    AdvanceTestClock(FromSeconds(1));
    Click(Row(kList, 2));
    EXPECT_THAT(Notes(), ElementsAre(Note(kNotifyRowSelect, kList, 3), Note(kNotifyRowDoubleClick, kList, 3)));
    EXPECT_EQ(list.getRow(list.getValue()), "Cat");

    auto& several = Find<zfxTextListN>(kMultiList);
    Click(Row(kMultiList, 1));
    Click(Row(kMultiList, 3), kShiftKey);
    // The shift-click extends the selection to rows 1 to 3, and this takes row 2 out again. The
    // row inserted at the top then moves 1 and 3 to 2 and 4.
    Click(Row(kMultiList, 2), kCommandKey);
    several.insertRow(1, "Pink");
    // Adds to the rows that are there: an empty one and "Grey". The closing return starts no
    // further row.
    several.setText("\rGrey\r");
    EXPECT_THAT(several.getSelection(), ElementsAre(2, 4));
    EXPECT_EQ(several.getText(), "Pink\rRed\rGreen\rBlue\r\rGrey");
}

TEST_F(Dialog, AScrollBarRepeatsItsArrowsAndOnlyTheThumbChangesItsValue) {
    Find(kScroll).setMaximum(10);
    const Point arrow = In(kScroll, {212, 8});
    const Duration release = Now() + FromSeconds(0.39);
    // The arrow keeps control while the button is down, so the release has to come from within its
    // waits. By 0.39 seconds it has reported three steps.
    SetWaitHook([&](WaitReason) {
        if (Now() >= release) InjectMouseUp(arrow);
    });
    InjectMouseDown(arrow);
    while (IsEventPending({EventKind::kMouseDown})) zfxApplication::step();
    const auto down = Note(kNotifyLineDown, kScroll);
    EXPECT_THAT(Notes(), ElementsAre(Note(kNotifyMouseDown, kScroll), down, down, down, Note(kNotifyMouseUp, kScroll)));
    // The arrows only report; moving the value is left to whoever receives the notes.
    EXPECT_EQ(Find(kScroll).getValue(), 0);

    InjectMouseDown(In(kScroll, {20, 8}));
    // Well past the end of the track, so the thumb stops at the maximum, 10.
    InjectMouseUp(In(kScroll, {400, 40}));
    EXPECT_THAT(Notes(), ElementsAre(Note(kNotifyMouseDown, kScroll), Note(kNotifyThumbTrack, kScroll, 10),
                                     Note(kNotifyThumbDone, kScroll, 10), Note(kNotifyMouseUp, kScroll)));
}

TEST_F(Dialog, AHiddenControlLeavesNoTraceAndComesBack) {
    const PixelView pixels = mDialog.getWindowRef()->Pixels();
    const Rect bounds = Find(kIcon).getBounds();
    const auto middle = [&] { return pixels.At(bounds.Center().x, bounds.Center().y); };
    Find(kIcon).setVisible(false);
    // Hiding twice and showing once must bring it back: visibility is a state, not a count.
    Find(kIcon).setVisible(false);
    EXPECT_EQ(middle(), pixels.At(0, 0));
    Find(kIcon).setVisible(true);
    EXPECT_EQ(Find(kIcon).getBounds(), bounds);
    EXPECT_EQ(middle(), MakePixel(255, 0, 0));
}

}  // namespace
}  // namespace test
