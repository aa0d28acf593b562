#include "Tintora/Sources/vDriver/movies/EmbeddedMovies.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "Gravix/Sources/OS/files/fileErrors.h"
#include "platform/base/BigEndian.h"
#include "platform/files/File.h"

namespace Tintora {
namespace {

constexpr std::size_t kHeaderSize = 8;
constexpr FourCC kMovieAtom = "moov"_cc;

std::uint32_t ReadWord(std::span<const std::uint8_t> bytes) {
    return platform::BigEndianReader(bytes).U32();
}

// The contents of an atom, after its header.
std::span<std::uint8_t> Contents(std::span<std::uint8_t> atom) {
    return atom.subspan(kHeaderSize);
}

[[nodiscard]] Status MoveChunkOffsets(std::span<std::uint8_t> atom, std::int64_t baseOffset) {
    constexpr std::size_t kTableStart = kHeaderSize + 8;
    if (atom.size() < kTableStart) return kBadAtom;
    const std::uint32_t count = ReadWord(atom.subspan(kHeaderSize + 4));
    if (count > (atom.size() - kTableStart) / 4) return kBadAtom;
    platform::BigEndianWriter writer(atom, kTableStart);
    for (std::size_t entry = 0; entry < count; ++entry) {
        const std::int64_t moved = ReadWord(atom.subspan(kTableStart + entry * 4)) + baseOffset;
        if (moved < 0 || moved > 0xFFFFFFFF) return kWideChunkOffsets;
        writer.U32(static_cast<std::uint64_t>(moved));
    }
    return kNoError;
}

// trak, mdia, minf, stbl: each is walked for the next, and the sample table for its chunk offsets.
[[nodiscard]] Status MoveTrackOffsets(std::span<std::uint8_t> track, std::int64_t baseOffset) {
    const AtomHandlerEntry tables[] = {
        {[baseOffset](std::span<std::uint8_t> atom) { return MoveChunkOffsets(atom, baseOffset); }, "stco"_cc},
        {[](std::span<std::uint8_t>) { return kWideChunkOffsets; }, "co64"_cc}};
    const AtomHandlerEntry sampleTable[] = {
        {[&](std::span<std::uint8_t> atom) { return WalkAtoms(Contents(atom), tables); }, "stbl"_cc}};
    const AtomHandlerEntry mediaInfo[] = {
        {[&](std::span<std::uint8_t> atom) { return WalkAtoms(Contents(atom), sampleTable); }, "minf"_cc}};
    const AtomHandlerEntry media[] = {
        {[&](std::span<std::uint8_t> atom) { return WalkAtoms(Contents(atom), mediaInfo); }, "mdia"_cc}};
    return WalkAtoms(Contents(track), media);
}

// The 'moov' atom of the movie from `offset`.
[[nodiscard]] Status FindMovieAtom(platform::File& file, std::int64_t offset, std::uint64_t fileSize, Bytes& atom) {
    auto position = static_cast<std::uint64_t>(std::max<std::int64_t>(offset, 0));
    while (position + kHeaderSize <= fileSize) {
        std::array<std::uint8_t, kHeaderSize> header{};
        std::size_t count = 0;
        auto at = static_cast<std::int64_t>(position);
        if (file.Seek(at, SEEK_SET) || file.Read(header, count) || count != header.size()) return kBadAtom;
        const std::uint32_t size = ReadWord(header);
        if (size < kHeaderSize || size > fileSize - position) return kBadAtom;
        if (ReadWord(std::span(header).subspan(4)) == kMovieAtom) {
            atom.resize(size);
            if (file.Seek(at, SEEK_SET) || file.Read(atom, count) || count != atom.size()) return kBadAtom;
            return kNoError;
        }
        position += size;
    }
    return kNoMovieAtom;
}

}  // namespace

Status WalkAtoms(std::span<std::uint8_t> atoms, std::span<const AtomHandlerEntry> handlers) {
    while (atoms.size() >= kHeaderSize) {
        const std::uint32_t size = ReadWord(atoms);
        if (size < kHeaderSize || size > atoms.size()) return kBadAtom;
        const FourCC type = ReadWord(atoms.subspan(4));
        for (const AtomHandlerEntry& entry : handlers) {
            if (entry.type != type || !entry.handler) continue;
            if (const Status status = entry.handler(atoms.first(size))) return status;
        }
        atoms = atoms.subspan(size);
    }
    return kNoError;
}

Status LoadEmbeddedMovie(const std::filesystem::path& path, std::int64_t offset, std::int64_t baseOffset,
                         std::unique_ptr<platform::MovieReader>& movie) {
    movie.reset();
    auto file = std::make_shared<platform::File>();
    std::uint64_t fileSize = 0;
    if (file->Open(path, platform::File::kRead) || file->GetSize(fileSize)) return kFileFailed;

    auto atom = std::make_shared<Bytes>();
    if (const Status status = FindMovieAtom(*file, offset, fileSize, *atom)) return status;
    const AtomHandlerEntry tracks[] = {
        {[baseOffset](std::span<std::uint8_t> track) { return MoveTrackOffsets(track, baseOffset); }, "trak"_cc}};
    if (const Status status = WalkAtoms(Contents(*atom), tracks)) return status;

    // The movie sees the file as it is, with its atom after the end, where it begins.
    const auto atomStart = static_cast<std::int64_t>(fileSize);
    platform::MovieData data{
        .size = atomStart + std::ssize(*atom),
        .read = [file, atom, atomStart](std::int64_t at, std::span<std::uint8_t> into) -> std::size_t {
            if (at >= atomStart) {
                const auto count = static_cast<std::size_t>(
                    std::clamp<std::int64_t>(atomStart + std::ssize(*atom) - at, 0, std::ssize(into)));
                return ReadMovieData(at - atomStart, into.first(count), *atom) == kNoError ? count : 0;
            }
            std::size_t count = 0;
            const auto wanted = static_cast<std::size_t>(std::min<std::int64_t>(std::ssize(into), atomStart - at));
            return file->Seek(at, SEEK_SET) || file->Read(into.first(wanted), count) ? 0 : count;
        },
        .start = atomStart,
    };
    Status status = kNoError;
    movie = platform::OpenMovie(std::move(data), status);
    return movie ? kNoError : status;
}

bool IsEmbeddedMovieWhole(const std::filesystem::path& path, std::int64_t offset) {
    platform::File file;
    std::uint64_t fileSize = 0;
    Bytes atom;
    if (file.Open(path, platform::File::kRead) || file.GetSize(fileSize) || FindMovieAtom(file, offset, fileSize, atom))
        return false;
    const AtomHandlerEntry tracks[] = {
        {[](std::span<std::uint8_t> track) { return MoveTrackOffsets(track, 0); }, "trak"_cc}};
    const Status status = WalkAtoms(Contents(atom), tracks);
    return status == kNoError || status == kWideChunkOffsets;
}

Status ReadMovieData(std::int64_t offset, std::span<std::uint8_t> into, ByteSpan atom) {
    if (offset < 0 || static_cast<std::uint64_t>(offset) > atom.size() || into.size() > atom.size() - offset)
        return kBadAtom;
    std::memcpy(into.data(), atom.data() + offset, into.size());
    return kNoError;
}

}  // namespace Tintora
