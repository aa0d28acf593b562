#pragma once

// The kinds of failure that every export tells apart. A folder that may not be written gets its own alert rather
// than none, so that the child does not look for a file that was never made.

#include "Gravix/BasicTypes.h"

namespace Tintora {

bool IsNoAccess(Status status);
bool IsDiskFull(Status status);

}  // namespace Tintora
