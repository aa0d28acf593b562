#pragma once

#include <vector>

#include "Gravix/Sources/OS/files/tFilePath.h"
#include "Tintora/application/messaging/CBroadcaster.h"
#include "platform/events/Timer.h"

namespace Tintora {

// Watches for the content disc. When a volume of its name is mounted, it tells the path resolver and its listeners.
class RCrayoniaVolumeMountObserver : public CBroadcaster {
public:
    static constexpr FourCC kVolumeMounted = "vol "_cc;

    RCrayoniaVolumeMountObserver();

private:
    void LookForNewDiscs();

    std::vector<tFilePath> mKnownDiscs;
    platform::Timer mTimer;
};

}  // namespace Tintora
