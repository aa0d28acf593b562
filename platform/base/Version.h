#pragma once

#include "platform/base/Value.h"

namespace platform {

// -1, 0 or 1 as `a` is older than, the same as or newer than `b`. Runs of digits compare by value, a plain number is a
// packed version, and null is older than anything.
int CompareVersionStrings(const Value& a, const Value& b);

}  // namespace platform
