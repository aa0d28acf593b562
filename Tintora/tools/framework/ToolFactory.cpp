#include "Tintora/tools/framework/ToolFactory.h"

#include <algorithm>

#include "Tintora/tools/patterns/R8WayMirror.h"
#include "Tintora/tools/patterns/RABC.h"
#include "Tintora/tools/patterns/RBricks.h"
#include "Tintora/tools/patterns/RLog.h"
#include "Tintora/tools/patterns/RTree.h"
#include "Tintora/tools/pencils/RCircle.h"
#include "Tintora/tools/stamps/RSprayGun.h"

namespace Tintora {
namespace {

template <typename Tool, auto... kArguments>
std::unique_ptr<RTool> Make() {
    return std::make_unique<Tool>(kArguments...);
}

struct ToolRow {
    int number = tool::kNoNumber;
    std::unique_ptr<RTool> (*make)() = nullptr;
};

constexpr ToolRow kTools[] = {
    // Wacky brushes.
    {tool::kBricks, Make<RBricks>},
    {tool::kLog, Make<RLog>},
    {tool::kABC, Make<RABC>},
    {tool::kEightWayMirror, Make<R8WayMirror>},
    {tool::kTree, Make<RTree>},

    // The spray gun.
    {tool::kSprayGun, Make<RSprayGun>},

    // Pencils.
    {tool::kCircle, Make<RCircle>},
};

}  // namespace

std::unique_ptr<RTool> CreateTool(int toolNumber) {
    const auto* row = std::ranges::find(kTools, toolNumber, &ToolRow::number);
    return row != std::end(kTools) ? row->make() : nullptr;
}

}  // namespace Tintora
