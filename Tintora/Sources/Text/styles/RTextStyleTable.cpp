/*
 * Reads and writes style runs in a block of big-endian records behind a 16-bit count. A current
 * index selects the record, and the accessors turn it and a field's offset into a byte position.
 * The block itself is the only storage, so a setter's change shows in GetData at once.
 */
#include "Tintora/Sources/Text/styles/RTextStyleTable.h"

#include <stdexcept>

namespace Tintora {
namespace {

// Where each field of a record lies.
constexpr std::size_t kStartField = 2;
constexpr std::size_t kNameField = 6;
constexpr std::size_t kFaceField = 38;
constexpr std::size_t kSizeField = 40;
constexpr std::size_t kColorField = 42;

constexpr std::size_t kNameFieldSize = 32;
// Repeats the byte in both halves: 128 becomes 32896, 255 becomes 65535, and a shift right by 8
// restores either.
constexpr int kEightToSixteenBits = 257;

}  // namespace

RTextStyleTable::RTextStyleTable(ByteSpan data) {
    if (SizeForCount(platform::BigEndianReader(data).U16()) == data.size()) mData.assign(data.begin(), data.end());
}

// A count of 3 gives 146 bytes, which GetCount divides by 48 to get 3 again.
RTextStyleTable RTextStyleTable::Create(int count) {
    RTextStyleTable table;
    table.mData.resize(SizeForCount(count));
    if (count > 0) platform::BigEndianWriter(MutableByteSpan(table.mData)).U16(count);
    return table;
}

void RTextStyleTable::SetPosition(int index) {
    if (index < 0 || index >= GetCount()) throw std::out_of_range("inscorrect new position");
    mCurrent = index;
}

// Staying put at the end means that a loop must stop by GetCount, not by waiting for the index to
// pass it.
int RTextStyleTable::Next() {
    if (mCurrent + 1 < GetCount()) ++mCurrent;
    return mCurrent;
}

// The name in record 1 lies at 2 + 48 + 6 = 56.
platform::BigEndianReader RTextStyleTable::ReadAt(std::size_t field) const {
    return platform::BigEndianReader(mData, 2 + mCurrent * kRecordSize + field);
}

platform::BigEndianWriter RTextStyleTable::WriteAt(std::size_t field) {
    return platform::BigEndianWriter(MutableByteSpan(mData), 2 + mCurrent * kRecordSize + field);
}

std::uint32_t RTextStyleTable::GetRunStart() const {
    return ReadAt(kStartField).U32();
}

void RTextStyleTable::SetRunStart(std::uint32_t start) {
    WriteAt(kStartField).U32(start);
}

std::string RTextStyleTable::GetFontName() const {
    return std::string(ReadAt(kNameField).FixedText(kNameFieldSize));
}

void RTextStyleTable::SetFontName(std::string_view name) {
    if (name.size() <= kLongestName) WriteAt(kNameField).FixedText(name, kNameFieldSize);
}

int RTextStyleTable::GetFace() const {
    return ReadAt(kFaceField).U8();
}

void RTextStyleTable::SetFace(int face) {
    WriteAt(kFaceField).U8(face);
}

int RTextStyleTable::GetSize() const {
    return ReadAt(kSizeField).I16();
}

void RTextStyleTable::SetSize(int size) {
    WriteAt(kSizeField).U16(static_cast<std::uint16_t>(size));
}

dcColor RTextStyleTable::GetColor() const {
    platform::BigEndianReader reader = ReadAt(kColorField);
    // Braces evaluate from left to right, which keeps the reads in the order red, green, blue.
    return dcColor{reader.U16() >> 8, reader.U16() >> 8, reader.U16() >> 8};
}

void RTextStyleTable::SetColor(const dcColor& color) {
    platform::BigEndianWriter writer = WriteAt(kColorField);
    for (const int channel : {color.red, color.green, color.blue}) writer.U16(channel * kEightToSixteenBits);
}

}  // namespace Tintora
