#pragma once

#include <string>
#include <vector>

#include "Gravix/graphics/dcRegion.h"
#include "Tintora/Sources/Text/styles/MultiStyleStorage.h"
#include "Tintora/Sources/Text/styles/StyledTextScrap.h"
#include "platform/graphics/TextLine.h"

namespace Tintora {

// The layout of one editor's text: its style runs, its lines and their geometry. It reads the text where the editor
// keeps it; after any change to the text or the runs, the editor has the lines broken again. An x counts from the left
// edge of the text area.
class ATSUIInterface {
public:
    // What does not fit into this many lines stays part of the last.
    static constexpr int kMaxLines = 128;

    enum class Movement { kByCharacter, kByWord };
    // How the lines lie: their direction (0 left to right, which is all that is drawn here) and where each line is
    // placed in the width (0 at the left, 1 at the right).
    enum class LineControl { kLineDirection, kFlushFactor };

    explicit ATSUIInterface(const std::u16string& text) : mText(text) {}

    const MultiStyleStorage& GetStyles() const { return mStorage; }
    MultiStyleStorage& GetStyles() { return mStorage; }
    void SetStyles(MultiStyleStorage runs);
    // The style of the run that holds `offset`; an offset at a boundary belongs to the run that ends there.
    const EditorTextStyle& GetStyleAtOffset(int offset) const { return mStorage.FindRun(offset).style; }
    // The run that the character at `offset` belongs to, or the last run past the end.
    const MultiStyleSpec& GetRunStyle(int offset) const;

    // The range as the classic pair of Mac Roman text and its style scrap: nothing beyond 32,000 bytes of text or 1,600
    // runs. A run whose font has no name leaves the whole range in the default style.
    std::optional<StyledTextScrap> ExportStyledText(int offset, int length) const;
    // The runs of the range flattened, with the fonts named (StyledTextScrap.h); nothing for a font without a name.
    std::optional<Bytes> FlattenStyleRuns(int offset, int length) const;

    void SetLineControl(LineControl tag, double value) { mLineControls[static_cast<int>(tag)] = value; }
    double GetLineControl(LineControl tag) const { return mLineControls[static_cast<int>(tag)]; }

    // Without `wrap` there is one line. The lines take the runs as they are now.
    void BreakLines(int width, bool wrap);
    // The offsets, ascending, at which a line starts after the first, within `length` units from `start` (-1: to the
    // text's end).
    std::vector<int> GetSoftLineBreaks(int start, int length) const;
    void ClearSoftLineBreaks(int start, int length);
    void SetSoftLineBreak(int offset);

    int CountLines() const { return static_cast<int>(mLines.size()); }
    int LineStart(int line) const { return mLines[line].start; }
    // Where the next line starts, or the text ends.
    int LineEnd(int line) const { return mLines[line].start + mLines[line].shaped.Length(); }
    // The last place on the line where a caret can stand.
    int LastCaretOffset(int line) const;
    int LineOfOffset(int offset) const;
    int LineWidth(int line) const;
    // Whether the last BreakLines left this line as the line of that number was before: same text, styles and place
    // in the width.
    bool IsLineUnchanged(int line) const { return mLines[line].unchanged; }

    int OffsetToCursorPosition(int line, int offset) const;
    int PositionToOffset(int line, int x) const;
    int LeftwardCursorPosition(int offset, Movement movement) const;
    int RightwardCursorPosition(int offset, Movement movement) const;

    // Draws a line into the current port with its text area starting at x and its baseline at y.
    void DrawText(int line, Point at, const dcRegion& clip) const;
    // The shape of the range start..end of a line drawn there: from the line's ascent to its descent.
    dcRegion GetHighlightRegion(int line, int start, int end, Point at) const;

    bool IsInputActive() const { return mInputActive; }
    void SetInputActive(bool active) { mInputActive = active; }

private:
    struct Line {
        int start = 0;
        double indent = 0;
        std::u16string text;
        MultiStyleStorage runs;
        platform::TextLine shaped;
        bool unchanged = false;
    };

    std::vector<int> WrappedLineStarts(int width) const;
    // Hands the runs to the shaper (SetRunStyle for each).
    void ApplyStyleRuns();
    void SetRunStyle(const EditorTextStyle& style, int start, int length);

    const std::u16string& mText;
    MultiStyleStorage mStorage;
    // The runs as the shaper takes them.
    std::vector<platform::TextRun> mLayoutRuns;
    int mLayoutRunsEnd = 0;
    double mLineControls[2] = {0, 0};
    std::vector<int> mSoftLineBreaks;
    std::vector<Line> mLines;
    // What the lines were last wrapped from, so that an edit breaks only the lines around it again.
    std::u16string mWrappedText;
    MultiStyleStorage mWrappedStyles;
    int mWrappedWidth = -1;
    bool mInputActive = false;
};

// Letters, digits and the apostrophes among them.
bool IsWordCharacter(char16_t character);

}  // namespace Tintora
