#pragma once

// A movie that a document keeps among its resources is opened where it lies: its 'moov' atom is read into memory, the
// chunk offsets of its sample tables are moved on by the movie's place in the file, and the movie reads its samples
// straight from the document.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>

#include "Gravix/BasicTypes.h"
#include "platform/movies/MovieReader.h"

namespace Tintora {

// An atom whose size is below its header's or runs past its parent.
inline constexpr Status kBadAtom = -2124;
// No 'moov' atom before the end of the file.
inline constexpr Status kNoMovieAtom = 1;
// Tracks with 64-bit chunk offsets, which are not moved.
inline constexpr Status kWideChunkOffsets = -1;

// Called with each atom of a matching type, header included; anything but 0 ends the walk with that result.
using AtomHandler = std::function<Status(std::span<std::uint8_t> atom)>;
struct AtomHandlerEntry {
    AtomHandler handler;
    FourCC type = 0;
};

// Visits the atoms of a block from its start while more than 7 bytes remain, calling the handlers of each atom's type
// in table order. 0, the first non-zero result of a handler, or kBadAtom.
[[nodiscard]] Status WalkAtoms(std::span<std::uint8_t> atoms, std::span<const AtomHandlerEntry> handlers);

// Opens the movie whose atoms lie in `file` from `offset` on, its chunk offsets counted from `baseOffset`.
[[nodiscard]] Status LoadEmbeddedMovie(const std::filesystem::path& file, std::int64_t offset, std::int64_t baseOffset,
                                       std::unique_ptr<platform::MovieReader>& movie);

// Whether the atoms of the movie from `offset` read: its 'moov' atom is there, and every atom of its tracks lies
// inside its parent. Says nothing of whether the movie can be played here.
bool IsEmbeddedMovieWhole(const std::filesystem::path& file, std::int64_t offset);

// Copies `into.size()` bytes of the atom from `offset`. Non-zero for a range outside it.
[[nodiscard]] Status ReadMovieData(std::int64_t offset, std::span<std::uint8_t> into, ByteSpan atom);

}  // namespace Tintora
