#pragma once

// Heavy objects that the whole application shares are made on first use, and let go of here when it shuts down.

#include <functional>

namespace Tintora {

void RegisterSharedCleanup(std::function<void()> cleanup);
// Runs the clean-ups in the order of their registration.
void ReleaseSharedObjects();

}  // namespace Tintora
