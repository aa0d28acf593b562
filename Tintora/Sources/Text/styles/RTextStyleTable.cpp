#include "Tintora/Sources/Text/styles/RTextStyleTable.h"

#include "platform/base/BigEndian.h"
#include "platform/base/TextEncoding.h"

namespace Tintora {
namespace {

constexpr std::size_t kNameFieldSize = 32;
constexpr std::size_t kLongestName = 30;
constexpr int kEightToSixteenBits = 257;

void WriteRecord(platform::BigEndianWriter& writer, int start, const EditorTextStyle& style) {
    writer.U16(0);
    writer.U32(start);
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

RTextStyleTable RTextStyleTable::Create(int count) {
    RTextStyleTable table;
    table.mData.resize(SizeForCount(count));
    if (count > 0) platform::BigEndianWriter(MutableByteSpan(table.mData)).U16(count);
    return table;
}

int RTextStyleTable::GetStart(int index) const {
    platform::BigEndianReader reader(mData, RecordOffset(index));
    reader.Skip(2);
    return reader.I32();
}

EditorTextStyle RTextStyleTable::GetStyle(int index) const {
    platform::BigEndianReader reader(mData, RecordOffset(index) + 6);
    return ReadStyle(reader);
}

void RTextStyleTable::SetRecord(int index, int start, const EditorTextStyle& style) {
    platform::BigEndianWriter writer(MutableByteSpan(mData), RecordOffset(index));
    WriteRecord(writer, start, style);
}

}  // namespace Tintora
