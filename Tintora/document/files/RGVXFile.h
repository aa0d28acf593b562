#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Gravix/resources/archives/resObject.h"
#include "Gravix/resources/memory/memory.h"
#include "Tintora/document/files/RFile.h"

class ResLock;

namespace Tintora {

// A resource archive that opens itself when it is first needed, and commits when it goes. Pictures, templates and
// libraries are all such files. The engine's error codes pass through unchanged.
class RGVXFile : public RFile {
public:
    // Writing to a read-only file, and the other refusals named below.
    static constexpr Status kRefused = 1;
    static constexpr Status kMissingResource = -1;

    explicit RGVXFile(tFilePath path, bool readOnly = false);
    ~RGVXFile() override;

    [[nodiscard]] Status Open() override;
    // Fails when the file exists.
    [[nodiscard]] virtual Status Create();
    // Always closes. kRefused when resources were still locked.
    [[nodiscard]] Status Close(bool commit = true);
    // Writes the changes so far to the disk.
    [[nodiscard]] Status Commit();
    // Picks up what another writer did to the file.
    [[nodiscard]] Status ReopenIfChanged(bool commit = true);

    bool IsOpen() const { return mArchive != nullptr; }
    // Null while closed.
    resArchive GetArchive() const { return mArchive; }
    bool IsReadOnly() const { return mReadOnly; }
    // Answers the previous setting.
    bool SetReadOnly(bool readOnly);

    // kRefused for a missing resource.
    [[nodiscard]] Status GetResourceSize(int id, FourCC type, std::uint32_t& size);
    [[nodiscard]] Status ReadResource(int id, FourCC type, OwnedHandle& data);
    // kMissingResource for a missing resource.
    [[nodiscard]] Status ReadResourceCopy(int id, FourCC type, Bytes& data);
    [[nodiscard]] Status ReadResourcePart(int id, FourCC type, MutableByteSpan buffer, std::uint32_t offset);
    // One more than the type's highest id; 0 when the file cannot be opened.
    int GetNextResourceId(FourCC type);

    [[nodiscard]] Status WriteResource(int id, FourCC type, ByteSpan data);
    // For files that other running copies of the program write too: waits until the file has stopped changing.
    [[nodiscard]] Status WriteResourceShared(int id, FourCC type, ByteSpan data);
    [[nodiscard]] Status WriteResourcePart(int id, FourCC type, ByteSpan data, std::uint32_t offset);
    // These two copy in pieces, so that a movie is never in memory whole. With `shrink`, what the resource held
    // behind the copy is dropped.
    [[nodiscard]] Status WriteResourceFromFile(int id, FourCC type, const tFilePath& path, std::uint32_t offset = 0,
                                               bool shrink = true);
    [[nodiscard]] Status CopyResourceFrom(int id, FourCC type, RGVXFile& source, std::uint32_t destOffset = 0,
                                          std::uint32_t sourceOffset = 0, bool shrink = true);
    // A missing resource is no error.
    [[nodiscard]] virtual Status RemoveResource(int id, FourCC type);

    // A locked resource stays at its place in the file, so that it can be played from there.
    [[nodiscard]] Status LockResource(int id, FourCC type, resObject& resource);
    // kRefused when it holds no lock.
    [[nodiscard]] Status UnlockResource(const resObject& resource);
    [[nodiscard]] static Status GetResourceDataOffset(resArchive archive, int id, FourCC type, std::uint32_t& offset);

private:
    using ChunkReader = std::function<Status(MutableByteSpan chunk, std::uint32_t offset)>;

    [[nodiscard]] Status OpenForWriting();
    [[nodiscard]] Status Find(int id, FourCC type, resObject& resource);
    [[nodiscard]] Status FindOrAdd(int id, FourCC type, resObject& resource, std::string_view name = {});
    [[nodiscard]] Status Remove(const resObject& resource);
    [[nodiscard]] Status Truncate(int id, FourCC type, std::uint32_t size);
    [[nodiscard]] Status WriteChunks(int id, FourCC type, std::uint32_t offset, std::uint32_t size, bool shrink,
                                     const ChunkReader& read);

    resArchive mArchive = nullptr;
    bool mReadOnly = false;
    // Something was removed, so closing compacts the archive.
    bool mMapChanged = false;
    std::vector<std::unique_ptr<ResLock>> mLocks;
};

}  // namespace Tintora
