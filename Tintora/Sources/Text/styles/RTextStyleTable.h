#pragma once

#include <optional>

#include "Tintora/Sources/Text/styles/MultiStyleStorage.h"
#include "platform/base/BigEndian.h"

namespace Tintora {

// The stored form of style runs, a text object's 'tSTL' resource: a 16-bit count, then for each run 48 bytes with its
// start, font name, face, size and colour.
class RTextStyleTable {
public:
    static constexpr std::size_t SizeForCount(std::size_t count) { return count == 0 ? 0 : count * kRecordSize + 2; }

    // Data whose size does not match its count gives an empty table.
    explicit RTextStyleTable(ByteSpan data);
    // With `count` records, each to be set.
    static RTextStyleTable Create(int count);

    const Bytes& GetData() const { return mData; }
    int GetCount() const { return static_cast<int>(mData.size() / kRecordSize); }

    // The record that the accessors below read and write. Past the end throws std::out_of_range.
    void SetPosition(int index);
    // Stays on the last record; answers the current index.
    int Next();

    std::uint32_t GetRunStart() const;
    void SetRunStart(std::uint32_t start);
    std::string GetFontName() const;
    // A name longer than kLongestName is ignored, and the record keeps its old one.
    void SetFontName(std::string_view name);
    int GetFace() const;
    void SetFace(int face);
    int GetSize() const;
    void SetSize(int size);
    // Stored with 16-bit channels.
    dcColor GetColor() const;
    void SetColor(const dcColor& color);

    static constexpr std::size_t kLongestName = 30;

private:
    static constexpr std::size_t kRecordSize = 48;

    RTextStyleTable() = default;
    platform::BigEndianReader ReadAt(std::size_t field) const;
    platform::BigEndianWriter WriteAt(std::size_t field);

    Bytes mData;
    int mCurrent = 0;
};

}  // namespace Tintora
