#include "Tintora/Sources/Text/styles/MultiStyleStorage.h"

namespace Tintora {

const MultiStyleSpec& MultiStyleStorage::FindRun(int offset) const {
    const auto run = std::ranges::lower_bound(mRuns, offset, {}, &MultiStyleSpec::End);
    return run == mRuns.end() ? mRuns.back() : *run;
}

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
    MultiStyleStorage result(mRuns.back().style);
    result.Append(CopyStyleRange(0, position));
    result.Append(inserted);
    result.Append(CopyStyleRange(tail, Length() - tail));
    *this = std::move(result);
}

void MultiStyleStorage::AdjustRunsForEdit(int position, int replacedLength, int insertedLength) {
    const EditorTextStyle& style = FindRun(replacedLength > 0 ? position + 1 : position).style;
    InsertStyleRuns(position, replacedLength, MultiStyleStorage(style, insertedLength));
}

void MultiStyleStorage::SetRangeAttribute(int start, int length, const TextAttributes& attributes) {
    if (Length() == 0) {
        attributes.ApplyTo(mRuns.front().style);
        return;
    }
    MultiStyleStorage range = CopyStyleRange(start, length);
    for (MultiStyleSpec& run : range.mRuns) attributes.ApplyTo(run.style);
    InsertStyleRuns(start, range.Length(), range);
}

void MultiStyleStorage::ReplaceMissingFonts() {
    const TextAttributes systemFont{.fontName = std::string(platform::kSystemFontFamily)};
    for (const MultiStyleSpec& run : std::vector(mRuns))
        if (!platform::HasFontFamily(run.style.fontName)) SetRangeAttribute(run.start, run.length, systemFont);
}

}  // namespace Tintora
