#pragma once

namespace platform {

// Zero for success, else an error code. Each module names its own codes; these are the ones the layer itself gives.
using Status = int;

inline constexpr Status kNoError = 0;
inline constexpr Status kDiskFullError = -34;
inline constexpr Status kInputOutputError = -36;
inline constexpr Status kEndOfFileError = -39;
inline constexpr Status kFileNotFoundError = -43;
inline constexpr Status kParameterError = -50;
inline constexpr Status kOutOfMemoryError = -108;
inline constexpr Status kUserCancelledError = -128;

}  // namespace platform
