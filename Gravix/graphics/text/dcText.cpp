/*
 * Breaks or truncates text into lines and draws them on the current port's canvas. The box and
 * theme calls choose a font, scale it to the port, build a TextBlock from it and draw that through
 * withCanvas(), which pairs beginCGContext() with endCGContext(). Theme text has its rectangle
 * converted to device pixels first, while the other boxes are used as given. The measuring calls
 * build the same lines but with the unscaled font, and draw nothing.
 */
#include "Gravix/graphics/text/dcText.h"

#include <cmath>

#include "Gravix/graphics/dcContext.h"
#include "platform/base/TextEncoding.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/TextLine.h"

namespace {

using platform::Canvas;
using platform::Font;
using platform::TextLine;

// Lines in one font and colour, ready to be measured and drawn.
class TextBlock {
public:
    static TextBlock wrapped(std::u16string_view text, const Font& font, Pixel color, int width) {
        TextBlock block(font);
        std::vector<int> starts = platform::BreakLines(text, std::array{platform::TextRun{0, font}}, width);
        starts.push_back(static_cast<int>(text.size()));
        for (std::size_t i = 0; i + 1 < starts.size(); ++i)
            block.mLines.emplace_back(text.substr(starts[i], starts[i + 1] - starts[i]), font, color);
        return block;
    }

    static TextBlock oneLine(std::u16string_view text, const Font& font, Pixel color, int width, dcTruncation cut) {
        // For kNone this value goes unused: the text is kept whole and may be wider than `width`.
        const auto where = cut == dcTruncation::kAtEnd ? platform::Truncation::kAtEnd : platform::Truncation::kInMiddle;
        TextBlock block(font);
        block.mLines.emplace_back(
            cut == dcTruncation::kNone ? std::u16string(text) : platform::TruncateText(text, font, width, where), font,
            color);
        return block;
    }

    int height() const { return static_cast<int>(mLines.size()) * mMetrics.LineHeight(); }

    void draw(Canvas& canvas, const Rect& rect, dcJustification justification) const {
        const double share = justification == dcJustification::kCenter  ? 0.5
                             : justification == dcJustification::kRight ? 1
                                                                        : 0;
        // Text is placed by its baseline, so the first line sits one ascent below the top of the
        // rectangle.
        double baseline = rect.top + mMetrics.ascent;
        for (const TextLine& line : mLines) {
            line.Draw(canvas, {rect.left + std::floor((rect.Width() - line.VisibleWidth()) * share), baseline});
            baseline += mMetrics.LineHeight();
        }
    }

private:
    explicit TextBlock(const Font& font) : mMetrics(platform::MetricsOf(font)) {}

    platform::FontMetrics mMetrics;
    std::vector<TextLine> mLines;
};

template <typename Draw>
[[nodiscard]] Status withCanvas(dcPort& port, Draw draw) {
    // The canvas belongs to the port and must be handed back through endCGContext().
    Canvas* canvas = port.beginCGContext(true);
    if (!canvas) return kDcOutOfMemory;
    // Ends the context however `draw` is left, also by an exception. The status of ending it is
    // dropped.
    const ScopeExit end([&] { (void)port.endCGContext(canvas); });
    draw(*canvas);
    return kNoError;
}

// Works on a copy, so the port's own font keeps its unscaled size. Only the vertical scale counts.
Font scaledFor(const dcPort& port, Font font) {
    font.size = port.coordinates().scaleY(font.size);
    return font;
}

Font fontFor(const dcPort& port, dcThemeFont theme) {
    constexpr int kSystemSize = 13;
    constexpr int kSmallSize = 11;
    // The port's font keeps its family, size and styles. The other themes use the system family
    // and differ only in size and boldness.
    if (theme == dcThemeFont::kCurrentPort) return port.font();
    const bool small = theme == dcThemeFont::kSmallSystem || theme == dcThemeFont::kSmallEmphasized;
    const bool bold = theme == dcThemeFont::kEmphasized || theme == dcThemeFont::kSmallEmphasized;
    return {std::string(platform::kSystemFontFamily), small ? kSmallSize : kSystemSize, bold};
}

dcJustification justificationOf(unsigned alignment) {
    // The vertical flags are masked off first. No flag across, or several at once such as left
    // with centre (0x03), gives left.
    const unsigned across = alignment & (kDcAlignLeft | kDcAlignCenter | kDcAlignRight);
    if (across == kDcAlignCenter) return dcJustification::kCenter;
    return across == kDcAlignRight ? dcJustification::kRight : dcJustification::kLeft;
}

// `rect`, moved down to where text of that height belongs.
Rect alignedDown(const Rect& rect, unsigned alignment, int height) {
    const unsigned down = alignment & (kDcAlignTop | kDcAlignMiddle | kDcAlignBottom);
    const int spare = rect.Height() - height;
    // The shift rounds down for negative values too: a spare height of 7 moves the text by 3, and
    // -7 moves it up by 4. Text taller than the rectangle therefore spreads past both edges.
    if (down == kDcAlignMiddle) return rect.Offset(0, spare >> 1);
    return down == kDcAlignBottom ? rect.Offset(0, spare) : rect;
}

}  // namespace

int dcGetTextWidth(std::u16string_view text) {
    // Rounded up to whole units, so 41.2 gives 42 and the text fits in the width returned.
    return dcAskCurrentPort(
        kDcBadPort, [&](dcPort& port) { return static_cast<int>(std::ceil(TextLine(text, port.font()).Width())); });
}

int dcGetTextHeight(std::u16string_view text, int wrapWidth) {
    // The colour 0 has no effect here, as the lines are only counted.
    return dcAskCurrentPort(kDcBadPort,
                            [&](dcPort& port) { return TextBlock::wrapped(text, port.font(), 0, wrapWidth).height(); });
}

Status dcDrawTextBox(const Rect& rect, unsigned alignment, std::string_view utf8, bool truncate) {
    const std::u16string text = platform::ToUtf16(utf8);
    return dcWithCurrentPort([&](dcPort& port) {
        const Font font = scaledFor(port, port.font());
        if (truncate) {
            // The scaled font serves only to place the line, because dcDrawTruncatedText() scales
            // the port's font itself. The height taken is size plus descent: with size 12 and
            // descent 3, a box 25 high has 10 to spare, and middle alignment moves it down by 5.
            const Rect placed = alignedDown(rect, alignment, font.size + platform::MetricsOf(font).descent);
            return dcDrawTruncatedText(text, placed, justificationOf(alignment), dcTruncation::kAtEnd);
        }
        const TextBlock block = TextBlock::wrapped(text, font, port.applyPen().fore, rect.Width());
        return withCanvas(port, [&](Canvas& canvas) {
            block.draw(canvas, alignedDown(rect, alignment, block.height()), justificationOf(alignment));
        });
    });
}

Status dcDrawUnicodeTextBox(std::u16string_view text, const Rect& rect, dcJustification justification) {
    return dcWithCurrentPort([&](dcPort& port) {
        const auto block = TextBlock::wrapped(text, scaledFor(port, port.font()), port.applyPen().fore, rect.Width());
        return withCanvas(port, [&](Canvas& canvas) { block.draw(canvas, rect, justification); });
    });
}

Status dcDrawTruncatedText(std::u16string_view text, const Rect& rect, dcJustification justification,
                           dcTruncation truncation) {
    return dcWithCurrentPort([&](dcPort& port) {
        const auto block =
            TextBlock::oneLine(text, scaledFor(port, port.font()), port.applyPen().fore, rect.Width(), truncation);
        return withCanvas(port, [&](Canvas& canvas) {
            // Needed even for truncated text, since with kNone the line keeps its full length and
            // glyphs can be taller than the rectangle.
            canvas.ClipToRect(rect);
            block.draw(canvas, rect, justification);
        });
    });
}

Status dcDrawThemeText(std::u16string_view text, const Rect& rect, Pixel color, unsigned alignment, dcThemeFont theme,
                       dcTruncation truncation) {
    constexpr Status kNoText = 1;
    return dcWithCurrentPort([&](dcPort& port) {
        // Only a view without a pointer gives this status. An empty text that has a pointer goes
        // on as usual.
        if (!text.data()) return kNoText;
        const Font font = scaledFor(port, fontFor(port, theme));
        // Converted before the lines are broken, so that the width and the scaled font are both in
        // device pixels.
        const Rect placed = port.coordinates().toDevice(rect);
        const TextBlock block = truncation == dcTruncation::kNone
                                    ? TextBlock::wrapped(text, font, color, placed.Width())
                                    : TextBlock::oneLine(text, font, color, placed.Width(), truncation);
        return withCanvas(port, [&](Canvas& canvas) {
            block.draw(canvas, alignedDown(placed, alignment, block.height()), justificationOf(alignment));
        });
    });
}

// The line is drawn as it was shaped: neither its font nor x and y are scaled here.
Status dcDrawATSUText(const TextLine& line, double x, double y, const dcRegion* clip) {
    return dcWithCurrentPort([&](dcPort& port) {
        return withCanvas(port, [&](Canvas& canvas) {
            if (clip) canvas.ClipToRects(clip->rects());
            line.Draw(canvas, {x, y});
        });
    });
}

Status dcGetATSUHighlight(const TextLine& line, double x, double y, int start, int length, dcRegion& region) {
    // `rise` counts upwards from the baseline while y grows downwards, which is why the descent
    // goes in negated. With y 100, ascent 12 and descent 4, the area runs from 88 to 104.
    const auto corner = [&](int offset, int rise) {
        return Point{static_cast<int>(std::lround(x + line.XAtOffset(offset))),
                     static_cast<int>(std::lround(y)) - rise};
    };
    return dcWithCurrentPort([&](dcPort&) {
        dcSetRectRegion(region, Rect::Between(corner(start, line.Ascent()), corner(start + length, -line.Descent())));
    });
}
