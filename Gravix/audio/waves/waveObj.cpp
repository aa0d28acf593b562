/*
 * Opens a sound from a locked handle, a resource or a file and serves its encoded bytes to a
 * decoder. Whatever the source, waveObjCreate has mLength set and lets ReadChunks walk the chunks
 * up to 'Data', where the header is read, the decoder is made and mLength shrinks to the end of
 * the samples. Afterwards decoders call ReadBytes, whose offsets count from the first sample byte.
 * For memory sources a guard orders those reads against DetachMemory, which swaps the caller's
 * memory for a copy.
 */
#include "Gravix/audio/waves/waveObj.h"

#include <unistd.h>

#include "Gravix/Sources/OS/files/fileRec.h"
#include "Gravix/additions/CAException.h"
#include "Gravix/audio/audioErrors.h"
#include "Gravix/resources/archives/resources.h"
#include "platform/base/BigEndian.h"

namespace {

using platform::BigEndianReader;

constexpr std::uint32_t kContainerHeaderSize = 12;
constexpr std::uint32_t kChunkHeaderSize = 8;
// Two bytes of sample rate, 4 of frame count, 1 each of bits and channels, 2 each of encoding and
// loop count, 4 each of loop start and end.
constexpr std::uint32_t kSoundHeaderSize = 20;
constexpr std::uint8_t kUnsignedSilence = 0x80;

}  // namespace

std::unique_ptr<waveObj> waveObjCreate(memHandle handle, const resObject& resource, const fileRec* file,
                                       std::uint64_t fileOffset) {
    std::unique_ptr<waveObj> wave(new waveObj);
    if (handle) {
        wave->mMemory = wave->mSourceHandle.emplace(handle).bytes();
        wave->mLength = wave->mMemory.size();
        // Needed before ReadChunks: its presence is what sends ReadSource to memory instead of the
        // file.
        wave->mMemoryGuard = std::make_unique<CAGuard>("waveObject memory guard");
        wave->ReadChunks();
    } else if (resource) {
        resLocation location;
        ThrowIfError(resGetFileLocation(resource, location));
        wave->OpenFile(*location.file, location.offset, location.length);
    } else if (file) {
        std::uint64_t size = 0;
        ThrowIfError(file->getSize(size));
        // An offset past the end would wrap in the subtraction below.
        if (fileOffset > size) throw CAException(platform::kEndOfFileError);
        wave->OpenFile(*file, fileOffset, size - fileOffset);
    } else {
        throw CAException(kMemInvalidHandle);
    }
    return wave;
}

std::unique_ptr<waveObj> ReadEngineSound(const fileRec& file) {
    std::unique_ptr<waveObj> wave;
    const Status status = CatchStatus([&] { wave = waveObjCreate(nullptr, {}, &file, 0); });
    // A source that lacks the container's marks gives null; a sound that has them but is damaged
    // still throws.
    if (status != kAudioNotASound) ThrowIfError(status);
    return wave;
}

void waveObj::OpenFile(const fileRec& file, std::uint64_t offset, std::uint64_t length) {
    if (mStdioFile.Open(file.getPath().native(), platform::File::kRead)) throw CAException(kUnspecifiedError);
    mFileOffset = offset;
    mLength = length;
    ReadChunks();
}

std::size_t waveObj::ReadSource(MutableByteSpan destination, std::uint64_t offset) const {
    if (offset >= mLength) return 0;
    const std::size_t count = std::min<std::uint64_t>(destination.size(), mLength - offset);
    // A failed pread returns -1, which counts as nothing read.
    if (!IsInMemory())
        return std::max<ssize_t>(
            pread(mStdioFile.Descriptor(), destination.data(), count, static_cast<off_t>(mFileOffset + offset)), 0);
    std::ranges::copy(mMemory.subspan(offset, count), destination.begin());
    return count;
}

Bytes waveObj::ReadExactly(std::uint64_t offset, std::uint64_t size) const {
    // Tested before the allocation, so that a chunk claiming more than the source holds can't ask
    // for that memory.
    if (offset + size > mLength) throw CAException(platform::kEndOfFileError);
    Bytes bytes(size);
    if (ReadSource(bytes, offset) != size) throw CAException(platform::kEndOfFileError);
    return bytes;
}

Bytes waveMakeHead(const waveHeader& header, std::size_t sampleBytes) {
    // With 1000 sample bytes, 'Data' states 1028 and the container 1032; the whole sound takes
    // 1040, reserved below though the samples are left to the caller.
    const std::size_t dataSize = kChunkHeaderSize + kSoundHeaderSize + sampleBytes;
    Bytes sound;
    sound.reserve(kContainerHeaderSize + dataSize);
    platform::BigEndianWriter out(sound);
    out.U32("GRVX"_cc);
    out.U32(sizeof(FourCC) + dataSize);
    out.U32("WAVE"_cc);
    out.U32("Data"_cc);
    out.U32(dataSize);
    out.U16(header.sampleRate);
    out.U32(header.frameCount);
    out.U8(header.bitsPerSample);
    out.U8(header.channels);
    out.U16(header.encoding);
    out.U16(header.loopCount);
    out.U32(header.loopStart);
    out.U32(header.loopEnd);
    return sound;
}

Status waveObj::ReadBytes(MutableByteSpan destination, std::uint64_t offset) const {
    std::size_t count = 0;
    if (mMemoryGuard) {
        const CAGuard::Locker lock(*mMemoryGuard);
        count = ReadMemory(destination, offset);
    } else {
        count = ReadSource(destination, mDataOffset + offset);
    }
    // Unsigned 8-bit samples rest at 0x80, so zeros would not be silence.
    const bool isUnsigned = mHeader.encoding == kPcmEncoding && mHeader.bitsPerSample == 8;
    std::ranges::fill(destination.subspan(count), isUnsigned ? kUnsignedSilence : 0);
    return count == 0 && !destination.empty() ? platform::kEndOfFileError : kNoError;
}

std::size_t waveObj::ReadMemory(MutableByteSpan destination, std::uint64_t offset) const {
    if (!mPrivateCopy) {
        mLastReadOffset = offset;
        mLastReadCount = destination.size();
        return ReadSource(destination, mDataOffset + offset);
    }
    // The copy starts at mLastReadOffset, which no longer moves. If it holds 6000 bytes from 8000,
    // a read at 10000 can get up to 4000, and one at 7999 or 14000 gets none.
    if (offset < mLastReadOffset || offset - mLastReadOffset >= mPrivateCopy->size()) return 0;
    const ByteSpan rest = ByteSpan(*mPrivateCopy).subspan(offset - mLastReadOffset);
    const std::size_t count = std::min(destination.size(), rest.size());
    std::ranges::copy(rest.first(count), destination.begin());
    return count;
}

void waveObj::DetachMemory(std::uint64_t length) {
    if (!mMemoryGuard || mPrivateCopy) return;
    const CAGuard::Locker lock(*mMemoryGuard);
    // The last read may be read again, and the fade-out goes on past it.
    const std::uint64_t start = std::min(mDataOffset + mLastReadOffset, mLength);
    // The start is capped at mLength, so the difference can't wrap; a last read past the end
    // leaves an empty copy.
    Bytes copy(std::min(mLastReadCount + length, mLength - start));
    std::ranges::copy(mMemory.subspan(start, copy.size()), copy.begin());
    // Copied before the release, all under the guard: a read on another thread finds either the
    // old memory or the finished copy.
    mPrivateCopy = std::move(copy);
    mMemory = {};
    mSourceHandle.reset();
}

ByteSpan waveObj::FindChunk(FourCC type) const {
    const auto found = mChunks.find(type);
    return found != mChunks.end() ? ByteSpan(found->second) : ByteSpan();
}

void waveObj::ReadChunks() {
    std::array<std::uint8_t, kContainerHeaderSize> start{};
    // A source shorter than 12 bytes leaves zeros, and so fails as not a sound.
    ReadSource(start, 0);
    BigEndianReader container(start);
    if (container.U32() != "GRVX"_cc || container.U32() < sizeof(FourCC) || container.U32() != "WAVE"_cc)
        throw CAException(kAudioNotASound);

    // Ends at 'Data', or by ReadExactly throwing at the end of the source.
    for (std::uint64_t position = kContainerHeaderSize;;) {
        const Bytes header = ReadExactly(position, kChunkHeaderSize);
        BigEndianReader in(header);
        const FourCC type = in.U32();
        const std::uint32_t size = in.U32();
        position += kChunkHeaderSize;
        if (type == "Data"_cc) {
            ReadHeader(ReadExactly(position, kSoundHeaderSize));
            mDataOffset = position + kSoundHeaderSize;
            MakeDecoder(size);
            return;
        }
        // 'Text' is skipped unread; a repeated type replaces the chunk kept before.
        if (type == "Cue#"_cc)
            ReadCues(ReadExactly(position, size));
        else if (type != "Text"_cc)
            mChunks[type] = ReadExactly(position, size);
        position += size;
    }
}

void waveObj::ReadCues(ByteSpan chunk) {
    BigEndianReader in(chunk);
    const int count = in.U16();
    if (count > 0) mCues.clear();
    for (int i = 0; i < count; ++i) {
        const std::uint32_t frame = in.U32();
        const std::string_view name = AsText(in.Take(in.U8()));
        if (!in.Ok()) break;
        mCues.push_back({frame, std::string(name)});
        // Length byte and name together fill an even number of bytes: a 4-letter name needs a pad
        // byte, a 5-letter one none.
        if (name.size() % 2 == 0) in.Skip(1);
    }
}

void waveObj::ReadHeader(ByteSpan bytes) {
    BigEndianReader in(bytes);
    mHeader = {in.U16(), in.U32(), in.U8(), in.U8(), in.U16(), in.U16(), in.U32(), in.U32()};
    if (mHeader.loopCount == 0) mHeader.loopStart = mHeader.loopEnd = 0;
    if (mHeader.sampleRate == 0 || mHeader.channels == 0 || mHeader.channels > 2)
        throw CAException(kAudioUnsupportedFormat);
    mFormat = {mHeader.sampleRate, mHeader.channels, mHeader.bitsPerSample, false, true};
}

void waveObj::MakeDecoder(std::uint32_t dataChunkSize) {
    mDecoder = audioMakeDecoder(mHeader.encoding, *this);
    if (!mDecoder) throw CAException(kAudioUnsupportedFormat);
    // Unlike the other chunks, 'Data' counts its own header in its size.
    const auto dataBytes = static_cast<std::uint32_t>(std::min<std::uint64_t>(
        dataChunkSize - std::min(dataChunkSize, kChunkHeaderSize + kSoundHeaderSize), mLength - mDataOffset));
    // From here on only the samples are read: what follows them is another chunk, not sound.
    mLength = mDataOffset + dataBytes;
    // Init may change mFormat, and must take what it needs from the chunks before they go.
    ThrowIfError(mDecoder->Init(mFormat, dataBytes));
    mChunks.clear();
}
