#pragma once

#include <vector>

#include "Gravix/BasicTypes.h"
#include "Tintora/Sources/Utility/RIterator.h"

namespace Tintora {

// The list of a library's items. Stored, it is the item type, the count and a reserved word of 32 bits each, and then
// the three ids of each entry in 16 bits each.
class RLibHeader {
public:
    static constexpr FourCC kResourceType = "rLHR"_cc;
    static constexpr int kResourceId = 1;

    struct Entry {
        int itemId = 0;
        int thumbnailId = 0;  // 0: none.
        int textId = 0;       // 0: none.

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    explicit RLibHeader(FourCC itemType = 0) : mItemType(itemType) {}

    // A failure leaves the header empty.
    [[nodiscard]] bool Read(ByteSpan data);
    Bytes Write() const;
    void Clear() { *this = RLibHeader(); }

    FourCC GetItemType() const { return mItemType; }
    // In the order in which they were added; null after the last.
    const Entry* NextItem(RIterator& iterator) const;
    const Entry* FindItem(int id) const;

    // False when the item is listed already.
    bool AddItem(const Entry& entry);
    // These two answer false when it is not listed. An id of 0 leaves its field alone.
    bool SetItemInfo(int id, int thumbnailId, int textId);
    bool RemoveItem(int id);

    // Makes here the changes that turned `before` into `after`.
    void ApplyChanges(const RLibHeader& before, const RLibHeader& after);

    friend bool operator==(const RLibHeader&, const RLibHeader&) = default;

private:
    FourCC mItemType = 0;
    std::uint32_t mReserved = 0;
    std::vector<Entry> mEntries;
};

}  // namespace Tintora
