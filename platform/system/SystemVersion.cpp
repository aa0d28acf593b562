#include "platform/system/SystemVersion.h"

#include <atomic>

namespace platform {
namespace {

std::atomic<std::uint32_t> gVersion = kSystemVersion;

}  // namespace

std::uint32_t SystemVersion() {
    return gVersion;
}

void SetSystemVersionForTesting(std::uint32_t version) {
    gVersion = version;
}

const char* ProgramVersion() {
    return PROGRAM_VERSION;
}

}  // namespace platform
