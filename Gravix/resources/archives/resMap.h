#pragma once

#include "Gravix/Sources/OS/files/fileRec.h"
#include "Gravix/resources/archives/resDirectory.h"
#include "Gravix/resources/archives/resFormat.h"

struct resUnmapper {
    std::size_t length = 0;
    void operator()(const std::uint8_t* pages) const { (void)fileUnmapFile(pages, length); }
};

// A file-table entry and what the manager holds of its resource.
struct resMapEntry : resFileEntry {
    OwnedHandle data;
    bool loaded = false;  // `data` holds the current bytes; without this it only waits to be filled again.
    bool changed = false;
    std::uint8_t useCount = 0;
    int lockCount = 0;  // Of ResLock objects.

    std::unique_ptr<const std::uint8_t, resUnmapper> pages;
    ByteSpan view;  // The resource within `pages`.

    std::uint32_t size() const { return loaded ? memGetHandleSize(data.get()) : length; }
    bool dataIsMapped() const { return pages && data && memBytes(data).data() == view.data(); }
    // Why the resource may not be changed, if it may not.
    [[nodiscard]] Status checkChangeable() const;
    // Fails while the handle is locked.
    [[nodiscard]] Status freeData();
    void unmap();
};

// One open archive: its file and its directory in memory. Owned by the resource manager, whose calls check their
// arguments before they come here.
class resMap {
public:
    [[nodiscard]] static Status open(OwnedFile file, bool readOnly, std::unique_ptr<resMap>& map);

    fileRec& file() { return *mFile; }
    bool isReadOnly() const { return mReadOnly; }
    const resDirectory& directory() const { return mDirectory; }
    std::vector<resMapEntry>& entries() { return mEntries; }
    // Null unless the index is that of a live entry.
    resMapEntry* entry(std::uint16_t index);

    [[nodiscard]] Status load(resMapEntry& entry);
    [[nodiscard]] Status map(resMapEntry& entry);

    [[nodiscard]] Status add(FourCC type, std::uint16_t id, std::string_view name, std::uint16_t& index);
    [[nodiscard]] Status remove(std::uint16_t index);
    [[nodiscard]] Status write(resMapEntry& entry, ByteSpan bytes, std::uint64_t offset);
    [[nodiscard]] Status replace(resMapEntry& entry, ByteSpan bytes);
    // Writes changed resources, then the directory.
    [[nodiscard]] Status update();

    // These two are the last things done with an archive, after its last update.
    // Gives up the changes that could not be written, so that the file is a valid archive again.
    void restoreLastDirectory();
    [[nodiscard]] Status compact();

    int openCount = 1;
    bool servesImmediately = false;

private:
    [[nodiscard]] Status readDirectory();
    std::uint32_t directoryEnd() const { return mDirectoryOffset + mDirectorySpace; }
    [[nodiscard]] Status makeRoom(const resMapEntry& entry, std::uint32_t offset, std::uint32_t& position);
    [[nodiscard]] Status resMoveData(std::uint32_t source, std::uint32_t length,
                                     const std::function<Status(ByteSpan)>& write);
    Bytes serializeDirectory(resHeader& header) const;
    [[nodiscard]] Status resWriteMap();
    [[nodiscard]] Status writeLayout(const resHeader& header, ByteSpan directory);
    void dropDeletedEntries();

    OwnedFile mFile;
    bool mReadOnly = false;
    resDirectory mDirectory;
    std::vector<resMapEntry> mEntries;
    std::vector<std::uint16_t> mFreeEntries;  // The last one is used first.

    std::uint32_t mFileEnd = 0;
    std::uint32_t mDirectoryOffset = 0;
    std::uint32_t mDirectorySpace = 0;  // 0 once its place was given to data.
    bool mFragmented = false;
    bool mDirty = false;

    // As last read or successfully written.
    resHeader mLastHeader;
    Bytes mLastDirectory;
};
