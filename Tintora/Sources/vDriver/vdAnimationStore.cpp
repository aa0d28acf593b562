/*
 * Keeps loaded animations: slots hold frame sets with their registration offsets, and ranges hold
 * the frame records that belong to a slot. Both are addressed by index, and a record index counts
 * through the ranges in order, so unloading a slot renumbers what follows it. locate turns a
 * sequence id into such indexes, and record and celBitmap turn them into data. loadRange may leave
 * records blank, to be read by record on first use.
 */
#include "Tintora/Sources/vDriver/vdAnimationStore.h"

#include <algorithm>

#include "Gravix/graphics/bitmaps/dcBitmap.h"
#include "Tintora/Sources/Utility/ResourceLoading.h"
#include "Tintora/Sources/vDriver/images/BitmapDecoder.h"
#include "Tintora/application/layout/RSmartLayout.h"
#include "platform/base/BigEndian.h"

namespace Tintora {

using platform::BigEndianReader;

namespace {

constexpr std::size_t kFormatOffset = 6;
constexpr unsigned kCompressedBody = 0x400;
constexpr std::uint32_t kCodingBits = 0xC0000000;
constexpr std::uint32_t kTableCodingBit = 0x40000000;
constexpr std::size_t kLargestFrameSet = 256 << 20;

Bytes Decompressed(ByteSpan stored, unsigned format) {
    BigEndianReader in(stored, kFrameSetHeaderSize);
    const std::uint32_t control = in.U32();
    const std::size_t storedSize = in.U32();
    const std::size_t decodedSize = in.U32();
    const ByteSpan stream = in.Take(storedSize);
    // Checked before the result is allocated, as decodedSize comes straight from the resource: at
    // least one coding bit must be set, and the size may not pass 256 MB.
    if (!in.Ok() || !(control & kCodingBits) || decodedSize > kLargestFrameSet) return {};

    // The first six header bytes are kept and the format word is written anew without
    // kCompressedBody, so the result reads like a frame set stored uncompressed.
    Bytes frameSet(stored.begin(), stored.begin() + kFormatOffset);
    platform::BigEndianWriter(frameSet).U16(format & ~kCompressedBody);
    frameSet.resize(kFrameSetHeaderSize + decodedSize);
    const BitmapCoding coding = control & kTableCodingBit ? BitmapCoding::kTable : BitmapCoding::kDifferences;
    if (!DecodeBitmapData(stream, MutableByteSpan(frameSet).subspan(kFrameSetHeaderSize), coding)) return {};
    return frameSet;
}

Bytes ReadFrameSet(int animationId) {
    Bytes frameSet = LoadResourceHandle(kFrameSetType, animationId);
    if (frameSet.size() < kFrameSetHeaderSize) return {};
    const unsigned format = BigEndianReader(frameSet, kFormatOffset).U16();
    if (format & kCompressedBody) return Decompressed(frameSet, format);
    // The header is laid out like a bitmap's, and the body can be packed like one.
    if (format & dcFormat::kPackingMask && dcUnpackBitmap(frameSet) != kNoError) return {};
    return frameSet;
}

}  // namespace

int vdAnimationStore::loadSlot(int animationId, bool withRegistration) {
    // An animation already loaded keeps its slot as it is; asking with registration now adds no
    // offsets to it.
    if (const int loaded = findSlot(animationId); loaded >= 0) return loaded;
    if (std::ssize(mSlots) == kMaxAnimationSlots) return -1;

    Slot slot{animationId, ReadFrameSet(animationId)};
    if (slot.sequenceTable.empty()) return -1;
    if (withRegistration) {
        slot.regsX = LoadResourceHandle(kRegistrationType, animationId);
        slot.regsY = LoadResourceHandle(kRegistrationType, animationId + 1);
    }
    mSlots.push_back(std::move(slot));
    return static_cast<int>(mSlots.size()) - 1;
}

int vdAnimationStore::findSlot(int animationId) const {
    const auto found = std::ranges::find(mSlots, animationId, &Slot::animationId);
    return animationId == 0 || found == mSlots.end() ? -1 : static_cast<int>(found - mSlots.begin());
}

void vdAnimationStore::loadRange(int slot, int firstId, int count, int preloadCount) {
    if (std::ssize(mRanges) == kMaxFrameRanges) return;
    int room = kMaxFrameRecords;
    for (const Range& range : mRanges) room -= static_cast<int>(range.recordData.size());

    Range range{slot, firstId};
    // A negative count reads on until the first missing record. Otherwise the range gets `count`
    // entries, within the room left, and those past preloadCount stay empty: count 5 and
    // preloadCount 2 read two records and leave three for later. A preloadCount below 1 reads all.
    for (int i = 0; i < room && i != count; ++i) {
        const bool wanted = count < 0 || preloadCount < 1 || i < preloadCount;
        Bytes record = wanted ? readRecord(firstId + i) : Bytes();
        if (count < 0 && record.empty()) break;
        range.recordData.push_back(std::move(record));
    }
    mRanges.push_back(std::move(range));
}

void vdAnimationStore::unloadSlot(int slot) {
    // The slot must exist. Those above it move down by one and the ranges' slot numbers follow; a
    // location held elsewhere is adjusted with afterUnloading.
    mSlots.erase(mSlots.begin() + slot);
    std::erase_if(mRanges, [slot](const Range& range) { return range.rangeSlot == slot; });
    for (Range& range : mRanges) {
        if (range.rangeSlot > slot) --range.rangeSlot;
    }
}

void vdAnimationStore::clear() {
    mSlots.clear();
    mRanges.clear();
}

// Must run before unloadSlot, while the slot's ranges can still be counted. With 10 records in
// slot 0 and 5 in slot 1, location {1, 12} becomes {0, 2} when slot 0 goes.
vdAnimationStore::Location vdAnimationStore::afterUnloading(int slot, Location location) const {
    Location moved{location.slot > slot ? location.slot - 1 : location.slot, location.record};
    int end = 0;
    for (const Range& range : mRanges) {
        const auto count = static_cast<int>(range.recordData.size());
        end += count;
        // `end` counts in the old numbering, so the test takes location.record, not the value
        // being lowered.
        if (range.rangeSlot == slot && location.record >= end) moved.record -= count;
    }
    return moved;
}

std::optional<vdAnimationStore::Location> vdAnimationStore::locate(int sequenceId) const {
    int first = 0;
    for (const Range& range : mRanges) {
        const int index = sequenceId - range.rangeFirstId;
        // Ranges of 10 records from id 100 and 5 from id 200 put id 202 at record 10 + 2 = 12. The
        // first range that holds the id wins.
        if (index >= 0 && index < std::ssize(range.recordData)) return Location{range.rangeSlot, first + index};
        first += static_cast<int>(range.recordData.size());
    }
    return std::nullopt;
}

std::optional<vdFrameRecord> vdAnimationStore::record(int index) {
    for (Range& range : mRanges) {
        if (index >= 0 && index < std::ssize(range.recordData)) {
            Bytes& data = range.recordData[index];
            if (data.empty()) data = readRecord(range.rangeFirstId + index);
            return data.empty() ? std::nullopt : std::optional(vdFrameRecord(data));
        }
        index -= static_cast<int>(range.recordData.size());
    }
    return std::nullopt;
}

std::vector<vdFrameRecord> vdAnimationStore::loadedRecords(int animationId) {
    std::vector<vdFrameRecord> records;
    for (Range& range : mRanges) {
        for (Bytes& data : range.recordData) {
            if (!data.empty() && vdFrameRecord(data).animationId() == animationId) records.emplace_back(data);
        }
    }
    return records;
}

int vdAnimationStore::celCount(int slot) const {
    return slotAt(slot) ? BigEndianReader(mSlots[slot].sequenceTable).I16() : 0;
}

MutableByteSpan vdAnimationStore::celBitmap(int slot, int cel) {
    if (cel < 1 || cel > celCount(slot)) return {};
    Bytes& frameSet = mSlots[slot].sequenceTable;
    BigEndianReader table(frameSet, kFrameSetHeaderSize + (cel - 1) * sizeof(std::uint32_t));
    const std::size_t start = table.U32();
    if (!table.Ok() || start >= frameSet.size()) return {};
    // A cel ends where the next begins. The last cel, or one whose following offset does not lie
    // beyond its start, runs to the end of the frame set.
    const std::size_t following = cel < celCount(slot) ? table.U32() : 0;
    const std::size_t end = following > start ? std::min(following, frameSet.size()) : frameSet.size();
    return MutableByteSpan(frameSet).subspan(start, end - start);
}

bool vdAnimationStore::hasRegistration(int slot) const {
    return slotAt(slot) && !mSlots[slot].regsX.empty();
}

Point vdAnimationStore::registration(int slot, int cel) const {
    if (cel < 1 || cel > celCount(slot)) return {};
    // Cels count from 1, yet the tables have an entry for 0 as well: cel 3 is at byte 6.
    const std::size_t offset = cel * sizeof(std::int16_t);
    return {BigEndianReader(mSlots[slot].regsX, offset).I16(), BigEndianReader(mSlots[slot].regsY, offset).I16()};
}

const vdAnimationStore::Slot* vdAnimationStore::slotAt(int slot) const {
    return slot >= 0 && slot < std::ssize(mSlots) ? &mSlots[slot] : nullptr;
}

Bytes vdAnimationStore::readRecord(int id) const {
    Bytes data = LoadResourceHandle(vdFrameRecord::kResourceType, id);
    if (data.size() < vdFrameRecord::kScriptOffset) return {};
    const vdFrameRecord record(data);
    // The rectangle is mapped once, as the record is read, so users of the kept bytes find it
    // already mapped.
    record.setRect(mLayout.GetZoneList().MapRect(record.rect()));
    return data;
}

}  // namespace Tintora
