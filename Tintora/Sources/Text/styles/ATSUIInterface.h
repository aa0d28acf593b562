#pragma once

#include <string>
#include <vector>

#include "Tintora/Sources/Text/styles/MultiStyleStorage.h"
#include "platform/graphics/TextLine.h"

class dcRegion;

namespace Tintora {

// The layout of one editor's text: its style runs, its lines and their geometry. It reads the text where the editor
// keeps it; after any change to the text or the runs, the editor has the lines broken again. An x counts from the left
// edge of the text area.
class ATSUIInterface {
public:
    // What does not fit into this many lines stays part of the last.
    static constexpr int kMaxLines = 128;

    enum class Movement { kByCharacter, kByWord };

    explicit ATSUIInterface(const std::u16string& text) : mText(text) {}

    const MultiStyleStorage& GetStyles() const { return mStorage; }
    MultiStyleStorage& GetStyles() { return mStorage; }
    void SetStyles(MultiStyleStorage runs);

    // `flush` places each line in the width: 0 at the left, 1 at the right. Without `wrap` there is one line.
    void BreakLines(int width, double flush, bool wrap);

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

    const std::u16string& mText;
    MultiStyleStorage mStorage;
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
