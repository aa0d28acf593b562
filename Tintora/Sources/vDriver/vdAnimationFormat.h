// The resources that make an animation, and the driver's limits. The content compiler shares them.
#pragma once

#include "Tintora/Sources/vDriver/vdFrameRecord.h"

namespace Tintora {

// A cel count, four unused bytes and a format word; then each cel's offset, and the cels as engine bitmaps.
inline constexpr FourCC kFrameSetType = "tBMH"_cc;
inline constexpr std::size_t kFrameSetHeaderSize = 8;

// One 16-bit offset for each cel number: x under the animation's id, y under the next.
inline constexpr FourCC kRegistrationType = "REGS"_cc;

inline constexpr int kMaxAnimationSlots = 14;
inline constexpr int kMaxFrameRanges = 14;
inline constexpr int kMaxFrameRecords = 700;

}  // namespace Tintora
