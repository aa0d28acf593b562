/*
 * Converts the object list of a picture between its packed big-endian form and a vector of
 * entries, and looks entries up by type and id. Read tells the two layouts apart by what follows
 * the count, and turns each rectangle into canvas coordinates; Write turns them back and uses the
 * newer layout, whichever was read. The order of the vector is the order in the file, so changes
 * are made in place and new entries go to the end.
 */
#include "Tintora/document/files/TinHeader.h"

#include <algorithm>

#include "Tintora/document/objects/PageObjectTypes.h"
#include "Tintora/document/pages/RDocumentTransformer.h"
#include "platform/base/BigEndian.h"

namespace Tintora {
namespace {

constexpr FourCC kEntryTag = "kTin"_cc;
constexpr int kVersionWithoutExtra = 10;
constexpr int kCurrentVersion = 11;
constexpr std::int16_t kCurrentVersionMark = -3;
constexpr std::size_t kCountSize = 2;
constexpr std::size_t kPreambleSize = 8;
// Entries take 22 bytes and are packed; the rest of their room is padding at the end.
constexpr std::size_t kRoomPerEntry = 28;
constexpr Status kDamagedHeader = -1;

bool IsPageBitmap(const TinHeaderEntry& entry) {
    return entry.mType == kBitmapObject && entry.mId == kPageBitmapId;
}
bool LiesOnCanvas(const TinHeaderEntry& entry) {
    return entry.mType != kBitmapObject && entry.mType != kThumbnailResource;
}

// The page bitmap is only scaled, other bitmaps and thumbnails keep their rectangle as stored, and
// the rest is fully converted. StoredRectOf must choose the same case for an entry, or rectangles
// would shift with each save and load.
Rect CanvasRectOf(const TinHeaderEntry& stored, const RDocumentTransformer& transformer) {
    if (IsPageBitmap(stored)) return transformer.ScaleToCanvas(stored.mRect);
    return LiesOnCanvas(stored) ? transformer.ToCanvasRect(stored.mRect) : stored.mRect;
}

Rect StoredRectOf(const TinHeaderEntry& entry, const RDocumentTransformer& transformer) {
    if (IsPageBitmap(entry)) return transformer.ScaleToDocument(entry.mRect);
    return LiesOnCanvas(entry) ? transformer.ToDocumentRect(entry.mRect) : entry.mRect;
}

// Files hold top, left, bottom, right.
Rect Transposed(const Rect& rect) {
    return {rect.top, rect.left, rect.bottom, rect.right};
}

}  // namespace

Status TinHeader::Read(ByteSpan data, const RDocumentTransformer& transformer) {
    Clear();
    platform::BigEndianReader reader(data);
    const int count = reader.U16();
    // In version 10 the first entry's tag follows the count directly. In version 11 the same four
    // bytes hold the mark -3 and half of the zero word, FF FD 00 00, which cannot be mistaken for
    // the tag.
    mVersion = reader.U32() == kEntryTag ? kVersionWithoutExtra : kCurrentVersion;
    reader.Seek(mVersion == kCurrentVersion ? kPreambleSize : kCountSize);

    for (int i = 0; i < count; ++i) {
        if (reader.U32() != kEntryTag) return kDamagedHeader;
        TinHeaderEntry entry;
        entry.mType = reader.U32();
        entry.mId = reader.I16();
        entry.mRect = Transposed(reader.ReadRect());
        if (mVersion == kCurrentVersion) entry.mExtra = reader.U32();
        if (!reader.Ok()) return kDamagedHeader;
        // Needs the type and id read above to choose the conversion, and comes after the check so
        // that a cut-off entry is never added.
        entry.mRect = CanvasRectOf(entry, transformer);
        mEntries.push_back(entry);
    }
    return reader.Ok() ? kNoError : kDamagedHeader;
}

Bytes TinHeader::Write(const RDocumentTransformer& transformer) const {
    // Two entries give 8 + 2 * 28 = 64 bytes, of which 8 + 2 * 22 = 52 are written and the last 12
    // are padding.
    Bytes data(kPreambleSize + kRoomPerEntry * mEntries.size());
    platform::BigEndianWriter writer(MutableByteSpan{data});
    writer.U16(mEntries.size());
    writer.U16(static_cast<std::uint16_t>(kCurrentVersionMark));
    writer.U32(0);
    for (const TinHeaderEntry& entry : mEntries) {
        writer.U32(kEntryTag);
        writer.U32(entry.mType);
        writer.U16(static_cast<std::uint16_t>(entry.mId));
        writer.WriteRect(Transposed(StoredRectOf(entry, transformer)));
        writer.U32(entry.mExtra);
    }
    return data;
}

bool TinHeader::NextEntry(RIterator& cursor, TinHeaderEntry& entry) const {
    if (cursor.position < 0 || static_cast<std::size_t>(cursor.position) >= mEntries.size()) return false;
    entry = mEntries[static_cast<std::size_t>(cursor.position++)];
    return true;
}

const TinHeaderEntry* TinHeader::FindEntry(int id, FourCC type) const {
    const auto found = std::ranges::find_if(mEntries, [&](const TinHeaderEntry& entry) {
        return entry.mType == type && (id == kAnyObjectId || entry.mId == id);
    });
    // Points into the vector, so it is good only until entries are added, removed or read anew.
    return found == mEntries.end() ? nullptr : &*found;
}

void TinHeader::AddOrUpdateEntry(const TinHeaderEntry& entry, bool keepExisting) {
    // An entry is known by type and id together, so objects of different types may share an id.
    // Replacing one in place keeps its position in the drawing order.
    if (Locate(entry.mId, entry.mType) == mEntries.end())
        mEntries.push_back(entry);
    else if (!keepExisting)
        UpdateEntry(entry);
}

bool TinHeader::UpdateEntry(const TinHeaderEntry& entry) {
    const auto found = Locate(entry.mId, entry.mType);
    if (found == mEntries.end()) return false;
    *found = entry;
    return true;
}

bool TinHeader::RemoveEntry(int id, FourCC type) {
    const auto found = Locate(id, type);
    if (found == mEntries.end()) return false;
    mEntries.erase(found);
    return true;
}

// Unlike FindEntry, this compares the id literally: kAnyObjectId is no wildcard here, so an update
// or removal cannot hit an arbitrary entry of the type.
std::vector<TinHeaderEntry>::iterator TinHeader::Locate(int id, FourCC type) {
    return std::ranges::find_if(mEntries,
                                [&](const TinHeaderEntry& entry) { return entry.mType == type && entry.mId == id; });
}

}  // namespace Tintora
