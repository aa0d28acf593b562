#pragma once

#include <cstdint>

namespace platform {

// The level of service that the layer gives, in binary-coded decimal: 0x104B is 10.4.11.
inline constexpr std::uint32_t kSystemVersion = 0x104B;

std::uint32_t SystemVersion();
void SetSystemVersionForTesting(std::uint32_t version);

// The level of the movie toolkit that the layer gives, as major, minor and bug-fix digits in its high half: 0x07600000
// is 7.6.0.
inline constexpr std::uint32_t kMovieToolkitVersion = 0x07600000;

std::uint32_t MovieToolkitVersion();
void SetMovieToolkitVersionForTesting(std::uint32_t version);

const char* ProgramVersion();

}  // namespace platform
