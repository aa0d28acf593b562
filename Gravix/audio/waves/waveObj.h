#pragma once

// A sound in the engine's own format: 'GRVX', a size, 'WAVE', then unpadded chunks of type, size and data, all
// big-endian. 'Data' holds a waveHeader and the samples, and is the last chunk read.

#include <map>
#include <optional>
#include <string>

#include "Gravix/additions/CAGuard.h"
#include "Gravix/audio/waves/waveXDec.h"
#include "Gravix/resources/archives/resObject.h"
#include "Gravix/resources/memory/memory.h"
#include "platform/files/File.h"

class fileRec;

struct waveHeader {
    static constexpr int kEndless = 0xFFFF;

    int sampleRate = 0;
    std::uint32_t frameCount = 0;
    int bitsPerSample = 0;
    int channels = 0;
    int encoding = 0;
    int loopCount = 0;
    std::uint32_t loopStart = 0;
    std::uint32_t loopEnd = 0;
};

// A sound of this format with one 'Data' chunk: everything up to the samples, of which `sampleBytes` are to follow.
platform::Bytes waveMakeHead(const waveHeader& header, std::size_t sampleBytes);

struct waveCue {
    std::uint32_t frame = 0;
    std::string name;
};

class waveObj;

// Reads the sound of exactly one source: the handle when there is one, else the resource when it is set, else the sound
// at `fileOffset` of the file. Throws a CAException with one of the engine's codes. A handle stays locked for the life
// of the wave; a file is opened a second time, so the caller's is neither kept nor closed.
std::unique_ptr<waveObj> waveObjCreate(memHandle handle, const resObject& resource, const fileRec* file,
                                       std::uint64_t fileOffset);
// The engine sound that a whole file holds; null for a file of another format. The caller closes the file.
std::unique_ptr<waveObj> ReadEngineSound(const fileRec& file);

class waveObj {
public:
    const waveHeader& GetHeader() const { return mHeader; }
    // Of the decoded samples.
    const platform::AudioFormat& GetFormat() const { return mFormat; }
    const std::vector<waveCue>& GetCues() const { return mCues; }
    waveXDec& GetDecoder() { return *mDecoder; }
    bool IsInMemory() const { return mMemoryGuard != nullptr; }

    // For decoders. Chunks are kept only until Init has returned; empty when there is none.
    ByteSpan FindChunk(FourCC type) const;
    // Encoded data. What lies past its end reads as silence; end-of-file when there is nothing at all.
    [[nodiscard]] Status ReadBytes(MutableByteSpan destination, std::uint64_t offset) const;
    // Main thread. Copies up to `length` bytes of the caller's memory, from where the last read began, and lets go of
    // the handle, so that the caller may free it while the sound still fades out. Later reads are served from the
    // copy; what lies outside it reads as nothing.
    void DetachMemory(std::uint64_t length);

private:
    friend std::unique_ptr<waveObj> waveObjCreate(memHandle, const resObject&, const fileRec*, std::uint64_t);

    waveObj() = default;
    void OpenFile(const fileRec& file, std::uint64_t offset, std::uint64_t length);
    std::size_t ReadSource(MutableByteSpan destination, std::uint64_t offset) const;
    // Of the sample data, under the memory guard.
    std::size_t ReadMemory(MutableByteSpan destination, std::uint64_t offset) const;
    Bytes ReadExactly(std::uint64_t offset, std::uint64_t size) const;
    void ReadChunks();
    void ReadCues(ByteSpan chunk);
    void ReadHeader(ByteSpan bytes);
    void MakeDecoder(std::uint32_t dataChunkSize);

    // The caller's handle, locked while the wave holds it, or the file that the wave opened for itself.
    std::optional<HandleLock> mSourceHandle;
    ByteSpan mMemory;
    platform::File mStdioFile;
    std::uint64_t mFileOffset = 0;
    // Of what may be read: the source, and once the samples are found, up to their end.
    std::uint64_t mLength = 0;
    std::uint64_t mDataOffset = 0;
    // Memory sources only: held by every read and by the switch to the private copy.
    std::unique_ptr<CAGuard> mMemoryGuard;
    std::optional<Bytes> mPrivateCopy;
    // Of the sample data: where the last read from the caller's memory began, and how many bytes it asked for.
    mutable std::uint64_t mLastReadOffset = 0;
    mutable std::uint64_t mLastReadCount = 0;

    waveHeader mHeader;
    platform::AudioFormat mFormat;
    std::vector<waveCue> mCues;
    std::map<FourCC, Bytes> mChunks;
    std::unique_ptr<waveXDec> mDecoder;
};
