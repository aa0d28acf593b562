/*
 * Collects clean-up functions and runs them on release.
 */
#include "Tintora/Sources/Utility/SharedObjects.h"

#include <utility>
#include <vector>

namespace Tintora {
namespace {

constinit std::vector<std::function<void()>> sCleanups;

}  // namespace

void RegisterSharedCleanup(std::function<void()> cleanup) {
    sCleanups.push_back(std::move(cleanup));
}

void ReleaseSharedObjects() {
    // The list is emptied first, so a clean-up may register another without disturbing this loop.
    for (const auto& cleanup : std::exchange(sCleanups, {})) cleanup();
}

}  // namespace Tintora
