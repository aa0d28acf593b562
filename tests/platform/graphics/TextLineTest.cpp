/*
 * Checks how font names resolve and how a line of text is measured, drawn, broken and shortened.
 * Most expectations compare one measurement with another, such as a width with the position of an
 * offset, so few depend on exact glyph sizes. Heights are measured from the baseline, with ink
 * above it at negative y.
 */
#include "platform/graphics/TextLine.h"

#include <gmock/gmock.h>

#include "platform/graphics/Canvas.h"
#include "tests/support/Pictures.h"

namespace platform {
namespace {

using testing::ElementsAre;

const Font kFont{"Andika", 20};

TEST(Fonts, NamesResolveToTheProgramsFaces) {
    EXPECT_EQ(ResolveFontFamily("Jester"), "Comic Neue");
    EXPECT_EQ(ResolveFontFamily("comic neue"), "Comic Neue");
    // An unknown name still resolves to a usable face, so HasFontFamily is the way to learn
    // whether a family exists.
    EXPECT_EQ(ResolveFontFamily("No Such Family"), "Andika");
    EXPECT_FALSE(HasFontFamily("No Such Family"));
    EXPECT_THAT(FontFamilies(), testing::Contains("Andika"));
}

TEST(Fonts, LinesAreTightYetHoldAccentsAndTails) {
    const Font large{"Andika", 100};
    const FontMetrics metrics = MetricsOf(large);
    const RectF ink = TextLine(u"Égjy", large).InkBounds();
    EXPECT_LE(metrics.LineHeight(), 130);
    EXPECT_LE(-ink.y, metrics.ascent + 2);
    EXPECT_LE(ink.y + ink.height, metrics.descent);
}

TEST(TextLine, OffsetsAndPositionsAgreeAcrossRuns) {
    // The first run covers two characters and the last, with 0, the rest. The second pair of
    // letters is therefore set at 40, twice as wide as the first at 20.
    const TextRun runs[] = {{2, kFont}, {0, {"Andika", 40}}};
    const TextLine line(u"mmmm \r", runs);
    EXPECT_NEAR(line.XAtOffset(4) - line.XAtOffset(2), 2 * line.XAtOffset(2), 0.5);
    // One pixel past an offset's position is still nearest to that offset.
    for (int offset = 0; offset <= 4; ++offset) EXPECT_EQ(line.OffsetAtX(line.XAtOffset(offset) + 1), offset);
    EXPECT_EQ(line.VisibleWidth(), line.XAtOffset(4));
    // Offset 5 lies after the space and before the \r: Width counts the space, VisibleWidth does
    // not, and the line end adds nothing.
    EXPECT_EQ(line.Width(), line.XAtOffset(5));
    EXPECT_EQ(line.Ascent(), MetricsOf(runs[1].font).ascent);
    // Without any text the first run's font sets the height.
    EXPECT_EQ(TextLine(u"", runs).Ascent(), MetricsOf(kFont).ascent);
}

TEST(TextLine, StandsOnItsBaselineInItsColour) {
    const Image picture({80, 80}, test::kWhite);
    Canvas canvas(picture.View());
    const TextLine line(u"H", Font{"Andika", 50, true}, test::kRed);
    line.Draw(canvas, {10, 60});

    const Rect marked = test::MarkedBounds(picture.View());
    const Rect expected = line.InkBounds().Enclosing().Offset(10, 60);
    // An H has no tail, so its lowest marked row ends exactly at the baseline, y = 60.
    EXPECT_EQ(marked.bottom, 60);
    EXPECT_NEAR(marked.left, expected.left, 1);
    EXPECT_NEAR(marked.top, expected.top, 1);
    EXPECT_THAT(test::Sketch(picture.View()), testing::HasSubstr("rrr"));
}

TEST(TextLine, LinesBreakAtLineEndsBetweenWordsAndInsideLongWords) {
    const TextRun runs[] = {{0, kFont}};
    // The two extra pixels let four letters fit safely, but not a fifth.
    const double fourLetters = TextLine(u"mmmm", kFont).Width() + 2;
    EXPECT_THAT(BreakLines(u"", runs, fourLetters), ElementsAre(0));
    EXPECT_THAT(BreakLines(u"mm mmm m", runs, fourLetters), ElementsAre(0, 3, 7));
    EXPECT_THAT(BreakLines(u"mmmmmm", runs, fourLetters), ElementsAre(0, 4));
    // Each number is the offset where a line starts. The \r\n at 4 and 5 is one line end, so c
    // starts at 6, and the final \n opens no further line.
    EXPECT_THAT(BreakLines(u"a\r\rb\r\nc\n", runs, fourLetters), ElementsAre(0, 2, 3, 6));
}

TEST(TextLine, TruncationFitsTheWidth) {
    EXPECT_EQ(TruncateText(u"Sun", kFont, 100, Truncation::kAtEnd), u"Sun");
    const std::u16string end = TruncateText(u"My very long dinosaur", kFont, 100, Truncation::kAtEnd);
    const std::u16string middle = TruncateText(u"My very long dinosaur", kFont, 100, Truncation::kInMiddle);
    EXPECT_TRUE(end.starts_with(u"My v") && end.ends_with(u"…"));
    EXPECT_TRUE(middle.starts_with(u"My") && middle.ends_with(u"ur"));
    EXPECT_LE(TextLine(middle, kFont).Width(), 100);
}

}  // namespace
}  // namespace platform
