// What a ".qfx" file says: which transition kernel to run, and with what parameters.
//
// The file is an atom container: 12 bytes of zeros, then the atom 'sean' with the others as its children. An atom is
// its size (32 bits), type, id (32), 16 zero bits, its number of children (16), 32 zero bits and its data, big-endian.
#pragma once

#include <optional>

#include "Gravix/BasicTypes.h"

struct EffectDescription {
    FourCC type = 0;   // 'what': the kernel.
    int angle = 0;     // 'angl': the direction of travel, in degrees clockwise from "to the right".
    int count = 1;     // 'cont': blades, bands, rings, or tiles across; 1 to 200.
    int softness = 0;  // 'soft': the width of a blurred edge, in per cent of the whole way.

    // Nothing when the container is damaged or has no 'what' atom with id 1. Other atoms are passed over.
    static std::optional<EffectDescription> Parse(ByteSpan container);
    Bytes ToContainer() const;

    friend bool operator==(const EffectDescription&, const EffectDescription&) = default;
};
