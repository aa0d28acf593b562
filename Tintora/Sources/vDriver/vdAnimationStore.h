// The loaded animations: slots of cels, and ranges of frame records that belong to them. Both lists stay compact, so
// unloading changes the indexes of what follows. The store keeps its own copies of the resources; an archive need stay
// open only for records that were left to be read when first played.
#pragma once

#include <optional>
#include <vector>

#include "Tintora/Sources/vDriver/vdAnimationFormat.h"

namespace Tintora {

class RSmartLayout;

class vdAnimationStore {
public:
    struct Location {
        int slot = -1;
        int record = -1;
    };

    explicit vdAnimationStore(RSmartLayout& layout) : mLayout(layout) {}

    // The slot that holds the animation, loading it when none does; -1 on failure.
    int loadSlot(int animationId, bool withRegistration);
    int findSlot(int animationId) const;
    // A negative count takes every record up to the first missing id.
    void loadRange(int slot, int firstId, int count, int preloadCount);
    void unloadSlot(int slot);
    void clear();

    // Where something that lies elsewhere than in `slot` will be once that slot is unloaded.
    Location afterUnloading(int slot, Location location) const;

    std::optional<Location> locate(int sequenceId) const;
    // Reads the record if it was not preloaded.
    std::optional<vdFrameRecord> record(int index);
    std::vector<vdFrameRecord> loadedRecords(int animationId);

    int celCount(int slot) const;
    MutableByteSpan celBitmap(int slot, int cel);
    bool hasRegistration(int slot) const;
    Point registration(int slot, int cel) const;

private:
    struct Slot {
        int animationId = 0;
        // The frame set: its header, then the cels.
        Bytes sequenceTable;
        Bytes regsX;
        Bytes regsY;
    };
    // Its records follow those of the ranges before it; one that is left to be read when first played is empty.
    struct Range {
        int rangeSlot = 0;
        int rangeFirstId = 0;
        std::vector<Bytes> recordData;
    };

    const Slot* slotAt(int slot) const;
    Bytes readRecord(int id) const;

    RSmartLayout& mLayout;
    std::vector<Slot> mSlots;
    std::vector<Range> mRanges;
};

}  // namespace Tintora
