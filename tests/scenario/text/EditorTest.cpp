/*
 * Calls text editors directly inside a running scenario and compares the text, selection, caret
 * points and stored bytes they end up with. The earlier tests build a small field on the spot,
 * active as soon as it exists, so that keys, drags and timed scrolling can be sent to it at once.
 * The tests of styled text go from style runs through a layout to the classic pair of text bytes
 * and style bytes, and back again. The last ones follow a page object as it loads, edits, stores
 * and unloads its text, and pin down the bytes of the stored record, which needs no scenario.
 */
#include "Gravix/Sources/ZFX/zfxKeyStroke.h"
#include "Tintora/Sources/Interface/widgets/voTextEdit.h"
#include "Tintora/Sources/Text/editor/TextEditorHost.h"
#include "Tintora/Sources/Text/styles/ATSUIInterface.h"
#include "Tintora/Sources/vDriver/vObject.h"
#include "Tintora/document/objects/PageObjectTypes.h"
#include "Tintora/document/objects/RTextPageObject.h"
#include "Tintora/document/objects/TextRecord.h"
#include "tests/scenario/text/TextSteps.h"

namespace Tintora {
namespace {

using namespace test;
using Editing = Scenario;

// A live edit field for one test, 300 high at (150, 100). A line limit of 0 lets the text run over
// many lines, and a length limit of 0 leaves just the editor's own kMaxTextLength. It is activated
// after Init, so input can follow straight away.
struct Field : voTextEdit {
    explicit Field(int lineLimit, int maxLength = 0, int width = 200) {
        Init(Rect::At({150, 100}, {width, 300}), {}, lineLimit, maxLength);
        Editor::Activate();
    }
};

TEST_F(Editing, LengthLimitsHold) {
    Run([] {
        Field field(1, 10);
        field.TextInput(u"0123456789");
        field.SetSelection(0, 5);
        // Replacing five of ten characters by six would make eleven, one over the limit of 10.
        // TextInput then refuses the whole input: it neither cuts it to fit nor deletes the
        // selection. The five letters typed next make exactly ten and go in.
        field.TextInput(u"abcdef");
        EXPECT_EQ(field.CopyTextChars(), u"0123456789");
        field.TextInput(u"abcde");
        EXPECT_EQ(field.CopyTextChars(), u"abcde56789");

        Field page(0);
        page.TextInput(std::u16string(300, u'i'));
        EXPECT_EQ(page.GetLength(), 300);
        // SetText behaves differently from TextInput: 40000 characters are cut to kMaxTextLength
        // instead of being refused.
        page.SetText(std::string(40000, ' '));
        EXPECT_EQ(page.GetLength(), Editor::kMaxTextLength);
        // A character that takes two code units is not cut in half at the limit.
        page.SetSelection(0, 2);
        // The two selected spaces make room for two code units. The letter takes one, and the
        // first emoji needs two where one is left, so the insertion ends there and the text stays
        // one unit short of the limit.
        page.InsertText(u"a\U0001F600\U0001F600");
        EXPECT_EQ(page.GetLength(), Editor::kMaxTextLength - 1);
        EXPECT_EQ(page.CopyTextChars().substr(0, 2), u"a ");
    });
}

// A refusal is the program's own sound while the tool sounds are on, as help mode turns them on whatever the child
// chose, and the system's beep while they are off.
TEST_F(Editing, ARefusalBeepsOnlyWhileTheToolSoundsAreOff) {
    Run([] {
        Field field(1, 3);
        field.TextInput(u"abc");
        for (const bool on : {false, true}) {
            App().SetToolSounds(on);
            // The count of beeps runs on through the program, so the test compares the difference
            // around one refused key. The field is already full at three characters, so both
            // rounds are refusals.
            const int beeps = platform::BeepCount();
            field.TextInput(u"d");
            EXPECT_EQ(platform::BeepCount() - beeps, on ? 0 : 1) << on;
        }
        EXPECT_EQ(field.CopyTextChars(), u"abc");
    });
}

TEST_F(Editing, LinesFollowTheTextHoweverManyOrNarrow) {
    Run([] {
        Field field(0);
        // 200 returns would make 201 lines, but the layout stops at 128. What lies beyond stays on
        // the last line, so the carets at offsets 127 and 200 have the same height.
        field.SetText(std::string(200, '\r'));
        EXPECT_EQ(field.CountLines(), 128);
        EXPECT_EQ(field.CaretPointAt(200).y, field.CaretPointAt(127).y);
        // A return at the very end opens an empty second line for the caret.
        field.SetText("a\r");
        EXPECT_EQ(field.CountLines(), 2);

        // At a width of 3 no two letters fit side by side, yet a line takes at least one letter,
        // so "abc" becomes three lines rather than none or an endless number.
        Field sliver(0, 0, 3);
        sliver.SetText("abc");
        EXPECT_EQ(sliver.CountLines(), 3);
        sliver.MouseDown({0, 0});
        EXPECT_EQ(sliver.GetSelection().start, 3);
    });
}

TEST_F(Editing, AnEditedTextIsLaidOutLikeAFreshOne) {
    Run([] {
        Field edited(0, 0, 90);
        edited.SetText("a bb ccc dddddddddddddddddddddddddddddddd e\rff ggg hhhh iiiii jj k ll mmm nnnn oo");
        for (int step = 1; step < 60; ++step) {
            // The steps spread edits over the text without random numbers, so a failure repeats.
            // Step 1 selects the one character at 37 and puts "x" there; step 2 selects the two
            // from 74 and puts "y" and a return there. The end is clamped because the selection
            // may reach past the text.
            const int at = step * 37 % edited.GetLength();
            edited.SetSelection(at, std::min(at + step % 3, edited.GetLength()));
            if (step % 7 == 0)
                edited.SetSelectionAttributes({.size = 24}, {});
            else
                edited.InsertText(std::u16string_view(u" xy\r").substr(step % 4, step % 3));
            // The fresh field gets the same text and runs in one go, so it has no earlier layout
            // to carry over. The text goes in before its runs, since the runs are measured in
            // characters of that text.
            Field fresh(0, 0, 90);
            fresh.SetStyle(edited.GetStyleAt(0), {});
            fresh.SetTextChars(edited.CopyTextChars());
            fresh.SetStyleRuns(edited.GetStyleStorage(), {});
            // The end of the text is included, as it is a caret position too.
            for (int offset = 0; offset <= edited.GetLength(); ++offset)
                ASSERT_EQ(edited.CaretPointAt(offset), fresh.CaretPointAt(offset)) << step;
        }
    });
}

TEST_F(Editing, ANumberFieldTakesOnlyNumbersBelowAHundred) {
    Run([] {
        // The length limit of 5 plays no part in these results; the filter alone decides. It
        // refuses a second decimal, a point with no digit before it, the digit that would turn 10
        // into 100, and a letter. A refused key leaves what was typed before it.
        for (const auto& [typed, kept] :
             {std::pair{u"12.55", u"12.5"}, {u".5", u"5"}, {u"100", u"10"}, {u"a1", u"1"}}) {
            Field field(1, 5);
            field.SetKeyFilter(UEditKeyFilters::NumberFieldFilter);
            for (const char16_t key : std::u16string_view(typed)) field.TextInput({&key, 1});
            EXPECT_EQ(field.CopyTextChars(), kept);
        }
    });
}

// A key without a character of its own; it serves for Home and End as well as for the arrows.
zfxKeyStroke Arrow(std::uint8_t code, std::uint8_t modifiers = 0) {
    return {code, modifiers, 0};
}

TEST_F(Editing, CaretKeysMoveByCharactersWordsAndLinesAndExtendAtTheMovingEnd) {
    Run([] {
        using Range = Editor::Selection;
        Field page(0, 0, 300);
        page.SetText("hello, world\rbye");
        // In "hello, world" and "bye" the words start at 0, 7 and 13, the return is at 12 and the
        // text ends at 16. So a word step left from 9 stops at 7, while one right from 0 stops at
        // 5, before the comma. A plain arrow on a selection just collapses it: left to its start,
        // and down to its end at 8 without changing lines. End stops at 12, before the return.
        const struct {
            Range before;
            zfxKeyStroke key;
            Range after;
        } moves[] = {
            {{9, 9}, Arrow(zfxKey::kLeft, zfxKeyStroke::kOption), {7, 7}},
            {{7, 7}, Arrow(zfxKey::kLeft, zfxKeyStroke::kOption), {0, 0}},
            {{0, 0}, Arrow(zfxKey::kRight, zfxKeyStroke::kOption), {5, 5}},
            {{0, 0}, Arrow(zfxKey::kLeft), {0, 0}},
            {{0, 0}, Arrow(zfxKey::kLeft, zfxKeyStroke::kShift), {0, 0}},
            {{2, 8}, Arrow(zfxKey::kLeft), {2, 2}},
            {{2, 8}, Arrow(zfxKey::kDown), {8, 8}},
            {{2, 8}, Arrow(zfxKey::kLeft, zfxKeyStroke::kShift), {2, 7}},
            {{2, 8}, Arrow(zfxKey::kRight, zfxKeyStroke::kShift), {2, 9}},
            {{9, 9}, Arrow(zfxKey::kHome), {0, 0}},
            {{2, 2}, Arrow(zfxKey::kEnd), {12, 12}},
            {{2, 2}, Arrow(zfxKey::kDown, zfxKeyStroke::kCommand), {16, 16}},
            {{14, 14}, Arrow(zfxKey::kUp, zfxKeyStroke::kCommand), {0, 0}},
            {{14, 14}, Arrow(zfxKey::kRight, zfxKeyStroke::kCommand), {16, 16}},
        };
        for (const auto& [before, key, after] : moves) {
            page.SetSelection(before.start, before.end);
            // The key counts as handled even where the caret can't move, as with left at offset 0.
            EXPECT_TRUE(page.KeyDown(key));
            EXPECT_EQ(page.GetSelection(), after) << before.start << "-" << before.end << " key " << int{key.code};
        }

        // A selection that grew one way keeps its other end; shrinking stops there.
        page.SetSelection(4, 4);
        page.KeyDown(Arrow(zfxKey::kRight, zfxKeyStroke::kShift));
        // The selection is now 4 to 5 with its fixed end at 4. A word step left from 5 would reach
        // 0, but it stops at the fixed end and leaves a bare caret.
        page.KeyDown(Arrow(zfxKey::kLeft, zfxKeyStroke::kShift | zfxKeyStroke::kOption));
        EXPECT_EQ(page.GetSelection(), (Range{4, 4}));
        // A selection that was set grows and shrinks at its end; passing its start turns it round.
        page.SetSelection(4, 8);
        // The fixed end is 4. Going to 2 gives 2 to 4, and going on to 6 gives 4 to 6, not 2 to 6.
        page.ExtendSelectionTo(2);
        EXPECT_EQ(page.GetSelection(), (Range{2, 4}));
        page.ExtendSelectionTo(6);
        EXPECT_EQ(page.GetSelection(), (Range{4, 6}));
    });
}

TEST_F(Editing, TheKeysTypeOneCharacterFewerThanTextInputInserts) {
    Run([] {
        Field page(1, 0, 400);
        // With two places left, a typed key may fill the first but not the last: TypeChar takes
        // "a" and refuses "b". KeyDown still reports its key as handled, though the length doesn't
        // change. TextInput may use the last place for "d", and then refuses "e".
        page.SetText(std::string(Editor::kMaxTextLength - 2, 'i'));
        page.SetSelection(0, 0);
        EXPECT_TRUE(page.TypeChar(u'a'));
        EXPECT_FALSE(page.TypeChar(u'b'));
        EXPECT_TRUE(page.KeyDown({'C', 0, 'c'}));
        EXPECT_EQ(page.GetLength(), Editor::kMaxTextLength - 1);
        page.TextInput(u"d");
        page.TextInput(u"e");
        EXPECT_EQ(page.GetLength(), Editor::kMaxTextLength);
        EXPECT_EQ(page.CopyTextChars().substr(0, 3), u"adi");
    });
}

TEST_F(Editing, ALineHeldPastItsEndScrollsUntilTheTextEndShowsAndStops) {
    Run([] {
        Field field(1, 0, 100);
        std::string words;
        for (int word = 0; word < 30; ++word) words += "sun ";
        field.SetText(words);
        field.KeyDown(Arrow(zfxKey::kHome));
        const Rect frame = field.GetFrameRect();
        const int y = field.CaretPointAt(0).y - 2;
        // The press lands just inside the left edge and the drag goes 20 past the right one, with
        // the mouse held still from then on. What moves the text afterwards is time alone.
        field.BeginTrack({frame.left + 10, y});
        field.MouseDrag({frame.right + 20, y});
        const int start = field.CaretPointAt(0).x;
        // One scroll step comes every sixth of a second and moves the text 10 to the left. The
        // wait is 166 + 5 milliseconds, long enough for one step and too short for two.
        Wait(std::chrono::milliseconds(1000 / 6 + 5));
        EXPECT_EQ(field.CaretPointAt(0).x, start - 10);
        // Thirty seconds allow 180 steps, or 1800 in distance, which is more than the 120
        // characters need. The selection must then reach the last one and the scrolling end by
        // itself, with the text end at least 2 inside the right edge.
        Wait(30s);
        EXPECT_EQ(field.GetSelection().end, field.GetLength());
        const int stopped = field.CaretPointAt(0).x;
        EXPECT_LE(field.CaretPointAt(field.GetLength()).x, frame.right - 2);
        Wait(1s);
        EXPECT_EQ(field.CaretPointAt(0).x, stopped);

        // Moving back inside stops it at once. A release leaves the end it moved just inside.
        field.KeyDown(Arrow(zfxKey::kHome));
        field.BeginTrack({frame.left + 10, y});
        field.MouseDrag({frame.right + 20, y});
        field.MouseDrag({frame.left + 40, y});
        const int held = field.CaretPointAt(0).x;
        Wait(1s);
        EXPECT_EQ(field.CaretPointAt(0).x, held);
        field.MouseDrag({frame.right + 20, y});
        // Three steps move the text by about 30, so the release comes in the middle of the text,
        // far from its end.
        Wait(std::chrono::milliseconds(3 * 1000 / 6 + 5));
        field.MouseUp({});
        EXPECT_LE(field.CaretPointAt(field.GetSelection().end).x, frame.right - 3);
        EXPECT_LT(field.GetSelection().end, field.GetLength());
    });
}

TEST_F(Editing, TheClassicScrapSnapsSizesAndIgnoresRunsThatLie) {
    Run([] {
        // The first run covers two characters and the second the snowman. The classic form knows
        // fixed sizes, so 11 comes back as 10 and 400 as 336.
        MultiStyleStorage runs({"Comic Neue", 11, 1, dcColor{1, 2, 3}}, 2);
        runs.Append({"Andika", 400}, 1);
        const std::u16string text = u"aé☃";
        ATSUIInterface layout(text);
        layout.SetStyles(runs);
        StyledTextScrap scrap = *layout.ExportStyledText(0, 3);
        // The text turns into single bytes: é has the code 0x8E in Mac Roman, and the snowman,
        // which has none, becomes a question mark.
        EXPECT_EQ(scrap.text, "a\x8E?");
        // Two bytes for the number of runs and 20 for each of the two runs.
        ASSERT_EQ(scrap.styles.size(), 42u);
        const MultiStyleStorage read = *ReadStyleScrap(scrap.styles, 3);
        EXPECT_EQ(read.FindRun(1).style, (EditorTextStyle{"Comic Neue", 10, 1, dcColor{1, 2, 3}}));
        EXPECT_EQ(read.FindRun(3).style.size, 336);
        // The second run starts at character 2, which a text of one character doesn't have, so the
        // whole scrap is refused.
        EXPECT_FALSE(ReadStyleScrap(scrap.styles, 1));
        // This is the low byte of the number of runs, which is stored high byte first. It now
        // promises three runs where the bytes hold two.
        scrap.styles[1] = 3;
        EXPECT_FALSE(ReadStyleScrap(scrap.styles, 3));
    });
}

// Runs are flattened with their fonts named, cut to the range; a font without a name leaves the range in the default
// style, and text beyond the classic limit gives no classic pair.
TEST_F(Editing, TheClassicScrapIsMadeFromRunsFlattenedWithTheirFontsNamed) {
    Run([] {
        std::u16string text = u"abcdef";
        ATSUIInterface layout(text);
        MultiStyleStorage runs({.fontName = "Jester", .size = 20}, 3);
        runs.Append({.fontName = "Andika", .face = EditorTextStyle::kItalic}, 3);
        layout.SetStyles(runs);

        // The range is "bcde": two characters of the first run and two of the second.
        const Bytes flat = *layout.FlattenStyleRuns(1, 4);
        platform::BigEndianReader header(flat);
        // The two bytes and five 32-bit numbers read here take 22 bytes together. The last number,
        // 45, is an offset from the start, which is why the test seeks to it next.
        EXPECT_EQ(header.U16(), 0);
        EXPECT_EQ(header.U32(), 4u);
        EXPECT_EQ(header.U32(), 1u);
        EXPECT_EQ(header.U32(), 22u);
        EXPECT_EQ(header.U32(), 2u);
        EXPECT_EQ(header.U32(), 45u);
        header.Seek(45);
        EXPECT_EQ(header.U32(), 2u);
        EXPECT_NE(std::string(AsText(flat)).find("Jester"), std::string::npos);

        const StyledTextScrap scrap = *ConvertToScriptText(u"bcde", flat);
        EXPECT_EQ(scrap.text, "bcde");
        const MultiStyleStorage read = *ReadStyleScrap(scrap.styles, 4);
        ASSERT_EQ(read.Runs().size(), 2u);
        EXPECT_EQ(read.Runs()[0].length, 2);
        EXPECT_EQ(read.Runs()[0].style.size, 20);
        EXPECT_EQ(read.Runs()[1].style.face, EditorTextStyle::kItalic);

        // An empty range has a count of zero runs and nothing after it.
        EXPECT_EQ(layout.ExportStyledText(2, 0)->styles, (Bytes{0, 0}));

        runs.SetRangeAttribute(0, 3, {.fontName = ""});
        layout.SetStyles(runs);
        EXPECT_FALSE(layout.FlattenStyleRuns(0, 6));
        const StyledTextScrap plain = *layout.ExportStyledText(0, 6);
        // 2 + 20 bytes hold a single run, so the second run has lost its style along with the
        // first.
        EXPECT_EQ(plain.styles.size(), 22u);
        EXPECT_EQ(ReadStyleScrap(plain.styles, 6)->Runs()[0].style, EditorTextStyle{});

        // The layout was made from this string and isn't made anew; it just gets styles that cover
        // 32001 characters. The limit applies to the exported range, not to the text: 32000 of
        // these characters still export.
        text.assign(32001, u'x');
        layout.SetStyles(MultiStyleStorage({}, 32001));
        EXPECT_FALSE(layout.ExportStyledText(0, 32001));
        EXPECT_TRUE(layout.ExportStyledText(0, 32000));
    });
}

TEST_F(Editing, ALoadedTextHasAnEditorThatIsShownOnlyOnTheScreenAndGoesWithTheText) {
    Run([] {
        GetTextEditorHost().Close(nullptr);
        RTextPageObject text(kTextObject, 1);
        text.MakeRecord({.rect = {20, 20, 140, 60}, .text = "Sun"});
        // Loading with false stands for a text off the screen: it has an editor that can be read,
        // but nothing that draws it.
        text.LoadData(false);
        Editor* editor = FindTextEditor(text);
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->CopyTextChars(), u"Sun");
        EXPECT_FALSE(editor->GetDisplayObject());

        // Loading again for the screen keeps the same editor, and so any edits in it, and adds the
        // object that shows it.
        text.LoadData(true);
        EXPECT_EQ(FindTextEditor(text), editor);
        const vObject* shown = editor->GetDisplayObject();
        EXPECT_TRUE(vObject::isAlive(shown));
        EXPECT_EQ(shown->flags, TextEditorHost::kScreenObjectFlags);
        EXPECT_EQ(shown->owner<RTextPageObject>(), &text);
        EXPECT_TRUE(shown->clipToRect);
        Wait();
        // The clip rectangle is compared after a wait, while the flags and the owner are expected
        // at once.
        EXPECT_EQ(shown->clipRect, editor->GetFrameRect());
        text.UnloadData();
        EXPECT_FALSE(FindTextEditor(text));
        // The old pointer is handed to isAlive without being read through, since its object has
        // gone with the editor.
        EXPECT_FALSE(vObject::isAlive(shown));

        text.LoadData(true);
        EXPECT_TRUE(vObject::isAlive(FindTextEditor(text)->GetDisplayObject()));
    });
}

TEST_F(Editing, ATextCarriesItsEditsBackAndStaysModifiedUntilMarkedSaved) {
    Run([] {
        GetTextEditorHost().Close(nullptr);
        RTextPageObject text(kTextObject, 1);
        text.MakeRecord({.rect = {20, 20, 140, 60}, .text = "Sun"});
        text.LoadData(false);
        // Bytes that can't be read give an empty record, so the comparison fails with a message
        // instead of the test reading an empty optional.
        const auto stored = [&] { return TextRecord::Read(memBytes(text.GetData())).value_or(TextRecord{}).text; };
        EXPECT_FALSE(text.IsModified());

        Editor& editor = *FindTextEditor(text);
        editor.SetSelection(3, 3);
        editor.InsertText(u"ny");
        // A copy of the object reads the edit, and the edit still counts as unsaved.
        text.UpdateData();
        EXPECT_EQ(stored(), "Sunny");
        EXPECT_TRUE(text.IsModified());

        editor.InsertText(u"!");
        // Unloading writes the last edit back by itself, without UpdateData, and doesn't clear the
        // modified state.
        text.UnloadData();
        EXPECT_EQ(stored(), "Sunny!");
        EXPECT_TRUE(text.IsModified());
        text.SetModified(false);
        EXPECT_FALSE(text.IsModified());
    });
}

TEST(TextRecord, HasItsLayoutAndReadsNothingBeyondItsBytes) {
    Bytes data = TextRecord{{1, 2, 3, 4}, {"Font", 48, 5, dcColor{7, 8, 9}}, -1, "hi"}.Write();
    // 56 bytes of fixed fields and the two letters. The rectangle is stored as top, left, bottom,
    // right, so {1, 2, 3, 4} comes out as 2, 1, 4, 3. The name field takes the 32 bytes from 12 to
    // 43.
    ASSERT_EQ(data.size(), 58u);
    EXPECT_EQ(Bytes(data.begin(), data.begin() + 13), (Bytes{0, 0, 0, 2, 0, 2, 0, 1, 0, 4, 0, 3, 'F'}));
    EXPECT_EQ(Bytes(data.begin() + 44, data.end()), (Bytes{0, 48, 0, 5, 0, 2, 7, 8, 9, 0, 255, 255, 'h', 'i'}));

    data[0] = 0x7F;
    // 33 bytes fill the name and run one into the size after it, so no zero ends the name. Reading
    // must stop at 32 characters all the same.
    std::fill_n(data.begin() + 12, 33, 'x');
    EXPECT_EQ(TextRecord::Read(data)->text, "hi");
    EXPECT_EQ(TextRecord::Read(data)->style.fontName.size(), 32u);
    // 55 bytes are one short of the fixed fields, so there is no record at all, rather than one
    // with an empty text.
    data.resize(55);
    EXPECT_FALSE(TextRecord::Read(data));
}

}  // namespace
}  // namespace Tintora
