/*
 * Reads, writes and edits the list of a library's items, in which an item is known by its id
 * alone. Edits touch only the list in memory, and Write turns it into bytes for the caller to
 * store. ApplyChanges carries one copy's edits over to another through the same add, set and
 * remove methods.
 */
#include "Tintora/document/libraries/RLibHeader.h"

#include <algorithm>

#include "platform/base/BigEndian.h"

namespace Tintora {

bool RLibHeader::Read(ByteSpan data) {
    constexpr std::size_t kEntrySize = 6;
    Clear();
    platform::BigEndianReader in(data);
    const FourCC itemType = in.U32();
    const std::uint32_t count = in.U32();
    const std::uint32_t reserved = in.U32();
    // Checked before the resize, so a false count cannot claim a huge amount of memory. With 18
    // bytes left, 18 / 6 = 3 entries pass and 4 fail. Dividing also avoids the overflow that
    // multiplying the count could bring.
    if (!in.Ok() || count > in.Remaining() / kEntrySize) return false;

    mItemType = itemType;
    mReserved = reserved;
    mEntries.resize(count);
    // Braces guarantee that the three reads run from left to right, as the stored order needs.
    for (Entry& entry : mEntries) entry = {in.U16(), in.U16(), in.U16()};
    return true;
}

Bytes RLibHeader::Write() const {
    Bytes data;
    platform::BigEndianWriter out(data);
    out.U32(mItemType);
    out.U32(mEntries.size());
    out.U32(mReserved);
    for (const Entry& entry : mEntries)
        for (const int id : {entry.itemId, entry.thumbnailId, entry.textId}) out.U16(id);
    return data;
}

const RLibHeader::Entry* RLibHeader::NextItem(RIterator& iterator) const {
    if (iterator.position < 0 || iterator.position >= std::ssize(mEntries)) return nullptr;
    return &mEntries[iterator.position++];
}

const RLibHeader::Entry* RLibHeader::FindItem(int id) const {
    const auto found = std::ranges::find(mEntries, id, &Entry::itemId);
    return found != mEntries.end() ? &*found : nullptr;
}

bool RLibHeader::AddItem(const Entry& entry) {
    if (FindItem(entry.itemId)) return false;
    mEntries.push_back(entry);
    return true;
}

bool RLibHeader::SetItemInfo(int id, int thumbnailId, int textId) {
    const auto found = std::ranges::find(mEntries, id, &Entry::itemId);
    if (found == mEntries.end()) return false;
    if (thumbnailId != 0) found->thumbnailId = thumbnailId;
    if (textId != 0) found->textId = textId;
    return true;
}

bool RLibHeader::RemoveItem(int id) {
    return std::erase_if(mEntries, [id](const Entry& entry) { return entry.itemId == id; }) != 0;
}

// This list may hold changes of its own, which stay: with `before` 1, 2 and `after` 2, 3, a list
// of 1, 2, 9 becomes 2, 9, 3.
void RLibHeader::ApplyChanges(const RLibHeader& before, const RLibHeader& after) {
    for (const Entry& entry : before.mEntries)
        if (!after.FindItem(entry.itemId)) RemoveItem(entry.itemId);
    for (const Entry& entry : after.mEntries) {
        const Entry* old = before.FindItem(entry.itemId);
        if (!old) AddItem(entry);
        // Also runs for a new item, because AddItem does nothing when this list already has that
        // id.
        if (!old || *old != entry) SetItemInfo(entry.itemId, entry.thumbnailId, entry.textId);
    }
}

}  // namespace Tintora
