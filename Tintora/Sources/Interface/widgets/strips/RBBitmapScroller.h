#pragma once

#include <functional>

#include "Tintora/Sources/Interface/widgets/strips/RDragScroller.h"

namespace Tintora {

// The tray of a user's slide shows: a key with a picture and a name for each entry. The portfolio owns the entries,
// and each must leave the tray before it goes. A click sends kEntryChosen; a drag to the trash, kDropped.
class RBBitmapScroller : public RDragScroller {
public:
    using Order = std::function<bool(const PortfolioEntry&, const PortfolioEntry&)>;

    using RDragScroller::RDragScroller;

    // The engine bitmap that every key shows.
    void SetItemPicture(Bytes picture) { mPicture = std::move(picture); }
    void SetOrder(Order comesBefore) { mOrder = std::move(comesBefore); }

    void AddEntry(PortfolioEntry* entry);
    // Answers the entry that followed it, or else the one before it, or null.
    PortfolioEntry* RemoveEntry(const PortfolioEntry& entry);
    void RemoveAllEntries();
    // The selection stays with its entry.
    void SortEntries();

    // The index of an equal entry, or kNoItem.
    int FindEntry(const PortfolioEntry& entry) const;
    PortfolioEntry* GetEntryAt(int index) const;
    // Marks it and scrolls to it. An entry that is not there leaves nothing marked.
    void SelectEntry(const PortfolioEntry& entry);
    void DeselectItem() { SelectItem(kNoItem, false); }

protected:
    void DrawItem(int index, const Rect& face) override;
    void ItemClicked(int index, Point where) override;
    void ItemDropped(int index, Point where, bool onTrash) override;

private:
    void EntriesChanged(const PortfolioEntry* selected);

    std::vector<PortfolioEntry*> mEntries;
    Bytes mPicture;
    Order mOrder;
};

}  // namespace Tintora
