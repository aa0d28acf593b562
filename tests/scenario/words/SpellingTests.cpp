/*
 * Checks spelling from typing to pixels: text goes letter by letter into an editor, and the tests
 * then compare the marks that the editor keeps with the red dots on the screen. PageText types and
 * picks from the menu, MarksOf turns the marks into offsets, and RedAlong and CountRedPixels read
 * the picture. The tests on the Spelling fixture act inside Run, while the two plain ones call the
 * list of marks and the bridge to the checker directly. Offsets count UTF-16 units from zero, and
 * an end is one past the last letter.
 */
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "Tintora/Sources/Interface/widgets/voTextEdit.h"
#include "Tintora/Sources/Text/spelling/SpellCheckerBridge.h"
#include "Tintora/Sources/Text/spelling/SpellCheckerDialog.h"
#include "Tintora/application/RApplication.h"
#include "Tintora/application/UndoManager.h"
#include "platform/events/TestDriver.h"
#include "platform/system/Bundle.h"
#include "platform/windows/Clipboard.h"
#include "tests/scenario/text/TextSteps.h"
#include "tests/support/scenario/Scenario.h"

namespace Tintora {
namespace {

using namespace test;
using Spelling = Scenario;
using Marks = std::vector<Editor::Selection>;

// Marks are kept relative to this corner, so a test adds left and top to a mark's place before it
// looks at the screen.
const Rect kFrame{150, 100, 400, 300};

// An active editor on kFrame with black text, so that pure red inside the frame can only come from
// the dots.
struct PageText : voTextEdit {
    PageText() {
        SetTextObjectMode(true);
        Init(kFrame, {"Andika", 24, EditorTextStyle::kBold, kDcBlack}, 0);
        Editor::Activate();
    }
    // Each letter is an input of its own, as from a keyboard, so a word is seen unfinished before
    // the space or sign that ends it. The wait gives the screen time to show the result.
    void Write(std::u16string_view text) {
        for (const char16_t letter : text) TextInput({&letter, 1});
        Wait(50ms);
    }
    // The answer has to be in place before SpellingMenu opens the menu, since it is the next menu
    // that takes it.
    void Choose(int offset, std::string_view item) {
        platform::AnswerNextPopUpMenu(item);
        Do([&] { SpellingMenu(CaretPointAt(offset)); });
    }
};

// GetSpellingMark counts from 1 and gives null past the last mark, which ends the loop. Starting
// at 0 would end it at once.
Marks MarksOf(const Editor& editor) {
    Marks marks;
    for (int index = 1; const WordSpellInfo* mark = editor.GetSpellingMark(index); ++index)
        marks.push_back({mark->mStart, mark->mEnd});
    return marks;
}

// What the screen shows along one row, red as 'r'.
std::string RedAlong(Point from, int length) {
    std::string row;
    // Only pure red counts, so a blended shade shows as '.'.
    for (int x = from.x; x < from.x + length; ++x) row += PixelAt({x, from.y}) == 0xFF0000 ? 'r' : '.';
    return row;
}

// Counts over the whole frame, for tests that care how much is dotted and not where.
int CountRedPixels() {
    const platform::Image shot = Screenshot(kFrame);
    int count = 0;
    for (int y = 0; y < shot.GetSize().height; ++y)
        for (int x = 0; x < shot.GetSize().width; ++x) count += RgbOf(shot.View().At(x, y)) == 0xFF0000;
    return count;
}

// Finds the first child of this type in the open modal dialog. A dialog with such a child must be
// up, as the result is dereferenced unchecked.
template <typename Widget>
Widget& InDialog() {
    return *QApplication::activeModalWidget()->findChild<Widget*>();
}

// Asks the bundle itself whether it holds dictionaries. The function is looked up once and kept
// for later calls, and decltype ties the call to the declared signature.
bool DictionariesOpen() {
    static auto* const open = platform::Bundle::Open(platform::Bundle::PlugInsFolder() / "QNDXSpellChecker.bundle")
                                  ->FindFunction<decltype(AreDictionariesOpen)>("AreDictionariesOpen");
    return open();
}

// A title that no button has clicks nothing and reports nothing, so a mistake here shows only in
// the expectations that follow.
void Press(const char* title) {
    for (QPushButton* button : QApplication::activeModalWidget()->findChildren<QPushButton*>())
        if (button->text() == title) button->click();
    Wait(50ms);
}

TEST_F(Spelling, AWordGetsItsDotsOnceItIsFinished) {
    Run([] {
        PageText text;
        text.Write(u"I don’t see 3 frogz");
        // The last word is still open at this point, so even a misspelt one has no dots.
        EXPECT_EQ(CountRedPixels(), 0);
        text.Write(u"! A q elefant ");
        EXPECT_EQ(MarksOf(text), (Marks{{14, 19}, {25, 32}}));
        const WordSpellInfo& frogz = *text.GetSpellingMark(1);
        ASSERT_EQ(frogz.mLineCount, 1);
        const Point start{kFrame.left + frogz.mLeft, kFrame.top + frogz.mLineYs[0]};
        // Dots are two pixels wide with gaps of two, and the first begins exactly at the word's
        // left edge: the look starts one pixel earlier and finds '.' there. The next two checks
        // show that they are two pixels high.
        EXPECT_EQ(RedAlong(start - Point{1, 0}, 9), ".rr..rr..");
        EXPECT_EQ(RedAlong(start + Point{0, 1}, 4), "rr..");
        EXPECT_EQ(RedAlong(start + Point{0, 2}, 4), "....");
        EXPECT_GT(CountRedPixels(), 80);
    });
}

TEST_F(Spelling, MarksMoveWithTheTextAndGoWithTheirWords) {
    Run([] {
        PageText text;
        text.Write(u"a elefant and frogz ");
        EXPECT_EQ(MarksOf(text), (Marks{{2, 9}, {14, 19}}));
        Do([&] { text.SetSelection(0, 0); });
        text.Write(u"big ");
        // Four units typed in front move both marks by four: {2, 9} becomes {6, 13}.
        EXPECT_EQ(MarksOf(text), (Marks{{6, 13}, {18, 23}}));
        Do([&] { text.SetSelection(6, 13); });
        // Deleting the seven letters of elefant drops its mark and moves frogz from 18 back to 11.
        text.Write(u"\b");
        EXPECT_EQ(text.CopyTextUTF8(), "big a  and frogz ");
        EXPECT_EQ(MarksOf(text), (Marks{{11, 16}}));
        // The mark's pixels must move along with its offsets, or the dots would stay where the
        // word used to be.
        EXPECT_EQ(kFrame.left + text.GetSpellingMark(1)->mLeft, text.CaretPointAt(11).x);
        // Typing onto a marked word takes its dots until it is checked again.
        Do([&] { text.SetSelection(16, 16); });
        text.Write(u"y");
        EXPECT_EQ(MarksOf(text), Marks());
        text.Write(u" ");
        EXPECT_EQ(MarksOf(text), (Marks{{11, 17}}));
        Do([&] {
            platform::PutClipboardText(u"helo wrld and morr cats");
            text.Paste();
        });
        // A paste is checked as a whole. It lands at 18, so helo is {18, 22} and morr, 14 units
        // into it, is {32, 36}.
        EXPECT_EQ(MarksOf(text), (Marks{{11, 17}, {18, 22}, {23, 27}, {32, 36}}));
    });
}

TEST_F(Spelling, AWordOverTwoLinesIsDottedFromItsStartToTheEdgeAndOnToItsEnd) {
    Run([] {
        PageText text;
        // A single word too wide for the frame, so it has to break in the middle and one mark
        // covers two lines.
        text.Write(u"Elefantasticaliciouszzy, ");
        ASSERT_EQ(MarksOf(text), (Marks{{0, 23}}));
        const WordSpellInfo& mark = *text.GetSpellingMark(1);
        ASSERT_EQ(mark.mLineCount, 2);
        const int firstRow = kFrame.top + mark.mLineYs[0];
        const int secondRow = kFrame.top + mark.mLineYs[1];
        EXPECT_EQ(RedAlong({kFrame.left, firstRow}, 6), "..rr..");
        // The first line is dotted up to the right edge of the frame, as the word goes on below.
        EXPECT_NE(RedAlong({kFrame.right - 6, firstRow}, 6).find('r'), std::string::npos);
        EXPECT_EQ(RedAlong({kFrame.left, secondRow}, 6), "..rr..");
        EXPECT_NE(RedAlong({kFrame.left + mark.mRight - 4, secondRow}, 4).find('r'), std::string::npos);
        // mRight belongs to the last line, and past it the dots must stop, although the line above
        // runs on to the edge.
        EXPECT_EQ(RedAlong({kFrame.left + mark.mRight + 2, secondRow}, 40).find('r'), std::string::npos);
    });
}

TEST_F(Spelling, TheSettingTakesTheDotsOffThePagesTextsAndBringsThemBack) {
    Run([] {
        StartText("a elefant ");
        Wait(50ms);
        const Rect frame = Edited().GetFrameRect();
        // Counts as CountRedPixels does, but in the frame of the text being edited, which is not
        // kFrame.
        const auto red = [&] {
            const platform::Image shot = Screenshot(frame);
            int count = 0;
            for (int y = 0; y < shot.GetSize().height; ++y)
                for (int x = 0; x < shot.GetSize().width; ++x) count += RgbOf(shot.View().At(x, y)) == 0xFF0000;
            return count;
        };
        EXPECT_EQ(MarksOf(Edited()), (Marks{{2, 9}}));
        EXPECT_GT(red(), 10);
        Menu("Check Spelling as You Type");
        Wait(50ms);
        EXPECT_EQ(MarksOf(Edited()), Marks());
        EXPECT_EQ(red(), 0);
        Type("and mor ");
        EXPECT_EQ(MarksOf(Edited()), Marks());
        Menu("Check Spelling as You Type");
        Wait(50ms);
        // Turning the setting on checks the whole text again, so mor, typed while it was off, is
        // marked at {14, 17} too.
        EXPECT_EQ(MarksOf(Edited()), (Marks{{2, 9}, {14, 17}}));
        EXPECT_GT(red(), 10);
    });
}

TEST_F(Spelling, TheMenuReplacesIgnoresAndLearnsAndOnlyLearningLasts) {
    Run([] {
        PageText text;
        text.Write(u"my freind Zuzia Blorp ");
        EXPECT_EQ(MarksOf(text), (Marks{{3, 9}, {10, 15}, {16, 21}}));
        text.Choose(5, "friend");
        EXPECT_EQ(text.CopyTextUTF8(), "my friend Zuzia Blorp ");
        EXPECT_EQ(MarksOf(text), (Marks{{10, 15}, {16, 21}}));
        // The undo brings back the marks together with the text, so freind is dotted again without
        // being retyped.
        App().GetUndoManager().Undo();
        Wait(50ms);
        EXPECT_EQ(text.CopyTextUTF8(), "my freind Zuzia Blorp ");
        EXPECT_EQ(MarksOf(text), (Marks{{3, 9}, {10, 15}, {16, 21}}));
        // A second undo takes back the first, which puts friend in place again.
        App().GetUndoManager().Undo();
        Wait(50ms);
        EXPECT_EQ(MarksOf(text), (Marks{{10, 15}, {16, 21}}));
        text.Choose(12, "Learn Spelling");
        text.Choose(18, "Ignore Spelling");
        EXPECT_EQ(MarksOf(text), Marks());
        // The undone state had marks for the words learnt and ignored since.
        App().GetUndoManager().Undo();
        Wait(50ms);
        EXPECT_EQ(text.CopyTextUTF8(), "my freind Zuzia Blorp ");
        // Restored marks are held against what was learnt and ignored in the meantime: of the
        // three saved ones only freind remains.
        EXPECT_EQ(MarksOf(text), (Marks{{3, 9}}));
    });
    Run([] {
        PageText text;
        text.Write(u"Zuzia Blorp ");
        // In a new run the learnt Zuzia passes, while Blorp, which was only ignored, is marked
        // again.
        EXPECT_EQ(MarksOf(text), (Marks{{6, 11}}));
    });
}

// The dictionary goes back after a quiet while of the text tool. The next word typed reads it again and is dotted as
// before, and the words that the menu ignored and taught stay without dots.
TEST_F(Spelling, TypingAfterTheDictionaryWasGivenBackDotsAsBefore) {
    Run([] {
        PageText text;
        text.Write(u"my frogz and Zuzia Blorp ");
        EXPECT_EQ(MarksOf(text), (Marks{{3, 8}, {13, 18}, {19, 24}}));
        text.Choose(15, "Learn Spelling");
        text.Choose(21, "Ignore Spelling");
        EXPECT_EQ(MarksOf(text), (Marks{{3, 8}}));
        // The dots of frogz alone, kept as the measure for the count after the dictionary has been
        // read again.
        const int red = CountRedPixels();
        EXPECT_GT(red, 40);
        Wait(kSpellingKeptIdle);
        WaitUntil([] { return !DictionariesOpen(); });
        // The text is 25 units long, so this puts the caret at its end.
        Do([&] { text.SetSelection(25, 25); });
        text.Write(u"elefant Zuzia Blorp ");
        EXPECT_EQ(text.CopyTextUTF8(), "my frogz and Zuzia Blorp elefant Zuzia Blorp ");
        EXPECT_EQ(MarksOf(text), (Marks{{3, 8}, {25, 32}}));
        // The seven letters of elefant join the five of frogz, so the red must grow by well over
        // half.
        EXPECT_GT(CountRedPixels(), red * 3 / 2);
        EXPECT_TRUE(DictionariesOpen());
    });
}

// Ignore and Learn are for one misspelt word: a right word or a selection of several words leaves them dimmed, and a
// single letter is never checked, so nothing dims them.
TEST_F(Spelling, OnlyAMisspeltWordCanBeIgnoredOrLearnt) {
    Run([] {
        PageText text;
        text.Write(u"my frogz are green a ");
        // Like PageText::Choose, but hands back the command. A dimmed item gives kNone, which is
        // how the test sees the dimming.
        const auto choose = [&](int offset, std::string_view item) {
            platform::AnswerNextPopUpMenu(item);
            SpellingCommand command = SpellingCommand::kNone;
            Do([&] { command = text.SpellingMenu(text.CaretPointAt(offset)); });
            return command;
        };
        EXPECT_EQ(choose(5, "Ignore Spelling"), SpellingCommand::kIgnore);
        EXPECT_EQ(choose(15, "Learn Spelling"), SpellingCommand::kNone);
        EXPECT_EQ(choose(15, "Copy"), SpellingCommand::kCopy);
        EXPECT_EQ(choose(19, "Ignore Spelling"), SpellingCommand::kIgnore);
        Do([&] { text.SetSelection(9, 18); });
        EXPECT_EQ(choose(14, "Ignore Spelling"), SpellingCommand::kNone);
        // Opening the menu inside a selection must leave that selection as it was.
        EXPECT_EQ(text.GetSelection(), (Editor::Selection{9, 18}));
        EXPECT_EQ(choose(14, "Check Spelling as You Type"), SpellingCommand::kToggleAsYouType);
        EXPECT_FALSE(App().getDisplayWindow()->IsSpellCheckingOn());
    });
}

TEST(SpellingMarks, AreKeptOnePerStartInOrderAndSurviveBeingSavedAndRead) {
    ChSpAsYouType marks;
    marks.EnsureSpellChecker();
    marks.SetEnabled(true);
    const Rect frame{100, 50, 300, 200};
    marks.SetFrame(frame);
    const std::array ys{80};
    // Lays each word at the same place, 110 to 150 across and 80 down, so only the word, its start
    // and the caret differ.
    const auto check = [&](std::u16string_view word, int start, int caret = 0) {
        (void)marks.CheckWord(word, start, start + static_cast<int>(word.size()), 110, 150, ys, caret);
    };
    const auto words = [&] {
        std::vector<std::u16string> found;
        for (int index = 1; const WordSpellInfo* mark = marks.GetNthWord(index); ++index)
            found.push_back(mark->mWord + u"@" + platform::ToUtf16(std::to_string(mark->mStart)));
        return found;
    };
    check(u"elefant", 20, 28);
    EXPECT_EQ(marks.GetLastCheckOffset(), 28);
    // A right word at the same start takes away the mark that was there.
    check(u"elephant", 20);
    EXPECT_EQ(marks.CountWords(), 0);
    check(u"elefant", 20);
    // A second misspelling at 20 replaces the first instead of adding to it.
    check(u"elefnt", 20);
    check(u"frogz", 4);
    // A single letter is not checked, so it neither removes the mark at 4 nor adds one at 12.
    check(u"q", 4);
    check(u"q", 12);
    EXPECT_EQ(words(), (std::vector<std::u16string>{u"frogz@4", u"elefnt@20"}));
    // Kept relative to the frame.
    const WordSpellInfo& first = *marks.GetNthWord(1);
    // The frame begins at 100, 50, so 110 is kept as 10, 150 as 50 and the line at 80 as 30.
    EXPECT_EQ(first.mLeft, 10);
    EXPECT_EQ(first.mRight, 50);
    EXPECT_EQ(first.mLineYs, std::vector{30});
    EXPECT_EQ(marks.GetNthWord(3), nullptr);
    EXPECT_EQ(marks.GetNthWord(0), nullptr);

    (void)marks.AddWord(u"wrld", 30, 34, 200, 180, std::array{80, 110});
    Bytes saved;
    ASSERT_EQ(marks.SaveMarks(saved), kNoError);
    // Each mark takes 278 bytes and two more for each letter: 834 + 30 = 864 for words of 5, 6 and
    // 4 letters.
    EXPECT_EQ(saved.size(), 3 * 278u + 2 * (5 + 6 + 4));
    EXPECT_EQ(saved[272 + 3], 5);
    EXPECT_EQ(saved[277], 'f');
    (void)marks.ClearMarks();
    EXPECT_EQ(marks.CountWords(), 0);
    ASSERT_EQ(marks.RestoreMarks(saved), kNoError);
    EXPECT_EQ(words(), (std::vector<std::u16string>{u"frogz@4", u"elefnt@20", u"wrld@30"}));
    // With no room given the call returns how many lines there are; with room for one it returns
    // the one that it filled.
    EXPECT_EQ(marks.GetNthWord(3)->GetUnderlineYs({}), 2);
    std::array<int, 1> oneY{};
    EXPECT_EQ(marks.GetNthWord(3)->GetUnderlineYs(oneY), 1);

    // The cut falls inside the last mark. Reading then fails, but the two whole marks before it
    // are kept.
    saved.resize(saved.size() - 3);
    EXPECT_EQ(marks.RestoreMarks(saved), platform::kParameterError);
    EXPECT_EQ(words(), (std::vector<std::u16string>{u"frogz@4", u"elefnt@20"}));
}

TEST_F(Spelling, TypingWorksWithoutADictionaryOrTheBundle) {
    Run({.user = ""}, [&] {
        // No bundle is at this path, so binding fails, and the later calls answer with nothing
        // found and no guesses.
        SpellCheckerBridge missing(Home() / "QNDXSpellChecker.bundle");
        EXPECT_FALSE(missing.Bind());
        EXPECT_EQ(missing.CheckSpellingOfString(u"frogz", 0).length, 0u);
        EXPECT_TRUE(missing.GuessesForWord(u"frogz").empty());
    });
    Run([&] {
        // Points the search for dictionaries at the home folder, so the text must be typed without
        // any checking.
        setenv("DICPATH", Home().c_str(), 1);
        PageText text;
        text.Write(u"frogz ");
        EXPECT_EQ(text.CopyTextUTF8(), "frogz ");
        EXPECT_EQ(MarksOf(text), Marks());
        EXPECT_FALSE(SpellCheckerBridge::Shared().IsLearnWordAvailable());
    });
}

TEST(SpellCheckerBundle, SearchesFromAnOffsetAndWrapsOnRequest) {
    SpellCheckerBridge& speller = SpellCheckerBridge::Shared();
    const std::u16string text = u"a frogz, 'hops' away";
    EXPECT_EQ(speller.CheckSpellingOfString(text, 0).location, 2u);
    // Offset 4 is inside frogz, whose rest is not taken for a word, and without wrapping the
    // search does not return to it.
    EXPECT_EQ(speller.CheckSpellingOfString(text, 4).length, 0u);
    EXPECT_EQ(speller.CheckSpellingOfString(text, 400).length, 0u);
    std::int32_t words = 0;
    EXPECT_EQ(speller.CheckSpellingOfStringWithOptions(text, 7, "en_US", true, &words).length, 5u);
    // From 7 the search passes hops and away, wraps, and passes a before it stops at frogz, which
    // makes four words. The quotes are no part of hops.
    EXPECT_EQ(words, 4);
}

TEST_F(Spelling, TheDialogWalksThroughEveryText) {
    Run([] {
        std::vector<std::u16string> texts{u"a elefant and frogz", u"all is well", u"hi Zuzia"};
        std::size_t current = 0;
        bool ended = false;
        SpellCheckerDialog dialog(
            [&](const std::u16string&, const std::u16string& word, int location, int length) {
                texts[current].replace(location, length, word);
                return true;
            },
            [](int, int) {}, [&] { return ++current < texts.size() ? std::optional(texts[current]) : std::nullopt; });
        ASSERT_TRUE(dialog.SetText(texts[0]));
        Do([&] {
            // Run returns only when the dialog closes, so ended stays false while the steps below
            // work in it.
            dialog.Run();
            ended = true;
        });
        const auto guesses = InDialog<QListWidget>().findItems("elephant", Qt::MatchExactly);
        ASSERT_EQ(guesses.size(), 1);
        InDialog<QListWidget>().setCurrentItem(guesses.front());
        Press("Change");
        Press("Done");
        Answer("Continue");
        EXPECT_EQ(InDialog<QLineEdit>().text(), "frogz");
        // Leaving frogz finishes the first text. The second has no mistake, so the dialog goes on
        // to Zuzia in the third.
        Press("Leave It");
        InDialog<QLineEdit>().setText("Zuzia");
        Press("Learn It");
        Press("Done");
        EXPECT_TRUE(ended);
        EXPECT_EQ(texts[0], u"a elephant and frogz");

        // Zuzia was learnt above, so this text has nothing to correct and the empty callbacks are
        // enough.
        SpellCheckerDialog again({}, {});
        ASSERT_TRUE(again.SetText(texts[2]));
        Do([&] { again.Run(); });
        EXPECT_THAT(AlertText(), testing::HasSubstr("spelled right"));
        Answer("OK");
    });
}

}  // namespace
}  // namespace Tintora
