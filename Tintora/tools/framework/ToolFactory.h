// The one table from tool number to tool class.
#pragma once

#include <memory>

namespace Tintora {

class RTool;

// A tool that is not yet activated. Null for a number that has no class, or whose panel makes the tool itself.
std::unique_ptr<RTool> CreateTool(int toolNumber);

}  // namespace Tintora
