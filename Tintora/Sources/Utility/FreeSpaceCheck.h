#pragma once

// Warns when the disk that holds the children's work is almost full.

#include <cstdint>

namespace Tintora {

// Both answer whether the check was on.
bool EnableFreeSpaceCheck();
bool DisableFreeSpaceCheck();

// True when the user was warned. Outside normal use, which is at start-up, the warning ends the program.
bool CheckFreeDiskSpace(bool normalUse = true, std::int64_t thresholdMB = 1);

}  // namespace Tintora
