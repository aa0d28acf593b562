#pragma once

#include "platform/audio/AudioFormat.h"

// Facts about stream formats.
namespace AU {

// The form in which sound travels between the units: 32-bit floats in the host's order.
inline bool StreamFormatIsCanonical(const platform::AudioFormat& format) {
    return format.isFloat && format.bits == 32 && !format.isBigEndian;
}

}  // namespace AU
