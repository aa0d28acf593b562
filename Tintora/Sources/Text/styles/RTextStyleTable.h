#pragma once

#include <optional>

#include "Tintora/Sources/Text/styles/MultiStyleStorage.h"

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

    int GetStart(int index) const;
    EditorTextStyle GetStyle(int index) const;
    void SetRecord(int index, int start, const EditorTextStyle& style);

private:
    static constexpr std::size_t kRecordSize = 48;

    RTextStyleTable() = default;
    static std::size_t RecordOffset(int index) { return 2 + index * kRecordSize; }

    Bytes mData;
};

}  // namespace Tintora
