#include "Tintora/Sources/Text/styles/ATSUIInterface.h"

#include <cmath>

#include "Gravix/graphics/text/dcText.h"
#include "platform/base/TextBoundaries.h"

namespace Tintora {
namespace {

std::vector<platform::TextRun> ToTextRuns(const MultiStyleStorage& storage) {
    std::vector<platform::TextRun> runs;
    for (const MultiStyleSpec& run : storage.Runs())
        runs.push_back({run.length, run.style.GetFont(), run.style.color.pixel()});
    return runs;
}

int Rounded(double x) {
    return static_cast<int>(std::lround(x));
}

}  // namespace

bool IsWordCharacter(char16_t character) {
    return platform::IsLetterOrDigit(character) || character == u'\'' || character == u'’';
}

void ATSUIInterface::SetStyles(MultiStyleStorage runs) {
    mStorage = std::move(runs);
    mStorage.SetLength(static_cast<int>(mText.size()));
}

void ATSUIInterface::BreakLines(int width, double flush, bool wrap) {
    const int length = static_cast<int>(mText.size());
    std::vector<int> starts{0};
    if (wrap && length > 0) {
        starts = platform::BreakLines(mText, ToTextRuns(mStorage), std::max(width, 1));
        if (mText.back() == u'\r') starts.push_back(length);
        starts.resize(std::min<std::size_t>(starts.size(), kMaxLines));
    }
    starts.push_back(length);

    // Shaping is the slow part of a layout, and an edit changes few lines: the others keep their shaping.
    std::vector<Line> previous = std::exchange(mLines, {});
    std::size_t unused = 0;
    for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
        const int count = starts[i + 1] - starts[i];
        std::u16string text = mText.substr(starts[i], count);
        MultiStyleStorage runs = mStorage.CopyStyleRange(starts[i], count);
        const auto alike = [&](const Line& old) { return old.text == text && old.runs == runs; };
        const auto found = std::find_if(previous.begin() + static_cast<std::ptrdiff_t>(unused), previous.end(), alike);
        if (found != previous.end()) unused = static_cast<std::size_t>(found - previous.begin()) + 1;
        platform::TextLine shaped =
            found != previous.end() ? found->shaped : platform::TextLine(text, ToTextRuns(runs));
        const double spare = width - (wrap ? shaped.VisibleWidth() : shaped.Width());
        const double indent = std::max(spare, 0.0) * flush;
        const bool unchanged = i < previous.size() && alike(previous[i]) && previous[i].indent == indent;
        mLines.push_back({starts[i], indent, std::move(text), std::move(runs), std::move(shaped), unchanged});
    }
}

int ATSUIInterface::LastCaretOffset(int line) const {
    return line + 1 == CountLines() ? LineEnd(line) : LeftwardCursorPosition(LineEnd(line), Movement::kByCharacter);
}

int ATSUIInterface::LineOfOffset(int offset) const {
    const auto next = std::ranges::upper_bound(mLines, offset, {}, &Line::start);
    return std::max(static_cast<int>(next - mLines.begin()) - 1, 0);
}

int ATSUIInterface::LineWidth(int line) const {
    return Rounded(mLines[line].shaped.Width());
}

int ATSUIInterface::OffsetToCursorPosition(int line, int offset) const {
    const Line& l = mLines[line];
    return Rounded(l.indent + l.shaped.XAtOffset(std::clamp(offset - l.start, 0, l.shaped.Length())));
}

int ATSUIInterface::PositionToOffset(int line, int x) const {
    const Line& l = mLines[line];
    return std::min(l.start + l.shaped.OffsetAtX(x - l.indent), LastCaretOffset(line));
}

int ATSUIInterface::LeftwardCursorPosition(int offset, Movement movement) const {
    if (movement == Movement::kByCharacter) return platform::PreviousCharacterBoundary(mText, offset);
    while (offset > 0 && !IsWordCharacter(mText[offset - 1])) --offset;
    while (offset > 0 && IsWordCharacter(mText[offset - 1])) --offset;
    return offset;
}

int ATSUIInterface::RightwardCursorPosition(int offset, Movement movement) const {
    if (movement == Movement::kByCharacter) return platform::NextCharacterBoundary(mText, offset);
    while (offset < std::ssize(mText) && !IsWordCharacter(mText[offset])) ++offset;
    while (offset < std::ssize(mText) && IsWordCharacter(mText[offset])) ++offset;
    return offset;
}

void ATSUIInterface::DrawText(int line, Point at, const dcRegion& clip) const {
    dcDrawATSUText(mLines[line].shaped, at.x + mLines[line].indent, at.y, &clip);
}

}  // namespace Tintora
