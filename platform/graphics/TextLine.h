#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Pixel.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Path.h"

namespace platform {

class Canvas;

// The style of the next `length` UTF-16 units of a text. The last run covers whatever the runs leave over.
struct TextRun {
    int length = 0;
    Font font;
    Pixel color = MakePixel(0, 0, 0);
};

// One shaped line of text. Offsets count UTF-16 units; x counts from the line's left end and y from its baseline.
// Characters that a font lacks come from another font, and line ends take no room. Copies are cheap.
class TextLine {
public:
    TextLine(std::u16string_view text, std::span<const TextRun> runs);
    TextLine(std::u16string_view text, const Font& font, Pixel color = MakePixel(0, 0, 0));

    int Length() const;
    double Width() const;
    // The width without blanks at the end, which is what alignment wants.
    double VisibleWidth() const;
    // The largest of the fonts used, or of the first run's in an empty line.
    int Ascent() const;
    int Descent() const;
    // The box around the marks that the glyphs make.
    RectF InkBounds() const;

    // Where a caret stands before the character at `offset`, 0 to Length().
    double XAtOffset(int offset) const;
    // The nearest place for a caret.
    int OffsetAtX(double x) const;

    void Draw(Canvas& canvas, PointF baselineStart) const;
    // The glyphs as an outline.
    Path Outline(PointF baselineStart = {}) const;

private:
    struct Shaped;
    std::shared_ptr<const Shaped> mShaped;
};

// The offset at which each line starts, the first being 0, when `text` is wrapped at `width`. A line ends after a
// carriage return or a line feed, between words, or inside a word that no line could hold. A line end at the very end
// of the text opens no further line.
std::vector<int> BreakLines(std::u16string_view text, std::span<const TextRun> runs, double width);
// The starts of the lines from `from`, a line start, on, as far as the first line that starts at one of `known`
// (ascending), which is the last given: from there on a text that is the same as before breaks as before.
std::vector<int> BreakLinesUntil(std::u16string_view text, std::span<const TextRun> runs, double width, int from,
                                 std::span<const int> known);

// The runs of the `length` units from `start` on.
std::vector<TextRun> SliceRuns(std::span<const TextRun> runs, int start, int length);

enum class Truncation { kAtEnd, kInMiddle };

// `text`, shortened with an ellipsis when it is wider than `width`.
std::u16string TruncateText(std::u16string_view text, const Font& font, double width, Truncation where);

}  // namespace platform
