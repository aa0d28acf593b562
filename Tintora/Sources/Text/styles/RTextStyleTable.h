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
    explicit RTextStyleTable(const MultiStyleStorage& runs);

    const Bytes& GetData() const { return mData; }
    int GetCount() const { return static_cast<int>(mData.size() / kRecordSize); }

    // Nothing when the table is empty, or its runs go backwards or start beyond the text.
    std::optional<MultiStyleStorage> ToStyleRuns(int textLength) const;

private:
    static constexpr std::size_t kRecordSize = 48;

    Bytes mData;
};

}  // namespace Tintora
