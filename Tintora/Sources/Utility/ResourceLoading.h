#pragma once

// Copies of resources from the open archives, which outlast the archive they came from.

#include "Gravix/BasicTypes.h"

namespace Tintora {

// Empty when no open archive has it.
Bytes LoadResourceHandle(FourCC type, int id);
// A 'tBMP' resource, unpacked and ready to draw; empty when it is missing or damaged.
Bytes LoadBitmapResource(int id);

}  // namespace Tintora
