#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Tintora/Sources/Text/styles/EditorTextStyle.h"

namespace Tintora {

// One style run. Offsets count UTF-16 units.
struct MultiStyleSpec {
    EditorTextStyle style;
    int start = 0;
    int length = 0;

    int End() const { return start + length; }
    // Whether its family is installed, or is one of the program's own faces.
    bool HasValidFont() const;
    friend bool operator==(const MultiStyleSpec&, const MultiStyleSpec&) = default;
};

// Orders runs by where they begin.
bool RunStartLess(const MultiStyleSpec& a, const MultiStyleSpec& b);

// Where a stored run begins; it lasts until the next one begins.
struct StyleRunStart {
    int start = 0;
    EditorTextStyle style;
};

// The style runs of one text. They follow each other without gaps from offset 0, neighbours differ, and none is
// empty, except that an empty text keeps one run for the style of what is typed next.
class MultiStyleStorage {
public:
    explicit MultiStyleStorage(const EditorTextStyle& style = {}, int length = 0) : mRuns{{style, 0, length}} {}
    // The last run reaches `textLength`. Nothing when there are no starts, or they go backwards or pass the text.
    static std::optional<MultiStyleStorage> FromRunStarts(std::span<const StyleRunStart> starts, int textLength);

    std::span<const MultiStyleSpec> Runs() const { return mRuns; }
    int Length() const { return mRuns.back().End(); }
    // An offset at a boundary belongs to the run that ends there, and one past the end to the last run.
    const MultiStyleSpec& FindRun(int offset) const;
    // The run with this number, from 1; nothing for 0 or past the last.
    const MultiStyleSpec* GetNthSpec(std::size_t index) const;
    const EditorTextStyle* GetNthStyle(std::size_t index) const;

    void Append(const EditorTextStyle& style, int length);
    void Append(const MultiStyleStorage& runs);
    // The runs of a range, counted from its start.
    [[nodiscard]] MultiStyleStorage CopyStyleRange(int start, int length) const;
    // Cuts the runs, or stretches the last one.
    void SetLength(int length);

    void InsertStyleRuns(int position, int replacedLength, const MultiStyleStorage& inserted);
    // New characters look like the first of those they replace, or else like the one before them.
    void AdjustRunsForEdit(int position, int replacedLength, int insertedLength);
    void SetRangeAttribute(int start, int length, const TextAttributes& attributes);
    // Gives the system font to the runs whose family is not installed.
    void ReplaceMissingFonts();

    // Cuts the run that holds `offset` in two there; an offset at a run's ends or outside the text changes nothing.
    void SplitRun(int offset);
    // Puts the runs in order, drops empty runs, unless one is all that is left and stands for an empty text, and joins
    // neighbours that look alike.
    void MergeRuns();

    friend bool operator==(const MultiStyleStorage&, const MultiStyleStorage&) = default;

private:
    std::vector<MultiStyleSpec> mRuns;
};

}  // namespace Tintora
