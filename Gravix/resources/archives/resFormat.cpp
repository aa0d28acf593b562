/*
 * Reads and writes an archive's header and file table, and builds the bytes of an empty archive.
 * The header is parsed first, since the file table is checked against the directory place and file
 * length that it states. Both parsers return nothing on bad input. They read fields in the order
 * in which the serializers write them, so a change to one side needs the same change on the other.
 */
#include "Gravix/resources/archives/resFormat.h"

#include <algorithm>

#include "Gravix/resources/archives/resDirectory.h"
#include "platform/base/BigEndian.h"

namespace {

constexpr FourCC kSignature = "GRVX"_cc;
constexpr FourCC kFormType = "RSRC"_cc;
constexpr std::uint16_t kVersion = 0x0100;
constexpr std::uint32_t kChunkHeaderSize = 8;
constexpr std::uint32_t kNewChunkLength = 128;
constexpr std::size_t kEntrySize = 10;
// The top three bits of an entry's length share the byte of its flags.
constexpr std::uint8_t kLengthBits = 0x07;

}  // namespace

std::optional<resHeader> resHeader::parse(ByteSpan bytes) {
    platform::BigEndianReader reader(bytes);
    if (reader.U32() != kSignature) return {};
    reader.Skip(sizeof(std::uint32_t));
    if (reader.U32() != kFormType || reader.U16() != kVersion) return {};
    // A braced list is evaluated from left to right, so these reads follow the stored order.
    const resHeader header{reader.U16() != 0, reader.U32(), reader.U32(), reader.U16(), reader.U16()};
    // Added in 64 bits: an offset of 0xFFFFFFF0 and a directory of 32 bytes would wrap to 16 in 32
    // bits and pass the check.
    const std::uint64_t directoryEnd = std::uint64_t{header.directoryOffset} + header.directoryLength();
    if (!reader.Ok() || header.directoryOffset < kSize || directoryEnd > header.fileLength) return {};
    return header;
}

Bytes resHeader::serialize() const {
    Bytes bytes;
    platform::BigEndianWriter writer(bytes);
    writer.U32(kSignature);
    writer.U32(fileLength - kChunkHeaderSize);
    writer.U32(kFormType);
    writer.U16(kVersion);
    writer.U16(fragmented);
    writer.U32(fileLength);
    writer.U32(directoryOffset);
    writer.U16(typeTableLength);
    writer.U16(fileTableLength);
    return bytes;
}

std::optional<resFileTable> resFileTable::parse(ByteSpan bytes, const resHeader& header) {
    platform::BigEndianReader reader(bytes);
    resFileTable table{reader.U16()};
    const std::size_t count = reader.U16();
    if (!reader.Ok() || count * kEntrySize > reader.Remaining() || table.freeEntry > count) return {};
    table.entries.resize(count);
    // Where live data and the directory lie, as (start, end).
    std::vector<std::pair<std::uint64_t, std::uint64_t>> taken{
        {header.directoryOffset, std::uint64_t{header.directoryOffset} + header.directoryLength()}};
    for (resFileEntry& entry : table.entries) {
        // The length has 27 bits in three pieces: 0x5012345 is stored as 0x2345, then 0x01, then 5
        // in the low bits of the flags byte.
        entry.offset = reader.U32();
        entry.length = reader.U16();
        entry.length |= reader.U8() << 16;
        const std::uint8_t flags = reader.U8();
        entry.length |= (flags & kLengthBits) << 24;
        entry.flags = flags & ~kLengthBits;
        reader.Skip(sizeof(std::uint16_t));
        // Deleted and empty entries occupy no bytes, so their offsets are not checked.
        if (entry.has(resFileEntry::kDeleted) || entry.length == 0) continue;
        const std::uint64_t end = std::uint64_t{entry.offset} + entry.length;
        if (entry.offset < resHeader::kSize || end > header.fileLength) return {};
        taken.emplace_back(entry.offset, end);
    }
    // Entries are numbered from 1, which leaves 0 to mean that none is free.
    if (table.freeEntry != 0 && !table.entries[table.freeEntry - 1].has(resFileEntry::kDeleted)) return {};
    // Once sorted by start, comparing neighbours is enough to find an overlap. Ranges may touch:
    // (28, 40) and (40, 50) pass, (28, 41) and (40, 50) do not.
    std::ranges::sort(taken);
    const auto overlap =
        std::ranges::adjacent_find(taken, [](const auto& a, const auto& b) { return b.first < a.second; });
    if (overlap != taken.end()) return {};
    return table;
}

Bytes resFileTable::serialize() const {
    Bytes bytes;
    platform::BigEndianWriter writer(bytes);
    writer.U16(freeEntry);
    writer.U16(entries.size());
    for (const resFileEntry& entry : entries) {
        writer.U32(entry.offset);
        writer.U16(entry.length);
        writer.U8(entry.length >> 16);
        writer.U8(entry.flags | (entry.length >> 24 & kLengthBits));
        writer.U16(0);
    }
    return bytes;
}

Bytes resEmptyArchive() {
    const Bytes types = resDirectory().serialize();
    const Bytes entries = resFileTable().serialize();
    resHeader header{.directoryOffset = resHeader::kSize,
                     .typeTableLength = static_cast<std::uint16_t>(types.size()),
                     .fileTableLength = static_cast<std::uint16_t>(entries.size())};
    header.fileLength = resHeader::kSize + header.directoryLength();

    Bytes file = header.serialize();
    platform::BigEndianWriter writer(file);
    writer.Write(types);
    writer.Write(entries);
    // Replaces the chunk length that `serialize` derived from the file length. `resHeader::parse`
    // skips this field, so the archive still opens.
    writer.Seek(sizeof(kSignature));
    writer.U32(kNewChunkLength);
    return file;
}
