/*
 * Plays through writing on the page as a user does it, with clicks, drags, keys and menus, and
 * checks what the page, the screen, the clipboard and the speaker then hold. The tests mostly
 * begin by starting a text with the tool, and from then on look at whichever text is being edited
 * at that moment. Offsets are turned into screen points through the caret, so they depend on the
 * current layout. Pictures are compared or counted after a wait, once drawing has caught up. A few
 * tests reach behind the screen with direct calls, where no click would do the same.
 */
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>

#include "Tintora/Sources/Interface/dialogs/RDlgBase.h"
#include "Tintora/Sources/Interface/widgets/CurrentColor.h"
#include "Tintora/Sources/Interface/widgets/pickers/RColorPicker.h"
#include "Tintora/Sources/Text/speech/RSpeechHandler.h"
#include "Tintora/Sources/vDriver/sound/vdSound.h"
#include "Tintora/easel/frames/RFrameMaker.h"
#include "platform/audio/Speaker.h"
#include "tests/scenario/text/TextSteps.h"

namespace Tintora {
namespace {

using namespace test;
using platform::kCommandKey;
using Writing = Scenario;
using Range = Editor::Selection;

const dcColor kGreen{0x55, 0xC6, 0x6C};

void PickColor(const dcColor& color) {
    Click(FindEasel()->GetColorPicker()->GetSwatchRect(color).Center());
}

// A modal dialog must be open, as its buttons are searched by their titles. The wait gives the
// dialog time to act on the click.
void PressInDialog(const char* title) {
    for (QPushButton* button : QApplication::activeModalWidget()->findChildren<QPushButton*>())
        if (button->text() == title) button->click();
    Wait(50ms);
}

// What the screen shows of the edited text is what drawing all of it again would show.
void ExpectFreshLook(const char* after) {
    // Drawing still pending has to finish first, or the first picture would be out of date. The
    // second picture is taken after the whole text was marked for drawing, so a difference means
    // that an edit left something stale.
    Wait();
    const Rect frame = Edited().GetFrameRect();
    const platform::Image shown = Screenshot(frame);
    Do([] { Edited().Invalidate(); });
    Wait();
    EXPECT_TRUE(shown == Screenshot(frame)) << after;
}

// The highest sample on the left channel since the last call. Taking the sound also empties it, so
// a call whose result is dropped makes the next one measure from there.
float Loudness() {
    float peak = 0;
    for (const float sample : platform::TakeHeardSound().left) peak = std::max(peak, sample);
    return peak;
}

TEST_F(Writing, AStyledTextIsStillThereTheNextDayAndCanBeEditedOn) {
    // The same checks run on the first day and after reopening, so that nothing is lost on the
    // way. Offset 1 lies in the name and 7 in "dragon", which runs from 6 to 12.
    const auto expectStyles = [] {
        EXPECT_EQ(Edited().GetStyleAt(1), (EditorTextStyle{"Andika", 48, 0, kDcBlack}));
        EXPECT_EQ(Edited().GetStyleAt(7), (EditorTextStyle{"Comic Neue", 72, 5, kGreen}));
        EXPECT_EQ(Edited().GetJustification(), Editor::Justification::kCenter);
        EXPECT_EQ(Edited().GetFrameRect().top, OnCanvas(0, 160).y);
    };
    Run([&] {
        StartText("Zoë’s dragon");
        Drag(Before(6), Before(12));
        Choose("Font", "Comic Neue");
        Click("Larger");
        Click("Bold");
        PressKey(Key::kU, kCommandKey);
        PickColor(kGreen);
        Click("Middle");
        // The text was started at 60 on the canvas, and 100 further down puts its top at 160.
        Drag(BoundsOf("Frame").Center(), BoundsOf("Frame").Center() + Point{0, 100});
        expectStyles();
        // This gives up the selection and leaves the caret behind "dragon"; otherwise the
        // exclamation mark would replace the word.
        PressKey(Key::kRight);
        SaveAs("Story");
        EXPECT_FALSE(Page().IsModified());
        Type("!");
        EXPECT_TRUE(Page().IsModified());
        // Leaving the tool ends the editing but doesn't count as saving.
        Click("Draw");
        EXPECT_TRUE(Page().IsModified());
        Menu("Save");
    });
    Run([&] {
        Menu("Story.crn");
        // The words are on the page before the text tool is chosen.
        EXPECT_GT(PaintedPixels(), 1500);
        Click("Text");
        expectStyles();
        // Taking up a stored text for editing is not a change in itself.
        EXPECT_FALSE(Page().IsModified());
        Click(Before(5));
        Type(" big");
        EXPECT_EQ(TextsOnPage(), Words{"Zoë’s big dragon!"});
    });
}

TEST_F(Writing, AClickWithoutWordsLeavesNothingBehind) {
    Run([] {
        const dcColor paint = GetCurrentColor();
        SaveAs("Blank");
        StartText("");
        StartText("", 250);
        // One empty text, not two: the second click has removed the first text, as nothing was
        // typed in it. The list with one empty string differs from the empty list expected after
        // the tool is left.
        EXPECT_EQ(TextsOnPage(), Words{""});
        Click("Draw");
        // Off the button, whose hint would lie over the picture.
        MoveMouse(OnCanvas(590, 440));
        Wait(3s);
        EXPECT_EQ(TextsOnPage(), Words{});
        EXPECT_EQ(PaintedPixels(), 0);
        EXPECT_FALSE(Page().IsModified());
        EXPECT_EQ(GetCurrentColor(), paint);
    });
}

TEST_F(Writing, TheClipboardCarriesStylesAndTakesOtherProgramsText) {
    Run([] {
        StartText("red ");
        PressKey(Key::kI, kCommandKey);
        Type("fox");
        Drag(Before(4), Before(7));
        Menu("Cut");
        // Other programs get the plain words, while the paste below still brings back the italics.
        EXPECT_EQ(QApplication::clipboard()->text(), "fox");
        PressKey(Key::kHome);
        Menu("Paste");
        EXPECT_EQ(TextsOnPage(), Words{"foxred "});
        EXPECT_EQ(Edited().GetStyleAt(2).face, EditorTextStyle::kItalic);
        EXPECT_EQ(Edited().GetStyleAt(5).face, 0u);
        Undo();
        EXPECT_EQ(TextsOnPage(), Words{"red "});

        // This text comes without styles, and its line feed becomes the return that the editor
        // uses. The caret is at the start again after the undo, so it lands before "red".
        QApplication::clipboard()->setText("à\nb ");
        PressKey(Key::kV, kCommandKey);
        EXPECT_EQ(TextsOnPage(), Words{"à\rb red "});
        EXPECT_EQ(BoundsOf("Frame.Text"), Edited().GetFrameRect());
        // Forty more lines don't fit on the page, and the paste is refused as a whole.
        QApplication::clipboard()->setText(QString(40, '\n'));
        Menu("Paste");
        EXPECT_EQ(TextsOnPage(), Words{"à\rb red "});
        // A refused paste is no step of its own: Undo still takes back the paste before it.
        Undo();
        EXPECT_EQ(TextsOnPage(), Words{"red "});
    });
}

TEST_F(Writing, TypingAndStylesAreUndoneAndRedoneByTurns) {
    Run([] {
        StartText("cat");
        Undo();
        EXPECT_EQ(TextsOnPage(), Words{""});
        // A second Undo brings back what the first one took away, so the two states change places.
        // The same goes for the size below: 72 goes back to 48 and then to 72 again.
        Undo();
        PressKey(Key::kA, kCommandKey);
        Choose("Size", "72");
        Undo();
        EXPECT_EQ(TextsOnPage(), Words{"cat"});
        EXPECT_EQ(FindTextPanel()->GetCurrentStyle().size, 48);
        Undo();
        EXPECT_EQ(FindTextPanel()->GetCurrentStyle().size, 72);

        // With Command, Backspace removes the text object itself rather than a letter, and Undo
        // brings it back with its words.
        PressKey(Key::kBackspace, kCommandKey);
        EXPECT_EQ(TextsOnPage(), Words{});
        Undo();
        EXPECT_EQ(TextsOnPage(), Words{"cat"});
    });
}

TEST_F(Writing, TypedTextReachesTheTextWholeWhileMenuAndControlKeysDoNot) {
    Run([] {
        StartText("");
        // A small size lets the 300 characters below fit on the page.
        Choose("Size", "12");
        std::u16string pasted;
        while (pasted.size() < 300) pasted += u"moon ";
        // One key event carries 60 times "moon " at once. Nothing of it may be dropped or cut.
        platform::InjectKeyDown(Key::kO, 0, pasted);
        platform::InjectKeyUp(Key::kO);
        Wait();
        EXPECT_EQ(Edited().CopyTextChars(), pasted);
        // A key with Control adds no letter, so the length stays at 300. With Command the same key
        // selects everything, and the typing after it replaces the lot.
        PressKey(Key::kA, platform::kControlKey);
        EXPECT_EQ(Edited().GetLength(), 300);
        PressKey(Key::kA, kCommandKey);
        Type("sun");
        EXPECT_EQ(TextsOnPage(), Words{"sun"});
    });
}

TEST_F(Writing, ADialogOverTheTextTakesItsCaretAndKeysUntilItCloses) {
    Run([] {
        StartText("sun", 400);
        // Two pictures of the frame 700 milliseconds apart differ if the caret has changed in
        // between; nothing else moves there.
        const auto caretBlinks = [] {
            const Rect frame = Edited().GetFrameRect();
            const platform::Image before = Screenshot(frame);
            Wait(700ms);
            return !(before == Screenshot(frame));
        };
        EXPECT_TRUE(caretBlinks());
        Click("Teach");
        ASSERT_TRUE(RDlgBase::GetFront());
        EXPECT_FALSE(caretBlinks());
        Type("cat");
        PressKey(Key::kEscape);
        Wait(1s);
        ASSERT_FALSE(RDlgBase::GetFront());
        EXPECT_TRUE(caretBlinks());
        // Just this letter arrives in the text; the "cat" typed while the dialog was open went to
        // the dialog.
        Type("s");
        EXPECT_EQ(TextsOnPage(), Words{"suns"});
    });
}

// Only the lines that an edit changes are drawn again; the screen must still show what drawing it all would.
TEST_F(Writing, EachEditShowsWhatRedrawingTheWholeTextWould) {
    Run([] {
        Click("Text");
        // The size is chosen before there is a text, so that the new one starts with it.
        Choose("Size", "14");
        StartText("a nice long story about a dragon that wanted to fly over the hills and far away to see the sea ");
        Type("and the moon and all the stars that shine at night, and then it came home for tea");
        Click(Before(2));
        Type("very ");
        ExpectFreshLook("typing that moves words to the next lines");
        // Five presses take back the five characters of "very ".
        for (int key = 0; key < 5; ++key) PressKey(Key::kBackspace);
        ExpectFreshLook("deleting that brings them back");
        PressKey(Key::kDown);
        PressKey(Key::kDown);
        ExpectFreshLook("moving the caret down");
        Drag(Before(30), Before(70));
        ExpectFreshLook("selecting over lines");
        Type("xq");
        PressKey(Key::kRight);
        ExpectFreshLook("replacing them with a word that gets its dots");
        Undo();
        ExpectFreshLook("undoing");
    });
}

TEST_F(Writing, WhatDoesNotFitOnThePageIsRefusedAndLosesNothing) {
    Run([] {
        StartText("top", 250);
        // The text starts low on the page, so some of these returns are refused. The text that
        // results is the fullest the page takes, and the checks below measure against it.
        for (int line = 0; line < 10; ++line) PressKey(Key::kReturn);
        const std::u16string full = Edited().CopyTextChars();
        ASSERT_TRUE(full.starts_with(u"top\r"));
        ASSERT_LT(full.size(), 14u);
        // It grows while another line fits on the canvas, and no further.
        const int lineStep = Edited().CaretPointAt(4).y - Edited().CaretPointAt(0).y;
        EXPECT_LE(Edited().GetFrameRect().bottom, GetCanvasRect().bottom);
        EXPECT_LT(GetCanvasRect().bottom - Edited().GetFrameRect().bottom, lineStep);
        // A refusal leaves the keys working, and the screen shows what they do.
        ExpectFreshLook("a refused return");
        PressKey(Key::kBackspace);
        EXPECT_EQ(Edited().CopyTextChars(), full.substr(0, full.size() - 1));
        ExpectFreshLook("a deletion after the refusal");
        PressKey(Key::kReturn);
        EXPECT_EQ(Edited().CopyTextChars(), full);
        // And its lower corner still resizes it.
        const Rect grown = Edited().GetFrameRect();
        const Point corner = BoundsOf("Frame.BottomRight").Center();
        // Narrower by 20 still leaves room for "top", so the lines and the height stay the same.
        Drag(corner, corner - Point{20, 0});
        EXPECT_EQ(Edited().GetFrameRect(), (Rect{grown.left, grown.top, grown.right - 20, grown.bottom}));
        Undo();

        Drag(Before(0), Before(2));
        // Both the 300 letters and the size of 240 would need more room than there is. A refusal
        // must put back the text, the selection and the style, and the panel must not go on
        // showing 240.
        Do([] { FindTextPanel()->TextInput(std::u16string(300, u'm')); });
        Choose("Size", "240");
        EXPECT_EQ(Edited().CopyTextChars(), full);
        EXPECT_EQ(Edited().GetSelection(), (Range{0, 2}));
        EXPECT_EQ(Edited().GetStyleAt(1).size, 48);
        EXPECT_EQ(FindTextPanel()->GetCurrentStyle().size, 48);

        // A colour chosen for the next letters outlasts a refused one.
        PressKey(Key::kDown, kCommandKey);
        PressKey(Key::kDown, kCommandKey);
        PickColor(kGreen);
        PressKey(Key::kReturn);
        Type("x");
        EXPECT_EQ(Edited().CopyTextChars(), full + u"x");
        // The offset just behind the new letter, where the style is that of the "x".
        EXPECT_EQ(Edited().GetStyleAt(static_cast<int>(full.size()) + 1).color, kGreen);
    });
}

TEST_F(Writing, AKeyThatIsRefusedLeavesTheStepBeforeItToBeUndone) {
    Run([] {
        StartText("top", 250);
        for (int line = 0; line < 10; ++line) PressKey(Key::kReturn);
        const std::u16string full = Edited().CopyTextChars();
        // One return goes, and a pasted line feed puts it back, so the text is full again and the
        // paste is the last step. The refused Return must not take its place: Undo removes the
        // pasted return and leaves the text one shorter.
        PressKey(Key::kBackspace);
        QApplication::clipboard()->setText("\n");
        Menu("Paste");
        ASSERT_EQ(Edited().CopyTextChars(), full);
        PressKey(Key::kReturn);
        EXPECT_EQ(Edited().CopyTextChars(), full);
        Undo();
        EXPECT_EQ(Edited().CopyTextChars(), full.substr(0, full.size() - 1));
    });
}

TEST_F(Writing, TheFrameResizesOnlyWhileTheTextFits) {
    Run([] {
        StartText("one two three");
        const Rect first = Edited().GetFrameRect();
        // The handle is looked up for each pull, as it moves with the frame.
        const auto pull = [](Point by) {
            const Point handle = BoundsOf("Frame.BottomRight").Center();
            Drag(handle, handle + by);
        };
        // At a width of 150 the words need more lines, and the height hasn't grown, so the frame
        // goes back to what it was. The next pull adds 150 in height, and the three lines fit.
        pull({150 - first.Width(), 0});
        EXPECT_EQ(Edited().GetFrameRect(), first);
        pull({150 - first.Width(), 150});
        EXPECT_EQ(Edited().GetFrameRect().Width(), 150);
        EXPECT_EQ(Edited().CountLines(), 3);
        // The caret stays where it was, so that the next key adds to the text rather than replacing it.
        EXPECT_EQ(Edited().GetSelection(), (Range{13, 13}));
        Undo();
        EXPECT_EQ(Edited().GetFrameRect(), first);

        // The drag aims at the top of the screen, but the frame stops 10 below the top of the
        // canvas.
        Drag(BoundsOf("Frame").Center(), {BoundsOf("Frame").Center().x, 0});
        EXPECT_EQ(Edited().GetFrameRect().top, GetCanvasRect().top + 10);
        EXPECT_EQ(Edited().GetSelection(), (Range{13, 13}));
    });
}

TEST_F(Writing, ClicksAndKeysSelectWordsParagraphsAndOtherTexts) {
    Run([] {
        StartText("hello, world\rbye");
        // The click that started the text must be old enough not to count with the next ones. The
        // three clicks then give a caret, the word from 7 to 12, and the paragraph from 0 to 13
        // with its return.
        Wait(1s);
        for (const Range expected : {Range{9, 9}, Range{7, 12}, Range{0, 13}}) {
            Click(Before(9));
            EXPECT_EQ(Edited().GetSelection(), expected);
        }
        PressKey(Key::kLeft);
        PressKey(Key::kRight, platform::kOptionKey | platform::kShiftKey);
        EXPECT_EQ(Edited().GetSelection(), (Range{0, 5}));
        Menu("Clear");
        // The point must be taken while the first text is the edited one; after the next line the
        // same call would answer for "two". It lies before the "w", which Delete then removes.
        const Point inFirst = Before(2);
        StartText("two", 300);
        Click(inFirst);
        PressKey(Key::kDelete);
        EXPECT_EQ(TextsOnPage(), (Words{", orld\rbye", "two"}));
        PressKey(Key::kTab);
        EXPECT_EQ(Edited().CopyTextChars(), u"two");
    });
}

TEST_F(Writing, AFlattenedTextIsPaintWithoutItsFrame) {
    Run([] {
        StartText("paint");
        Click("Draw");
        // Counted with another tool chosen, so that the frame isn't in the picture. Flattening
        // must give the same number of pixels, though the text tool is still on.
        const int letters = PaintedPixels();
        Click("Text");
        Do([] { FindFrameMaker()->Receive({FrameMessage::kFlattenSelected, kTextObject}); });
        EXPECT_EQ(TextsOnPage(), Words{});
        EXPECT_EQ(PaintedPixels(), letters);
    });
}

TEST_F(Writing, TheScissorsMoveAndCopyATextWithItsStylesButDoNotEditIt) {
    Run([] {
        StartText("big");
        // With no selection, Bold applies to what is typed next: "big" stays plain and "ger" is
        // bold.
        Click("Bold");
        Type("ger");
        Click("Cut");
        EXPECT_FALSE(CanClick("Frame.Text"));
        const Rect first = BoundsOf("Frame");
        // The scissors take no typing, so both texts still read "bigger" afterwards.
        Type("x");
        // With Option held, the drag leaves the text in place and moves a copy, and the frame goes
        // with the copy.
        Drag(first.Center(), first.Center() + Point{0, 200}, platform::kOptionKey);
        EXPECT_EQ(BoundsOf("Frame"), first.Offset(0, 200));
        EXPECT_EQ(TextsOnPage(), (Words{"bigger", "bigger"}));
        Click("Text");
        PressKey(Key::kTab);
        EXPECT_EQ(Edited().GetFrameRect(), first.Offset(0, 200));
        EXPECT_EQ(Edited().GetStyleAt(5).face, EditorTextStyle::kBold);
    });
}

TEST_F(Writing, TheTextIsReadAloudUntilItEndsOrIsStopped) {
    Run([] {
        Click("Text");
        EXPECT_FALSE(CanClick("Read"));
        StartText("A red hen");
        const int usual = GetSharedSpeechHandler().GetCurrentVoice();
        Click("PreviousVoice");
        Click("Read");
        EXPECT_NE(GetSharedSpeechHandler().GetCurrentVoice(), usual);
        EXPECT_TRUE(GetSharedSpeechHandler().IsBusy());
        // The first reading ends by itself; the second is cut off by the click on the canvas. That
        // click just stops the voice and starts no new text, so there is still one.
        WaitUntil([] { return !FindTextPanel()->IsSpeaking(); });
        Click("Read");
        Click(OnCanvas(300, 300));
        EXPECT_FALSE(GetSharedSpeechHandler().IsBusy());
        EXPECT_EQ(TextsOnPage().size(), 1u);

        Click("Teach");
        Type("hen");
        Click("HearWord");
        EXPECT_TRUE(FindTextPanel()->IsSpeaking());
        Click("Done");
        EXPECT_EQ(RDlgBase::GetFront(), nullptr);
        // The dialog's word stays out of the text, and the caret is still at its end.
        Type("!");
        EXPECT_EQ(TextsOnPage(), Words{"A red hen!"});
    });
}

TEST_F(Writing, SpellingVisitsEveryTextAndComesBack) {
    Run([] {
        StartText("my freind");
        StartText("a littel dog", 250);
        Click("Spell");
        // The check begins with the text being edited, the second one, and goes on to the first,
        // hence this order of words. At the end the second is the edited one again.
        for (const char* word : {"little", "friend"}) {
            ASSERT_TRUE(QApplication::activeModalWidget());
            QApplication::activeModalWidget()->findChild<QLineEdit*>()->setText(word);
            PressInDialog("Change");
        }
        PressInDialog("Done");
        EXPECT_EQ(TextsOnPage(), (Words{"my friend", "a little dog"}));
        EXPECT_EQ(Edited().CopyTextChars(), u"a little dog");
    });
}

TEST_F(Writing, SmallKidsStampLettersThatSayTheirNames) {
    Run([] {
        StartText("");
        EXPECT_EQ(std::pair(App().GetCoachingTool(), App().GetCoachingDetail()), std::pair(877, 0));
        Menu("Small Kids Mode");
        ASSERT_EQ(FindTextPanel(), nullptr);
        // The letters have no coaching of their own.
        EXPECT_EQ(std::pair(App().GetCoachingTool(), App().GetCoachingDetail()), std::pair(0, 0));
        Wait(3s);
        // Drops whatever was heard so far, so that the later measurement covers the letter alone.
        Loudness();
        // The tiles take the drawing colour whenever it changes.
        const auto tileCount = [](Pixel color) {
            const platform::Image tile = Screenshot(BoundsOf("Strip.9"));
            int count = 0;
            tile.View().Transform([&](Pixel p) { return count += (p & 0xFFFFFF) == color, p; });
            return count;
        };
        EXPECT_GT(tileCount(kFirstGreen), 20);
        PickColor(kDcBlack);
        Wait();
        EXPECT_EQ(tileCount(kFirstGreen), 0);
        EXPECT_GT(tileCount(0x000000), 20);
        PickColor(dcColor::fromPixel(kFirstGreen));
        Wait();

        Click("Strip.9");
        Wait(300ms);
        // The ninth tile plays the sound eight after the first one's number.
        EXPECT_NE(vdFindSoundChannel(22037 + 8), -1);
        EXPECT_GT(Loudness(), 0.05);
        Click(OnCanvas(100, 100));
        MoveMouse({0, 0});
        EXPECT_EQ(PixelAt(OnCanvas(100, 100)), kFirstGreen);
        // Everything painted lies in a box of 24 by 40 around the click, from (88, 80) to (112,
        // 120). The letter is paint, not a text object.
        EXPECT_EQ(PaintedPixels(), PaintedPixels(Rect::At(OnCanvas(88, 80), {24, 40})));
        EXPECT_EQ(TextsOnPage(), Words{});

        Click("Draw");
        Click("Text");
        Click(OnCanvas(200, 100));
        MoveMouse({0, 0});
        // The chosen letter outlasts the change of tools: the second stamp adds as many pixels as
        // the first.
        EXPECT_EQ(PaintedPixels(), 2 * PaintedPixels(Rect::At(OnCanvas(88, 80), {24, 40})));
    });
}

}  // namespace
}  // namespace Tintora
