/*
 * Paints the shapes and texts of controls into a window's pixels. A ControlPainter limits its
 * canvas to the part of the given area that lies in the window's control clip, and its destructor
 * marks that part dirty. The painter's scope therefore decides when the result is reported to the
 * window. Later calls paint over earlier ones, so backgrounds come first.
 */
#include "platform/controls/ControlPainter.h"

#include "platform/base/TextEncoding.h"
#include "platform/graphics/TextLine.h"
#include "platform/windows/Theme.h"
#include "platform/windows/Window.h"

namespace platform {

const Font& ControlFont() {
    static const Font font{theme::kFontFamily, theme::kFontPixelSize};
    return font;
}

int ControlLineHeight() {
    // At least 1, because list boxes divide by it.
    return std::max(MetricsOf(ControlFont()).LineHeight(), 1);
}

ControlPainter::ControlPainter(Window& window, const Rect& area)
    : mWindow(window), mArea(area.Intersection(window.ControlClip())), mCanvas(window.Pixels()) {
    mCanvas.ClipToRect(mArea);
}

ControlPainter::~ControlPainter() {
    mWindow.MarkDirty(mArea);
}

void ControlPainter::Erase() {
    // Writes to the pixels directly, past the canvas and its clip, so it has to crop to the area
    // itself.
    mWindow.Pixels().Crop(mArea).Fill(mWindow.ContentColor());
}

void ControlPainter::Box(const Rect& rect, double radius, Pixel color) {
    mCanvas.Fill(Path().AddRoundRect(RectF::From(rect), radius), color);
}

void ControlPainter::Outline(const Rect& rect, double radius, Pixel color) {
    // Half of the 2 wide stroke falls outside its path, so the inset of 1 keeps the outline within
    // `rect`.
    mCanvas.Stroke(Path().AddRoundRect(RectF::From(rect.Inset(1, 1)), radius), color, {.width = 2});
}

void ControlPainter::Label(const Rect& rect, std::string_view utf8, Align align, Pixel color) {
    const TextLine line(TruncateText(ToUtf16(utf8), ControlFont(), rect.Width(), Truncation::kAtEnd), ControlFont(),
                        color);
    const double indent = align == Align::kCenter ? (rect.Width() - line.VisibleWidth()) / 2 : 0;
    // Centres the span from ascent to descent. With height 20, ascent 12 and descent 4 the
    // baseline is 14 down, leaving 2 above and 2 below.
    const int baseline = rect.top + (rect.Height() + line.Ascent() - line.Descent()) / 2;
    line.Draw(mCanvas, {rect.left + indent, static_cast<double>(baseline)});
}

void ControlPainter::Paragraphs(const Rect& rect, std::string_view utf8, Pixel color) {
    const std::u16string text = ToUtf16(utf8);
    // One run starting at 0 suits the whole text and also each line's substring below.
    const TextRun runs[] = {{0, ControlFont(), color}};
    std::vector<int> starts = BreakLines(text, runs, rect.Width());
    // The end of the text closes the last line, so line i runs from starts[i] to starts[i + 1].
    starts.push_back(static_cast<int>(text.size()));

    Point pen{rect.left, rect.top + MetricsOf(ControlFont()).ascent};
    // Does not stop at the bottom of `rect`; just the painter's area cuts off further lines.
    for (std::size_t line = 0; line + 1 < starts.size(); ++line, pen.y += ControlLineHeight())
        TextLine(text.substr(starts[line], starts[line + 1] - starts[line]), runs).Draw(mCanvas, PointF::From(pen));
}

void DrawFieldFrame(Window& window, const Rect& inside, bool enabled, bool focused) {
    constexpr double kRadius = 6;
    // The negative inset grows the rectangle. The fill covers `inside` too, so the content must be
    // drawn after the frame.
    const Rect outside = inside.Inset(-kFieldFrameWidth, -kFieldFrameWidth);
    ControlPainter painter(window, outside);
    painter.Erase();
    painter.Box(outside.Inset(1, 1), kRadius, enabled ? theme::kPaper : theme::kKey);
    painter.Outline(outside, kRadius, enabled && focused ? theme::kTray : theme::kLip);
}

}  // namespace platform
