#pragma once

#include <cstdint>
#include <vector>

#include "Gravix/BasicTypes.h"
#include "Tintora/Sources/Utility/RIterator.h"

namespace Tintora {

class RDocumentTransformer;

struct TinHeaderEntry {
    FourCC mType = 0;
    int mId = 0;
    Rect mRect;
    // The packed play settings of an animation or a movie; 0 for everything else.
    std::uint32_t mExtra = 0;

    friend bool operator==(const TinHeaderEntry&, const TinHeaderEntry&) = default;
};

// The table of contents of a picture document: its objects in drawing order. Rectangles are in canvas coordinates
// here and in reference coordinates in the file. Versions 10 and 11 are read; 11 is written.
class TinHeader {
public:
    static constexpr FourCC kResourceType = "tTin"_cc;
    static constexpr int kResourceId = 1;

    // Stops with -1 at a damaged or missing entry, keeping the entries before it.
    [[nodiscard]] Status Read(ByteSpan data, const RDocumentTransformer& transformer);
    Bytes Write(const RDocumentTransformer& transformer) const;
    void Clear() { mEntries.clear(); }

    int GetVersion() const { return mVersion; }
    const std::vector<TinHeaderEntry>& GetEntries() const { return mEntries; }
    // An id of -1 finds the first entry of the type.
    const TinHeaderEntry* FindEntry(int id, FourCC type) const;
    // Hands out the entries in order, one for each call, and answers false at the end.
    bool NextEntry(RIterator& cursor, TinHeaderEntry& entry) const;

    void AddOrUpdateEntry(const TinHeaderEntry& entry, bool keepExisting);
    // Both answer whether there was such an entry.
    bool UpdateEntry(const TinHeaderEntry& entry);
    bool RemoveEntry(int id, FourCC type);

private:
    std::vector<TinHeaderEntry>::iterator Locate(int id, FourCC type);

    int mVersion = 0;
    std::vector<TinHeaderEntry> mEntries;
};

}  // namespace Tintora
