#pragma once

#include <cstdint>

namespace platform {

// The level of service that the layer gives, in binary-coded decimal: 0x104B is 10.4.11.
inline constexpr std::uint32_t kSystemVersion = 0x104B;

std::uint32_t SystemVersion();
void SetSystemVersionForTesting(std::uint32_t version);

const char* ProgramVersion();

}  // namespace platform
