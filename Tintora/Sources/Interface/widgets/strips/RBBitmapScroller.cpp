/*
 * Keeps a list of borrowed entries in step with the strip that displays them. Whatever changes the
 * list ends in EntriesChanged, which passes on the new count and finds the selected entry again by
 * its pointer. Removing and sorting note that entry beforehand, because its index may belong to
 * another one afterwards.
 */
#include "Tintora/Sources/Interface/widgets/strips/RBBitmapScroller.h"

#include <algorithm>

#include "Tintora/Sources/Interface/widgets/KeyTemplate.h"
#include "Tintora/document/projects/PortfolioEntry.h"

namespace Tintora {

void RBBitmapScroller::AddEntry(PortfolioEntry* entry) {
    mEntries.push_back(entry);
    EntriesChanged(GetEntryAt(GetSelectedIndex()));
}

PortfolioEntry* RBBitmapScroller::RemoveEntry(const PortfolioEntry& entry) {
    const int index = FindEntry(entry);
    if (index == kNoItem) return nullptr;
    const PortfolioEntry* selected = GetEntryAt(GetSelectedIndex());
    mEntries.erase(mEntries.begin() + index);
    EntriesChanged(selected);
    // After the erase the same index holds the follower. Removing the last of three gives min(2,
    // 1) = 1, the one before; an empty tray gives -1 and so null. The entry returned is not
    // selected here.
    return GetEntryAt(std::min(index, GetItemCount() - 1));
}

void RBBitmapScroller::RemoveAllEntries() {
    mEntries.clear();
    EntriesChanged(nullptr);
}

void RBBitmapScroller::SortEntries() {
    // Without an order the entries stay as they were added.
    if (!mOrder) return;
    const PortfolioEntry* selected = GetEntryAt(GetSelectedIndex());
    // Entries that the order ranks equal keep their places.
    std::ranges::stable_sort(mEntries,
                             [&](const PortfolioEntry* a, const PortfolioEntry* b) { return mOrder(*a, *b); });
    EntriesChanged(selected);
}

void RBBitmapScroller::EntriesChanged(const PortfolioEntry* selected) {
    // The count goes first, so that the index is selected within the new range.
    SetItemCount(static_cast<int>(mEntries.size()));
    // Past the end, where an entry that has gone is found, means no selection.
    SelectItem(static_cast<int>(std::ranges::find(mEntries, selected) - mEntries.begin()), false);
}

int RBBitmapScroller::FindEntry(const PortfolioEntry& entry) const {
    // Compares by value, unlike EntriesChanged, so a caller may pass a copy; the first equal entry
    // wins.
    const auto found = std::ranges::find_if(mEntries, [&](const PortfolioEntry* own) { return *own == entry; });
    return found == mEntries.end() ? kNoItem : static_cast<int>(found - mEntries.begin());
}

PortfolioEntry* RBBitmapScroller::GetEntryAt(int index) const {
    return index >= 0 && index < std::ssize(mEntries) ? mEntries[index] : nullptr;
}

void RBBitmapScroller::SelectEntry(const PortfolioEntry& entry) {
    const int index = FindEntry(entry);
    SelectItem(index, false);
    // Scrolls only when the strip gives the key no rectangle, so that a key already on show stays
    // put.
    if (index != kNoItem && GetItemRect(index).IsEmpty()) ScrollTo(index);
}

void RBBitmapScroller::DrawItem(int index, const Rect& face) {
    constexpr int kNameHeight = 22;
    const Rect inside = face.Inset(4, 3);
    const int split = inside.bottom - kNameHeight;
    DrawBitmapPicture(mPicture, {inside.left, inside.top, inside.right, split});
    DrawCaption(tString(mEntries[index]->GetName()).utf16(), {inside.left, split, inside.right, inside.bottom}, 14);
}

void RBBitmapScroller::ItemClicked(int index, Point) {
    // Selected before sending, so a listener that asks for the selection finds the clicked entry.
    SelectItem(index, false);
    SendToWithData(GetListener(), DragStripMessage::kEntryChosen, {}, index, mEntries[index]);
}

void RBBitmapScroller::ItemDropped(int index, Point, bool onTrash) {
    // A drop anywhere else changes nothing. On the trash this only asks for the removal; the entry
    // stays in the tray until RemoveEntry is called.
    if (!onTrash) return;
    SendDrop({.operation = StripDrop::Operation::kRemove,
              .source = StripDrop::Source::kProjectTray,
              .entry = mEntries[index]});
}

}  // namespace Tintora
