#pragma once

// Eight pixels at a time, in the compiler's portable vector types.

#include <cstdint>

namespace platform {

inline constexpr int kVectorPixels = 8;

using PixelVector = std::uint32_t __attribute__((vector_size(4 * kVectorPixels)));
// The same bits as two 16-bit lanes a pixel, wide enough for the product of two channels.
using ChannelVector = std::uint16_t __attribute__((vector_size(4 * kVectorPixels)));

}  // namespace platform

// Compiles a function a second time for wider registers, to be chosen when the program loads. That choice is made
// before the thread sanitizer is ready for it.
#if defined(__x86_64__) && !defined(__SANITIZE_THREAD__)
#define VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define VECTOR_CLONES
#endif
