#pragma once

#include "Tintora/document/files/RGVXFile.h"
#include "Tintora/document/files/TinHeader.h"

namespace Tintora {

// A picture document or template: an archive with a header that lists its objects. The header in memory follows every
// write and removal, and reaches the file with WriteHeader.
class RTinFile : public RGVXFile {
public:
    using RGVXFile::RGVXFile;

    // Reads the header anew each time. Entries behind a damaged one are lost, but the file opens.
    [[nodiscard]] Status Open() override;
    // False when the last Open() met a damaged entry.
    bool IsHeaderWhole() const { return mHeaderWhole; }
    [[nodiscard]] Status Create() override;
    [[nodiscard]] Status RemoveResource(int id, FourCC type) override;

    const TinHeader& GetHeader() const { return mHeader; }
    bool IsHeaderLoaded() const { return mHeaderLoaded; }
    [[nodiscard]] Status WriteHeader();

    // With `keepExisting`, an entry that is there already keeps its rectangle and extra word.
    [[nodiscard]] Status WriteObject(const TinHeaderEntry& entry, ByteSpan data, bool keepExisting = false);
    // For an object whose resource is written by other means.
    void WriteEntry(const TinHeaderEntry& entry) { mHeader.AddOrUpdateEntry(entry, false); }
    // kMissingResource when the header does not list it.
    [[nodiscard]] Status ReadObject(int id, FourCC type, OwnedHandle& data, Rect& rect);

private:
    TinHeader mHeader;
    bool mHeaderLoaded = false;
    bool mHeaderWhole = true;
};

}  // namespace Tintora
