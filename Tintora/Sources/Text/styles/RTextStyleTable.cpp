#include "Tintora/Sources/Text/styles/RTextStyleTable.h"

#include "platform/base/BigEndian.h"
#include "platform/base/TextEncoding.h"

namespace Tintora {
namespace {

constexpr std::size_t kNameFieldSize = 32;
constexpr std::size_t kLongestName = 30;
constexpr int kEightToSixteenBits = 257;

void WriteRecord(platform::BigEndianWriter& writer, const MultiStyleSpec& run) {
    const EditorTextStyle& style = run.style;
    writer.U16(0);
    writer.U32(run.start);
    writer.FixedText(platform::TruncateUtf8(style.fontName, kLongestName), kNameFieldSize);
    writer.U8(style.face);
    writer.U8(0);
    writer.U16(style.size);
    for (const int channel : {style.color.red, style.color.green, style.color.blue})
        writer.U16(channel * kEightToSixteenBits);
}

EditorTextStyle ReadStyle(platform::BigEndianReader& reader) {
    EditorTextStyle style;
    style.fontName = CompleteFontName(reader.FixedText(kNameFieldSize), kLongestName);
    style.face = reader.U8();
    reader.Skip(1);
    style.size = reader.I16();
    style.color = dcColor{reader.U16() >> 8, reader.U16() >> 8, reader.U16() >> 8};
    return style;
}

}  // namespace

RTextStyleTable::RTextStyleTable(ByteSpan data) {
    if (SizeForCount(platform::BigEndianReader(data).U16()) == data.size()) mData.assign(data.begin(), data.end());
}

RTextStyleTable::RTextStyleTable(const MultiStyleStorage& runs) {
    platform::BigEndianWriter writer(mData);
    writer.U16(runs.Runs().size());
    for (const MultiStyleSpec& run : runs.Runs()) WriteRecord(writer, run);
}

std::optional<MultiStyleStorage> RTextStyleTable::ToStyleRuns(int textLength) const {
    platform::BigEndianReader reader(mData, 2);
    std::optional<MultiStyleStorage> runs;
    EditorTextStyle style;
    for (int i = 0; i < GetCount(); ++i) {
        reader.Skip(2);
        const int start = reader.I32();
        if (start < (runs ? runs->Length() : 0) || start > textLength) return std::nullopt;
        const EditorTextStyle next = ReadStyle(reader);
        if (runs)
            runs->Append(style, start - runs->Length());
        else
            runs.emplace(next, start);
        style = next;
    }
    if (runs) runs->Append(style, textLength - runs->Length());
    return runs;
}

}  // namespace Tintora
