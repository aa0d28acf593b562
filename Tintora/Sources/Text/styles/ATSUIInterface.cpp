/*
 * Keeps the lines of one editor's text and answers where carets and highlights lie on them.
 * BreakLines turns the styles into shaper runs, chooses the soft breaks, then builds the shaped
 * lines between them. It also keeps the text, styles and width it worked from, which
 * WrappedLineStarts compares with the next state to break only around an edit. The position
 * queries read the finished lines, so a line number is good only until the next BreakLines.
 */
#include "Tintora/Sources/Text/styles/ATSUIInterface.h"

#include <algorithm>
#include <cmath>

#include "Gravix/graphics/text/dcText.h"
#include "platform/base/TextBoundaries.h"

namespace Tintora {
namespace {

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

const MultiStyleSpec& ATSUIInterface::GetRunStyle(int offset) const {
    const std::span<const MultiStyleSpec> runs = mStorage.Runs();
    // With runs 0..5 and 5..9, offset 5 gives the second, as only an end beyond the offset counts.
    // The fallback needs at least one run.
    const auto run = std::ranges::upper_bound(runs, offset, {}, &MultiStyleSpec::End);
    return run == runs.end() ? runs.back() : *run;
}

void ATSUIInterface::ApplyStyleRuns() {
    mLayoutRuns.clear();
    mLayoutRunsEnd = 0;
    for (const MultiStyleSpec& run : mStorage.Runs()) SetRunStyle(run.style, run.start, run.length);
}

// Runs reach the shaper in order: what the runs before styled stays, and text that no run was given for looks like
// the run after it.
void ATSUIInterface::SetRunStyle(const EditorTextStyle& style, int start, int length) {
    if (start + length <= mLayoutRunsEnd) return;
    // The shaper's runs have lengths but no starts, so a gap goes into the next run: after an end
    // at 5, a run of 4 units at 8 is handed on as 7.
    mLayoutRuns.push_back({start + length - mLayoutRunsEnd, style.GetFont(), style.color.pixel()});
    mLayoutRunsEnd = start + length;
}

void ATSUIInterface::BreakLines(int width, bool wrap) {
    const int length = static_cast<int>(mText.size());
    ApplyStyleRuns();
    ClearSoftLineBreaks(0, -1);
    if (wrap && length > 0) {
        std::vector<int> starts = WrappedLineStarts(std::max(width, 1));
        // A final return opens an empty line: "ab" and a return give the starts 0 and 3, and the
        // second line holds nothing.
        if (mText.back() == u'\r') starts.push_back(length);
        starts.resize(std::min<std::size_t>(starts.size(), kMaxLines));
        for (const int start : starts)
            if (start > 0) SetSoftLineBreak(start);
    }
    std::vector<int> starts = GetSoftLineBreaks(0, -1);
    starts.insert(starts.begin(), 0);
    starts.push_back(length);
    const double flush = GetLineControl(LineControl::kFlushFactor);

    // Shaping is the slow part of a layout, and an edit changes few lines: the others keep their shaping.
    mWrappedWidth = wrap && length > 0 ? std::max(width, 1) : -1;
    // Set only now, because WrappedLineStarts above needed the previous state. After a layout
    // without wrapping the width is -1, which no request equals, so the next wrap starts afresh.
    mWrappedText = mText;
    mWrappedStyles = mStorage;
    std::vector<Line> previous = std::exchange(mLines, {});
    std::size_t unused = 0;
    for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
        const int count = starts[i + 1] - starts[i];
        std::u16string text = mText.substr(starts[i], count);
        MultiStyleStorage runs = mStorage.CopyStyleRange(starts[i], count);
        const auto alike = [&](const Line& old) { return old.text == text && old.runs == runs; };
        // The search only goes forward, so an old line is reused at most once. If lines A B C
        // become A X C, A and C keep their shaping and X is shaped.
        const auto found = std::find_if(previous.begin() + static_cast<std::ptrdiff_t>(unused), previous.end(), alike);
        if (found != previous.end()) unused = static_cast<std::size_t>(found - previous.begin()) + 1;
        platform::TextLine shaped = found != previous.end()
                                        ? found->shaped
                                        : platform::TextLine(text, platform::SliceRuns(mLayoutRuns, starts[i], count));
        const double spare = width - (wrap ? shaped.VisibleWidth() : shaped.Width());
        // In a width of 200, a line of 150 with a flush factor of 0.5 moves in by 25; a line wider
        // than the area starts at 0.
        const double indent = std::max(spare, 0.0) * flush;
        // Must come before the moves below, as `alike` reads the text and runs by reference. A
        // line pushed down is compared with the old line of its new number, not with the one whose
        // shaping it took over.
        const bool unchanged = i < previous.size() && alike(previous[i]) && previous[i].indent == indent;
        mLines.push_back({starts[i], indent, std::move(text), std::move(runs), std::move(shaped), unchanged});
    }
}

// A line breaks as the text and styles from its start on say. So the lines well before an edit stay as they were, and
// once a line starts beyond the edit where a line started before it, the rest are the old lines moved along.
std::vector<int> ATSUIInterface::GetSoftLineBreaks(int start, int length) const {
    const auto first = std::ranges::lower_bound(mSoftLineBreaks, start);
    const auto last = length < 0 ? mSoftLineBreaks.end() : std::ranges::lower_bound(mSoftLineBreaks, start + length);
    return {first, std::max(first, last)};
}

void ATSUIInterface::ClearSoftLineBreaks(int start, int length) {
    const auto first = std::ranges::lower_bound(mSoftLineBreaks, start);
    const auto last = length < 0 ? mSoftLineBreaks.end() : std::ranges::lower_bound(mSoftLineBreaks, start + length);
    mSoftLineBreaks.erase(first, std::max(first, last));
}

void ATSUIInterface::SetSoftLineBreak(int offset) {
    const auto place = std::ranges::lower_bound(mSoftLineBreaks, offset);
    if (place == mSoftLineBreaks.end() || *place != offset) mSoftLineBreaks.insert(place, offset);
}

std::vector<int> ATSUIInterface::WrappedLineStarts(int width) const {
    const std::vector<platform::TextRun>& runs = mLayoutRuns;
    const int length = static_cast<int>(mText.size());
    const int before = static_cast<int>(mWrappedText.size());
    if (width != mWrappedWidth || mLines.empty()) return platform::BreakLines(mText, runs, width);

    const int prefix = static_cast<int>(std::ranges::mismatch(mText, mWrappedText).in1 - mText.begin());
    // Stops short of the prefix, so that no unit is counted twice: "aa" grown to "aaa" has a
    // prefix of 2 and a suffix of 0.
    int suffix = 0;
    while (suffix < std::min(length, before) - prefix &&
           mText[length - 1 - suffix] == mWrappedText[before - 1 - suffix])
        ++suffix;
    // If only a style changed, the prefix is the whole text and the first comparison fails, so all
    // is broken again.
    const bool stylesKept =
        mStorage.CopyStyleRange(0, prefix) == mWrappedStyles.CopyStyleRange(0, prefix) &&
        mStorage.CopyStyleRange(length - suffix, suffix) == mWrappedStyles.CopyStyleRange(before - suffix, suffix);
    if (!stylesKept) return platform::BreakLines(mText, runs, width);

    // A shorter word can move up a line, and a mark of punctuation can keep a word from breaking before it.
    constexpr int kLinesBack = 2;
    const int first = std::max(LineOfOffset(prefix) - kLinesBack, 0);
    std::vector<int> starts;
    for (int line = 0; line < first; ++line) starts.push_back(mLines[line].start);
    // Old starts beyond the edit, moved to their new offsets: 5 units put in at 40 turn 60 into
    // 65. The empty line after a final return is left out, since BreakLines adds it.
    std::vector<int> known;
    const int shift = length - before;
    for (const Line& line : mLines)
        if (line.start > before - suffix && line.start < before) known.push_back(line.start + shift);
    const std::vector<int> broken = platform::BreakLinesUntil(mText, runs, width, mLines[first].start, known);
    starts.insert(starts.end(), broken.begin(), broken.end());
    // Breaking has met an old start, so the later ones hold too: with 65, 90 and 120 known and 90
    // reached, only 120 is added.
    if (broken.size() > 1 && std::ranges::binary_search(known, broken.back()))
        for (const int start : known)
            if (start > broken.back()) starts.push_back(start);
    return starts;
}

// The end of an inner line is also the start of the next and belongs to that one, so the caret
// stops one character earlier.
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

// By word, other characters are skipped first and then the word: in "one two", offset 4 goes to 0.
// The rightward move mirrors this and ends behind a word, from 3 to 7.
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
    (void)dcDrawATSUText(mLines[line].shaped, at.x + mLines[line].indent, at.y, &clip);
}

dcRegion ATSUIInterface::GetHighlightRegion(int line, int start, int end, Point at) const {
    const Line& l = mLines[line];
    const int from = std::clamp(start - l.start, 0, l.shaped.Length());
    // Never below `from`, so a range that misses this line or runs backwards has length 0.
    const int to = std::clamp(end - l.start, from, l.shaped.Length());
    dcRegion region;
    (void)dcGetATSUHighlight(l.shaped, at.x + l.indent, at.y, from, to - from, region);
    return region;
}

}  // namespace Tintora
