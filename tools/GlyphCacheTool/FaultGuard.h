#pragma once

#include <functional>

namespace GlyphCacheTool {

// Runs the function, and answers false when it crashed. Nothing is unwound then: the process must report and end.
bool RunUnderFaultGuard(const std::function<void()>& function);

}  // namespace GlyphCacheTool
