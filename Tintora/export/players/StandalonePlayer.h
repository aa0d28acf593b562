#pragma once

// A program that plays one Flash movie by itself: a copy of a player shell with the movie appended to it and an 8-byte
// trailer that the shell looks for, whose order and mark the shells fix. No shell comes with the program; one that
// is missing is said so.
//
//     Mac OS shell:  shell | movie | length (big-endian) | FA 12 34 56
//     Windows shell: shell | movie | 56 34 12 FA | length (little-endian)
//
// A Windows shell that ends in a trailer already carries a movie, which the new one replaces.

#include "Gravix/Sources/OS/files/tFilePath.h"

namespace Tintora {

inline constexpr std::uint32_t kPlayerTrailerMark = 0xFA123456;

// The player of a type ('CNSP' or 'CNSW') for a whole Flash movie, on the installation's shell of that type. 0 with
// nothing done for any other type; kFileNotFound when the shell is missing.
[[nodiscard]] Status BuildStandalonePlayer(ByteSpan movie, const tFilePath& player, FourCC exportType);
// The player file on `shell`, in one write, never half of one. 0 with nothing done for any other type.
[[nodiscard]] Status WriteStandalonePlayer(const tFilePath& player, const tFilePath& shell, ByteSpan movie,
                                           FourCC exportType);
// The current page's Flash movie in a player at `destination`, reported as the user should be told.
[[nodiscard]] Status ExportStandalonePlayer(const tFilePath& destination, FourCC exportType);

}  // namespace Tintora
