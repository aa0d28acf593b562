/*
 * Edits a text's style runs while keeping them gapless from offset 0. An edit cuts runs at the
 * ends of its range, changes, drops or moves whole runs, and then lets MergeRuns restore order,
 * starts and joined neighbours. Between those steps the list may break the class's rules, so
 * lookups by offset belong before or after them. Lists built from scratch go through Append, which
 * keeps the rules as it adds.
 */
#include "Tintora/Sources/Text/styles/MultiStyleStorage.h"

#include <algorithm>

namespace Tintora {

bool MultiStyleSpec::HasValidFont() const {
    return platform::HasFontFamily(style.fontName);
}

bool RunStartLess(const MultiStyleSpec& a, const MultiStyleSpec& b) {
    return a.start < b.start;
}

// Searches by run end, which needs the ends in rising order. With runs 0-5 and 5-9, offset 5 gives
// the first and 6 the second.
const MultiStyleSpec& MultiStyleStorage::FindRun(int offset) const {
    const auto run = std::ranges::lower_bound(mRuns, offset, {}, &MultiStyleSpec::End);
    return run == mRuns.end() ? mRuns.back() : *run;
}

const MultiStyleSpec* MultiStyleStorage::GetNthSpec(std::size_t index) const {
    return index >= 1 && index <= mRuns.size() ? &mRuns[index - 1] : nullptr;
}

const EditorTextStyle* MultiStyleStorage::GetNthStyle(std::size_t index) const {
    const MultiStyleSpec* run = GetNthSpec(index);
    return run ? &run->style : nullptr;
}

// A style's length is known when the next start arrives, so a pass appends the style before it.
// Text ahead of the first start takes the first style. Starts 0, 5, 5 in a text of 8 give lengths
// 5 and 3, and the later style at 5 wins, since Append ignores a zero length.
std::optional<MultiStyleStorage> MultiStyleStorage::FromRunStarts(std::span<const StyleRunStart> starts,
                                                                  int textLength) {
    std::optional<MultiStyleStorage> runs;
    const EditorTextStyle* style = nullptr;
    for (const StyleRunStart& next : starts) {
        if (next.start < (runs ? runs->Length() : 0) || next.start > textLength) return std::nullopt;
        if (runs)
            runs->Append(*style, next.start - runs->Length());
        else
            runs.emplace(next.style, next.start);
        style = &next.style;
    }
    if (runs) runs->Append(*style, textLength - runs->Length());
    return runs;
}

void MultiStyleStorage::Append(const EditorTextStyle& style, int length) {
    if (length <= 0) return;
    if (Length() == 0)
        mRuns.back() = {style, 0, length};
    else if (mRuns.back().style == style)
        mRuns.back().length += length;
    else
        mRuns.push_back({style, Length(), length});
}

void MultiStyleStorage::Append(const MultiStyleStorage& runs) {
    for (const MultiStyleSpec& run : runs.mRuns) Append(run.style, run.length);
}

MultiStyleStorage MultiStyleStorage::CopyStyleRange(int start, int length) const {
    MultiStyleStorage range(FindRun(start).style);
    // Runs outside the range come out zero or negative and Append ignores them; the style given
    // above survives when nothing overlaps.
    for (const MultiStyleSpec& run : mRuns)
        range.Append(run.style, std::min(run.End(), start + length) - std::max(run.start, start));
    return range;
}

void MultiStyleStorage::SetLength(int length) {
    if (length > Length())
        mRuns.back().length += length - Length();
    else
        *this = CopyStyleRange(0, length);
}

void MultiStyleStorage::InsertStyleRuns(int position, int replacedLength, const MultiStyleStorage& inserted) {
    const int tail = position + replacedLength;
    SplitRun(position);
    SplitRun(tail);
    // What is left of the whole text's runs keeps the style of the last for what comes next.
    const EditorTextStyle last = mRuns.back().style;
    std::erase_if(
        mRuns, [&](const MultiStyleSpec& run) { return run.length > 0 && run.start >= position && run.End() <= tail; });
    // Replacing 2 units at 4 by 3 in a single run of 10 leaves 0-4 and 6-10, moves the latter to
    // 7-11 and puts the new run at 4-7. It is pushed at the back, and MergeRuns sorts it into
    // place.
    const int shift = inserted.Length() - replacedLength;
    for (MultiStyleSpec& run : mRuns)
        if (run.start >= tail && run.length > 0) run.start += shift;
    for (const MultiStyleSpec& run : inserted.mRuns)
        if (run.length > 0) mRuns.push_back({run.style, position + run.start, run.length});
    // MergeRuns reads the last run, so the list must not reach it empty.
    if (mRuns.empty()) mRuns.push_back({last, 0, 0});
    MergeRuns();
}

void MultiStyleStorage::AdjustRunsForEdit(int position, int replacedLength, int insertedLength) {
    // A boundary belongs to the run ending there, so position + 1 finds the run of the first
    // replaced character.
    const EditorTextStyle& style = FindRun(replacedLength > 0 ? position + 1 : position).style;
    InsertStyleRuns(position, replacedLength, MultiStyleStorage(style, insertedLength));
}

void MultiStyleStorage::SetRangeAttribute(int start, int length, const TextAttributes& attributes) {
    if (Length() == 0) {
        attributes.ApplyTo(mRuns.front().style);
        return;
    }
    SplitRun(start);
    SplitRun(start + length);
    for (MultiStyleSpec& run : mRuns)
        if (run.start >= start && run.End() <= start + length) attributes.ApplyTo(run.style);
    MergeRuns();
}

void MultiStyleStorage::ReplaceMissingFonts() {
    for (MultiStyleSpec& run : mRuns)
        if (!run.HasValidFont()) run.style.fontName = platform::kSystemFontFamily;
    MergeRuns();
}

void MultiStyleStorage::SplitRun(int offset) {
    const auto run =
        std::ranges::find_if(mRuns, [&](const MultiStyleSpec& r) { return r.start < offset && offset < r.End(); });
    if (run == mRuns.end()) return;
    // Taken before the run is shortened, because End() depends on its length.
    const MultiStyleSpec tail{run->style, offset, run->End() - offset};
    run->length = offset - run->start;
    mRuns.insert(run + 1, tail);
}

void MultiStyleStorage::MergeRuns() {
    std::ranges::stable_sort(mRuns, RunStartLess);
    if (std::ranges::all_of(mRuns, [](const MultiStyleSpec& run) { return run.length == 0; })) {
        mRuns = {{mRuns.back().style, 0, 0}};
        return;
    }
    std::erase_if(mRuns, [](const MultiStyleSpec& run) { return run.length == 0; });
    // Runs follow each other from the text's start.
    int start = 0;
    for (MultiStyleSpec& run : mRuns) start = (run.start = start) + run.length;
    // Joins in place: `kept` is the last finished run, and a run that differs from it moves into
    // the slot after it.
    auto kept = mRuns.begin();
    for (auto run = kept + 1; run != mRuns.end(); ++run) {
        if (run->style == kept->style)
            kept->length += run->length;
        else if (++kept != run)
            *kept = std::move(*run);
    }
    mRuns.erase(kept + 1, mRuns.end());
}

}  // namespace Tintora
