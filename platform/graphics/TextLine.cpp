/*
 * Shapes one line of styled text with QTextLayout and answers measuring, hit-testing, drawing and
 * outlining from that result, which copies of a TextLine share. Line ends are swapped for other
 * characters without changing the length, so offsets mean the same UTF-16 units in the caller's
 * text and in the layout. Line breaking uses a temporary layout with wrapping on and keeps just
 * the offsets where lines start. Both paths get their runs from SliceRuns, since SetUp needs at
 * least one.
 */
#include "platform/graphics/TextLine.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include "platform/graphics/Canvas.h"
#include "platform/graphics/QtConversions.h"

namespace platform {

namespace {

constexpr char16_t kZeroWidthSpace = 0x200B;
constexpr char16_t kLineSeparator = 0x2028;
constexpr double kEndlessWidth = 1 << 20;

bool IsLineEnd(QChar c) {
    return c == u'\r' || c == u'\n' || c == kLineSeparator || c == QChar::ParagraphSeparator;
}

QString ToQString(std::u16string_view text) {
    return QStringView(text.data(), std::ssize(text)).toString();
}

// `runs` cover the text exactly.
void SetUp(QTextLayout& layout, const QString& text, std::span<const TextRun> runs, QTextOption::WrapMode wrap) {
    QList<QTextLayout::FormatRange> formats;
    int start = 0;
    for (const TextRun& run : runs) {
        QTextCharFormat format;
        format.setFont(ToQFont(run.font));
        format.setForeground(QColor::fromRgba(run.color));
        formats.append({start, run.length, format});
        start += run.length;
    }

    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(wrap);
    option.setUseDesignMetrics(true);
    // The first run's font gives even a text without characters a line height.
    layout.setFont(ToQFont(runs.front().font));
    layout.setText(text);
    layout.setFormats(formats);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
}

QPainterPath GlyphOutlines(const QTextLine& line, PointF baselineStart) {
    // Glyph positions count from the top of the line, so the origin lies one ascent above the
    // baseline.
    const QPointF origin(baselineStart.x, baselineStart.y - line.ascent());
    QPainterPath outlines;
    if (line.textLength() == 0) return outlines;
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            outlines.addPath(run.rawFont().pathForGlyph(glyphs[i]).translated(origin + positions[i]));
    }
    return outlines;
}

}  // namespace

// `runs` must stay declared before `layout`, whose initializer reads it. `line` is a handle into
// `layout`, so they are built in place and shared by pointer.
struct TextLine::Shaped {
    Shaped(std::u16string_view text, std::span<const TextRun> styles)
        : runs(SliceRuns(styles, 0, static_cast<int>(text.size()))), layout(QString(), ToQFont(runs.front().font)) {
        QString shown = ToQString(text);
        // A real line end would close the only line created here and leave the rest of the text
        // out.
        std::replace_if(shown.begin(), shown.end(), IsLineEnd, kZeroWidthSpace);
        SetUp(layout, shown, runs, QTextOption::NoWrap);
        layout.beginLayout();
        line = layout.createLine();
        line.setLineWidth(kEndlessWidth);
        layout.endLayout();
    }

    int Largest(int FontMetrics::*measure) const {
        int largest = 0;
        for (const TextRun& run : runs) largest = std::max(largest, MetricsOf(run.font).*measure);
        return largest;
    }

    std::vector<TextRun> runs;
    QTextLayout layout;
    QTextLine line;
};

TextLine::TextLine(std::u16string_view text, std::span<const TextRun> runs)
    : mShaped(std::make_shared<const Shaped>(text, runs)) {}

// The run's length of 0 is enough, because SliceRuns stretches the last run to the end of the
// text.
TextLine::TextLine(std::u16string_view text, const Font& font, Pixel color)
    : TextLine(text, std::array{TextRun{0, font, color}}) {}

int TextLine::Length() const {
    return static_cast<int>(mShaped->layout.text().size());
}

double TextLine::Width() const {
    // In right-to-left text the end offset lies at the left, so its x alone does not give the
    // width.
    return std::max(XAtOffset(Length()), mShaped->line.horizontalAdvance());
}

double TextLine::VisibleWidth() const {
    const QString text = mShaped->layout.text();
    if (text.isRightToLeft()) return Width();
    // For "ab" and two spaces, `end` falls from 4 to 2 and the x of offset 2 is the visible width.
    // This works from left to right only, hence the return above.
    int end = Length();
    while (end > 0 && (text[end - 1].isSpace() || text[end - 1] == kZeroWidthSpace)) --end;
    return end == Length() ? Width() : XAtOffset(end);
}

int TextLine::Ascent() const {
    return mShaped->Largest(&FontMetrics::ascent);
}

int TextLine::Descent() const {
    return mShaped->Largest(&FontMetrics::descent);
}

RectF TextLine::InkBounds() const {
    const QRectF bounds = GlyphOutlines(mShaped->line, {}).boundingRect();
    return {bounds.x(), bounds.y(), bounds.width(), bounds.height()};
}

double TextLine::XAtOffset(int offset) const {
    return mShaped->line.cursorToX(std::clamp(offset, 0, Length()));
}

int TextLine::OffsetAtX(double x) const {
    return mShaped->line.xToCursor(x);
}

void TextLine::Draw(Canvas& canvas, PointF baselineStart) const {
    mShaped->line.draw(&canvas.Painter(), {baselineStart.x, baselineStart.y - mShaped->line.ascent()});
}

Path TextLine::Outline(PointF baselineStart) const {
    const QPainterPath outlines = GlyphOutlines(mShaped->line, baselineStart);
    const auto point = [&](int i) { return PointF{outlines.elementAt(i).x, outlines.elementAt(i).y}; };
    Path path;
    for (int i = 0; i < outlines.elementCount(); ++i) {
        const QPainterPath::Element element = outlines.elementAt(i);
        if (element.isMoveTo()) path.MoveTo(point(i));
        if (element.isLineTo()) path.LineTo(point(i));
        // A curve spans three elements. The two after this one are data elements that match none
        // of these tests, so the loop passes over them.
        if (element.isCurveTo()) path.CurveTo(point(i), point(i + 1), point(i + 2));
    }
    return path;
}

std::vector<int> BreakLines(std::u16string_view text, std::span<const TextRun> runs, double width) {
    return BreakLinesUntil(text, runs, width, 0, {});
}

// `known` must be sorted for the binary search. Work stops at the first line start found in it,
// which is still returned: with 10 and 20 known, a line starting at 10 ends the result.
std::vector<int> BreakLinesUntil(std::u16string_view text, std::span<const TextRun> runs, double width, int from,
                                 std::span<const int> known) {
    const int length = static_cast<int>(text.size());
    from = std::clamp(from, 0, length);
    const std::vector<TextRun> covering = SliceRuns(runs, from, length - from);
    QString shown = ToQString(text.substr(from));
    // Two units stay two, which keeps the offsets right, yet the pair makes a single break.
    shown.replace(QStringLiteral("\r\n"), QString(QChar(kZeroWidthSpace)) + u'\n');
    std::replace_if(shown.begin(), shown.end(), IsLineEnd, kLineSeparator);

    QTextLayout layout(QString(), ToQFont(covering.front().font));
    SetUp(layout, shown, covering, QTextOption::WrapAtWordBoundaryOrAnywhere);
    std::vector<int> starts{from};
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::clamp(width, 1.0, kEndlessWidth));
        const int start = from + line.textStart();
        // The first line is in `starts` already, and an empty line after a final line end is not
        // reported: "ab\ncd" gives 0 and 3, "ab\n" just 0.
        if (start <= from || start >= length) continue;
        starts.push_back(start);
        if (std::ranges::binary_search(known, start)) break;
    }
    layout.endLayout();
    return starts;
}

// The result has at least one run, even for length 0, and stretching the last run makes the
// lengths add up to `length`. With runs of 3 and 4, start 2 and length 10, the first gives 3 - 2 =
// 1 and the last 12 - 3 = 9.
std::vector<TextRun> SliceRuns(std::span<const TextRun> runs, int start, int length) {
    if (runs.empty()) return {{length, {}}};
    std::vector<TextRun> slice;
    const int end = start + length;
    int runStart = 0;
    for (const TextRun& run : runs) {
        const bool isLast = &run == &runs.back();
        const int runEnd = isLast ? end : runStart + run.length;
        if (runEnd > start || isLast) {
            slice.push_back({std::min(runEnd, end) - std::max(runStart, start), run.font, run.color});
            if (runEnd >= end) break;
        }
        runStart = runEnd;
    }
    return slice;
}

std::u16string TruncateText(std::u16string_view text, const Font& font, double width, Truncation where) {
    // Trailing spaces of left-to-right text do not count, so they alone never cause a cut.
    if (TextLine(text, font).VisibleWidth() <= width) return std::u16string(text);
    const Qt::TextElideMode mode = where == Truncation::kAtEnd ? Qt::ElideRight : Qt::ElideMiddle;
    return QFontMetricsF(ToQFont(font)).elidedText(ToQString(text), mode, width).toStdU16String();
}

}  // namespace platform
