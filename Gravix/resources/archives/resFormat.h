#pragma once

// The fixed parts of a GVX archive. The file is the header, the resources' data and, wherever the header says, the
// directory: the type-table block (resDirectory.h) followed by the file table. All fields are big-endian.

#include <optional>
#include <vector>

#include "Gravix/BasicTypes.h"

struct resHeader {
    static constexpr std::uint32_t kSize = 28;

    bool fragmented = false;
    std::uint32_t fileLength = 0;
    std::uint32_t directoryOffset = 0;
    std::uint16_t typeTableLength = 0;
    std::uint16_t fileTableLength = 0;

    std::uint32_t directoryLength() const { return typeTableLength + fileTableLength; }

    // Nothing for another kind of file, or when the directory does not lie within the stated length.
    static std::optional<resHeader> parse(ByteSpan bytes);
    Bytes serialize() const;
};

struct resFileEntry {
    static constexpr std::uint32_t kLongestData = 0x7FFFFFF;

    static constexpr std::uint8_t kProtected = 0x08;  // Not written, removed or moved.
    static constexpr std::uint8_t kDeleted = 0x10;
    static constexpr std::uint8_t kPreload = 0x20;
    static constexpr std::uint8_t kFixed = 0x40;  // Nothing about it can be changed.
    static constexpr std::uint8_t kUserFlag = 0x80;

    std::uint32_t offset = 0;
    std::uint32_t length = 0;
    std::uint8_t flags = 0;

    bool has(std::uint8_t flag) const { return (flags & flag) != 0; }
};

struct resFileTable {
    std::uint16_t freeEntry = 0;  // A deleted entry that can be used again, or 0.
    std::vector<resFileEntry> entries;

    // Nothing when the table is cut short, or places live data outside the file, over the header's directory or over
    // other live data: the writer never lets two of them share a byte.
    static std::optional<resFileTable> parse(ByteSpan bytes, const resHeader& header);
    Bytes serialize() const;
};

// The whole file of an archive without resources.
Bytes resEmptyArchive();
