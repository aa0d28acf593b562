/*
 * Checks the styles of a text from three sides: the runs that follow its edits, the lines and
 * highlights laid out from them, and the byte table they are stored in. Most tests write styles as
 * a string of letters, change the runs and compare them with another string. The layout tests set
 * styles before they break lines, because the widths depend on them. The table tests turn runs
 * into bytes and read them back, or damage the bytes and expect a refusal.
 */
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "Gravix/graphics/dcScopes.h"
#include "Tintora/Sources/Text/editor/Editor.h"
#include "Tintora/Sources/Text/styles/ATSUIInterface.h"
#include "Tintora/Sources/Text/styles/RTextStyleTable.h"

namespace Tintora {
namespace {

// One letter for each character: 'B' is bold, 'p' plain.
MultiStyleStorage Runs(std::string_view letters) {
    MultiStyleStorage runs;
    // Append joins a character to the run before it if the style is the same, so "ppBB" gives two
    // runs rather than four.
    for (const char letter : letters) runs.Append({.face = letter == 'B' ? EditorTextStyle::kBold : 0}, 1);
    return runs;
}

// Inserted characters take the style of the first character they replace or, if they replace none,
// of the one before them. At the very start there is none before, so the first run's style is
// used. In the last case "Bp" is replaced from position 1, so all three new letters are bold.
TEST(StyleRuns, NewCharactersLookLikeWhatTheyReplaceOrFollow) {
    const struct {
        const char* before;
        int position, replaced, inserted;
        const char* after;
    } kEdits[] = {{"ppBB", 2, 0, 1, "pppBB"}, {"BBpp", 0, 0, 2, "BBBBpp"}, {"ppBB", 4, 0, 1, "ppBBB"},
                  {"ppBBp", 2, 2, 1, "ppBp"}, {"ppBBp", 1, 3, 0, "pp"},    {"pBp", 1, 2, 3, "pBBB"}};
    for (const auto& edit : kEdits) {
        MultiStyleStorage runs = Runs(edit.before);
        runs.AdjustRunsForEdit(edit.position, edit.replaced, edit.inserted);
        EXPECT_TRUE(runs == Runs(edit.after)) << edit.before << " to " << edit.after;
    }
}

TEST(StyleRuns, AnEmptiedTextKeepsItsLastStyleForTheNextLetter) {
    MultiStyleStorage runs = Runs("ppB");
    // Deleting everything keeps the bold of the last letter, not the plain style of the first.
    runs.AdjustRunsForEdit(0, 3, 0);
    runs.AdjustRunsForEdit(0, 0, 2);
    EXPECT_TRUE(runs == Runs("BB"));
}

TEST(StyleRuns, AnAttributeSplitsRunsAndJoinsThemAgain) {
    MultiStyleStorage runs = Runs("pppp");
    // This makes three runs of p, BB and p, which have to become a single one when the whole range
    // is bold.
    runs.SetRangeAttribute(1, 2, {.bold = true});
    EXPECT_TRUE(runs == Runs("pBBp"));
    runs.SetRangeAttribute(0, 4, {.bold = true});
    EXPECT_EQ(runs.Runs().size(), 1u);
}

TEST(StyleRuns, AnEmptyRangeCopiesItsRunsStyleAndInsertsNothing) {
    MultiStyleStorage runs = Runs("ppBB");
    const MultiStyleStorage empty = runs.CopyStyleRange(3, 0);
    // Copying no characters still gives one run, of length zero, so the style at that place is not
    // lost.
    ASSERT_EQ(empty.Runs().size(), 1u);
    EXPECT_EQ(empty.Runs()[0].length, 0);
    EXPECT_EQ(empty.Runs()[0].style.face, EditorTextStyle::kBold);
    runs.InsertStyleRuns(1, 0, empty);
    EXPECT_TRUE(runs == Runs("ppBB"));
    // Two characters are replaced by none, so the middle "pB" goes and "pB" is left.
    runs.InsertStyleRuns(1, 2, empty);
    EXPECT_TRUE(runs == Runs("pB"));
}

// At a boundary the caret's style is the run's that ends there; the character there belongs to the next run.
TEST(StyleRuns, ABoundaryBelongsToTheRunEndingThereButItsCharacterToTheNext) {
    const std::u16string text = u"ppBB";
    ATSUIInterface layout(text);
    layout.SetStyles(Runs("ppBB"));
    EXPECT_EQ(layout.GetStyleAtOffset(2).face, 0u);
    EXPECT_EQ(layout.GetRunStyle(2).start, 2);
    // The offset at the end of the text has no character of its own and gives the last run.
    EXPECT_EQ(layout.GetRunStyle(4).start, 2);
    // Styles and specs are counted from 1: the second run is the bold one, and both 0 and 3 lie
    // outside the two runs.
    EXPECT_EQ(layout.GetStyles().GetNthStyle(2)->face, EditorTextStyle::kBold);
    EXPECT_EQ(layout.GetStyles().GetNthSpec(3), nullptr);
    EXPECT_EQ(layout.GetStyles().GetNthSpec(0), nullptr);
}

// A centred line's highlight starts where its text does, and its soft breaks are the starts of the lines after it.
TEST(StyleRuns, TheHighlightAndTheBreaksFollowTheLaidOutLines) {
    const std::u16string text = u"one two three four five six seven";
    ATSUIInterface layout(text);
    layout.SetStyles(MultiStyleStorage({.size = 14}, static_cast<int>(text.size())));
    layout.SetLineControl(ATSUIInterface::LineControl::kFlushFactor, 0.5);
    layout.BreakLines(90, true);
    // At least three lines are needed, since starts[1] is read below.
    ASSERT_GT(layout.CountLines(), 2);
    std::vector<int> starts;
    for (int line = 1; line < layout.CountLines(); ++line) starts.push_back(layout.LineStart(line));
    // A length of -1 reaches to the end of the text. The range in the next check holds its own
    // line's start but stops before the following one, so it gives one break.
    EXPECT_EQ(layout.GetSoftLineBreaks(0, -1), starts);
    EXPECT_EQ(layout.GetSoftLineBreaks(starts[0], starts[1] - starts[0]), std::vector<int>{starts[0]});

    const dcOwnedPort port(Size{200, 100});
    const dcPortScope drawing(port);
    const Rect band = layout.GetHighlightRegion(1, 0, 1000, {10, 40}).bounds();
    EXPECT_EQ(band.left, 10 + layout.OffsetToCursorPosition(1, starts[0]));
    EXPECT_EQ(band.right, 10 + layout.OffsetToCursorPosition(1, starts[1]));
    EXPECT_GT(band.left, 10);
    EXPECT_LT(band.top, 40);
    EXPECT_GT(band.bottom, 40);
}

// Typing, deleting and restyling anywhere, a few letters or whole words at a time, gives the lines that breaking the
// whole text afresh would.
TEST(StyleRuns, LinesAfterAnEditAreTheLinesOfTheWholeText) {
    std::u16string text;
    for (int i = 0; i < 40; ++i) text += u"the quick brown fox jumps over a lazy dog. ";
    text += u"(sunny) day!\rnew paragraph\r\r";
    // The layout is made once and reads the same string that the edits below change; no later call
    // hands it the new text.
    ATSUIInterface layout(text);
    layout.SetStyles(MultiStyleStorage({.fontName = "Jester", .size = 14}, static_cast<int>(text.size())));
    constexpr int kWidth = 300;
    layout.BreakLines(kWidth, true);

    // The fixed seed gives the same edits in each run, so the edit number in a failure message can
    // be found again.
    std::mt19937 random(7);
    const std::u16string pieces[] = {u"a",  u"m",       u" ", u"!", u"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
                                     u"\r", u"abc def "};
    for (int edit = 0; edit < 300; ++edit) {
        const int at = static_cast<int>(random() % (text.size() + 1));
        const int kind = static_cast<int>(random() % 4);
        MultiStyleStorage runs = layout.GetStyles();
        // The position may be the end of the text, where nothing can be deleted or restyled; such
        // an edit becomes an insertion, as do kinds 2 and 3.
        if (kind == 0 && at < std::ssize(text)) {
            const int count = std::min<int>(1 + static_cast<int>(random() % 12), static_cast<int>(text.size()) - at);
            text.erase(at, count);
            // The runs get the same change as the text, to keep their lengths in step with it.
            runs.AdjustRunsForEdit(at, count, 0);
        } else if (kind == 1 && at < std::ssize(text)) {
            // This edit leaves the text alone and changes only styles, so lines may move although
            // no character did. The rest is taken from the layout, which holds the old styles
            // until SetStyles.
            runs = runs.CopyStyleRange(0, at);
            runs.Append({.fontName = "Jester", .size = 20, .face = EditorTextStyle::kBold}, 3);
            runs.Append(layout.GetStyles().CopyStyleRange(at + 3, static_cast<int>(text.size()) - at - 3));
        } else {
            const std::u16string& piece = pieces[random() % std::size(pieces)];
            text.insert(at, piece);
            runs.AdjustRunsForEdit(at, 0, static_cast<int>(piece.size()));
        }
        layout.SetStyles(std::move(runs));
        layout.BreakLines(kWidth, true);

        std::vector<platform::TextRun> whole;
        for (const MultiStyleSpec& run : layout.GetStyles().Runs())
            whole.push_back({run.length, run.style.GetFont(), run.style.color.pixel()});
        std::vector<int> expected = platform::BreakLines(text, whole, kWidth);
        // After a final return the layout counts one more, empty line, which the platform's breaks
        // do not include.
        if (text.back() == u'\r') expected.push_back(static_cast<int>(text.size()));
        // The layout stops at kMaxLines, so the expected lines are cut there too.
        expected.resize(std::min<std::size_t>(expected.size(), ATSUIInterface::kMaxLines));
        std::vector<int> starts;
        for (int line = 0; line < layout.CountLines(); ++line) starts.push_back(layout.LineStart(line));
        ASSERT_EQ(starts, expected) << "edit " << edit << " at " << at;
    }
}

TEST(StyleTable, HoldsFortyEightBytesForEachRunAndReadsBack) {
    MultiStyleStorage runs = Runs("ppp");
    runs.Append({.fontName = "Jester", .size = 300, .face = 5, .color = {1, 2, 255}}, 2);
    const Bytes data = Editor::StyleRunsToTable(runs);

    // Two bytes come before the records: 2 + 2 * 48 = 98. The second record starts at 50, with its
    // run's start, 3, just ahead of the font name. At 88 come the face, 5, then the size as 1 *
    // 256 + 44 = 300 and each colour value written twice.
    ASSERT_EQ(data.size(), 98u);
    EXPECT_EQ(Bytes(data.begin() + 50, data.begin() + 58), (Bytes{0, 0, 0, 0, 0, 3, 'J', 'e'}));
    EXPECT_EQ(Bytes(data.begin() + 88, data.end()), (Bytes{5, 0, 1, 44, 1, 1, 2, 2, 255, 255}));
    EXPECT_TRUE(Editor::TableToStyleRuns(data, 5) == runs);
}

TEST(StyleTable, TheCursorStaysOnItsRecordsAndKeepsNamesThatFit) {
    MultiStyleStorage runs = Runs("pp");
    runs.Append({.fontName = "Jester", .size = 24, .face = 1, .color = {9, 8, 7}}, 1);
    RTextStyleTable table(Editor::StyleRunsToTable(runs));

    // The cursor begins on record 0. The first Next moves it to record 1, the last, and the second
    // leaves it there.
    EXPECT_EQ(table.Next(), 1);
    EXPECT_EQ(table.Next(), 1);
    EXPECT_EQ(table.GetRunStart(), 2u);
    EXPECT_EQ(table.GetFontName(), "Jester");
    EXPECT_THROW(table.SetPosition(2), std::out_of_range);
    // The refused position left the cursor on record 1, whose size is 24.
    EXPECT_EQ(table.GetSize(), 24);

    // A name of 31 bytes is ignored without an error and the old one stays; 30 bytes are the most
    // that fit.
    table.SetFontName(std::string(31, 'x'));
    EXPECT_EQ(table.GetFontName(), "Jester");
    table.SetFontName(std::string(30, 'y'));
    EXPECT_EQ(table.GetFontName(), std::string(30, 'y'));
    table.SetColor({255, 0, 128});
    // Leaving the record and coming back shows that the colour was written to the table itself.
    table.SetPosition(0);
    EXPECT_EQ(table.GetRunStart(), 0u);
    table.SetPosition(1);
    EXPECT_EQ(table.GetColor().pixel(), (dcColor{255, 0, 128}).pixel());
    EXPECT_EQ(table.GetFace(), 1);
}

TEST(StyleTable, RunsThatDoNotFitTheirDataOrTextAreIgnored) {
    // The three runs start at 0, 1 and 3. A table one byte short is refused, and so is a text of 2
    // characters, which ends before the last run starts.
    const Bytes good = Editor::StyleRunsToTable(Runs("pBBp"));
    EXPECT_FALSE(Editor::TableToStyleRuns(ByteSpan(good).first(good.size() - 1), 4));
    EXPECT_FALSE(Editor::TableToStyleRuns(good, 2));

    Bytes backwards = good;
    // This is the last byte of the third run's start. It turns 3 into 0, which lies before the
    // second run's 1, and starts must not go back.
    backwards[2 + 2 * 48 + 5] = 0;
    EXPECT_FALSE(Editor::TableToStyleRuns(backwards, 4));
}

// A name is completed only if it is long enough to have been cut and a family begins with it.
// "Sho" and "A Family Whose" are too short for that, and no family begins with the name that ends
// in X. The umlaut's case has 30 bytes, and two more would make 32.
TEST(StyleTable, NamesCutToTheirFieldAreCompletedFromTheFamilies) {
    const std::vector<std::string> families = {"Short", "A Family Whose Name Runs Past Its Field Bold",
                                               "Ein sehr langer Schriftnamen für Überschrift"};
    const struct {
        std::string_view stored;
        std::size_t longest;
        std::string_view expected;
    } kNames[] = {
        {"Short", 31, "Short"},
        {"Sho", 31, "Sho"},
        {"A Family Whose Name Runs Past I", 31, "A Family Whose Name Runs Past Its Field Bold"},
        {"A Family Whose Name Runs Past ", 30, "A Family Whose Name Runs Past Its Field Bold"},
        {"A Family Whose Name Runs Past It", 31, "A Family Whose Name Runs Past Its Field Bold"},
        {"A Family Whose Name Runs Past X", 31, "A Family Whose Name Runs Past X"},
        // Cut before the two bytes of "ü", which leave no room in 31.
        {"Ein sehr langer Schriftnamen f", 31, "Ein sehr langer Schriftnamen für Überschrift"},
        {"A Family Whose", 31, "A Family Whose"},
    };
    for (const auto& name : kNames)
        EXPECT_EQ(CompleteFontName(name.stored, name.longest, families), name.expected) << name.stored;
}

}  // namespace
}  // namespace Tintora
