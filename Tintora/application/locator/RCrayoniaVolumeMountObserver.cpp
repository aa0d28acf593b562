/*
 * Looks once a second for mounted volumes named kProductName and compares their roots with those
 * of the look before. Each new root goes to the paths first, so listeners hear of it after the
 * paths do.
 */
#include "Tintora/application/locator/RCrayoniaVolumeMountObserver.h"

#include "Gravix/Sources/OS/files/fileVolumes.h"
#include "Tintora/application/ProductName.h"
#include "Tintora/application/paths/Paths.h"

namespace Tintora {
namespace {

constexpr std::chrono::seconds kLookInterval{1};

std::vector<tFilePath> MountedDiscs() {
    std::vector<tFilePath> roots;
    if (fileFindVolumes(roots, kProductName) != kNoError) return {};
    return roots;
}

}  // namespace

// Discs mounted at construction count as known and are not announced.
RCrayoniaVolumeMountObserver::RCrayoniaVolumeMountObserver()
    : mKnownDiscs(MountedDiscs()), mTimer([this] { LookForNewDiscs(); }) {
    mTimer.Start(kLookInterval, kLookInterval);
}

void RCrayoniaVolumeMountObserver::LookForNewDiscs() {
    // A disc that is gone drops out of the list, so mounting it again announces it again.
    const std::vector<tFilePath> before = std::exchange(mKnownDiscs, MountedDiscs());
    for (const tFilePath& root : mKnownDiscs) {
        if (std::ranges::find(before, root) != before.end()) continue;
        GetPaths().VolumeMounted(root.getPath());
        Broadcast({kVolumeMounted});
    }
}

}  // namespace Tintora
