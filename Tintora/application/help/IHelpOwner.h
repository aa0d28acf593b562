#pragma once

#include <algorithm>
#include <vector>

#include "Gravix/BasicTypes.h"
#include "Tintora/application/RInputObject.h"

namespace Tintora {

// What every kind of help watches: any of these means the child is busy again.
inline constexpr unsigned kHelpWatchedEvents = RInputObject::kMouseButtonEvents | RInputObject::kMouseMovedEvents |
                                               RInputObject::kKeyEvents | RInputObject::kActivationEvents |
                                               RInputObject::kWheelEvents;

// The items of one kind of help, and the one whose help is showing. `CanStart`, `Start` and `Stop` are the item's
// operations for that kind. Items register themselves when they are made and leave when they go.
template <typename Item, bool (Item::*CanStart)(Point) const, bool (Item::*Start)(), void (Item::*Stop)()>
class IHelpOwner {
public:
    void AddItem(Item* item) { mItems.push_back(item); }

    // The current item's help is left on the screen; the item stops it itself.
    void RemoveItem(Item* item) {
        if (const auto found = std::ranges::find(mItems, item); found != mItems.end()) mItems.erase(found);
        if (mCurrentItem == item) mCurrentItem = nullptr;
    }

    // The last registered of those with the highest help state wins, since the list is sorted by state.
    Item* FindItemAtPoint(Point point) const {
        for (auto item = mItems.rbegin(); item != mItems.rend(); ++item)
            if (*item && ((*item)->*CanStart)(point)) return *item;
        return nullptr;
    }

    bool StartHelpAtPoint(Point point) {
        Item* const item = FindItemAtPoint(point);
        if (!item) return false;
        mCurrentItem = item;
        (item->*Start)();
        return true;
    }

    void StopHelp() {
        if (Item* const item = std::exchange(mCurrentItem, nullptr)) (item->*Stop)();
    }

    void SortItems() {
        std::ranges::stable_sort(mItems, [](const Item* a, const Item* b) {
            if (!a || !b) return !a && b;
            return a->GetHelpState() < b->GetHelpState();
        });
    }

    Item* GetCurrentItem() const { return mCurrentItem; }
    const std::vector<Item*>& GetItems() const { return mItems; }

private:
    std::vector<Item*> mItems;
    Item* mCurrentItem = nullptr;
};

}  // namespace Tintora
