#include "tools/GlyphCacheTool/FaultGuard.h"

#include <csetjmp>
#include <csignal>
#include <iterator>

#include "platform/base/ScopeExit.h"

namespace GlyphCacheTool {
namespace {

constexpr int kFaults[] = {SIGSEGV, SIGBUS, SIGILL};

sigjmp_buf sWayOut;

void FaultSignalHandler(int) {
    siglongjmp(sWayOut, 1);
}

}  // namespace

bool RunUnderFaultGuard(const std::function<void()>& function) {
    struct sigaction guard {};
    struct sigaction previous[std::size(kFaults)]{};
    guard.sa_handler = FaultSignalHandler;
    for (std::size_t index = 0; index < std::size(kFaults); ++index)
        sigaction(kFaults[index], &guard, &previous[index]);
    const platform::ScopeExit restore([&] {
        for (std::size_t index = 0; index < std::size(kFaults); ++index)
            sigaction(kFaults[index], &previous[index], nullptr);
    });
    if (sigsetjmp(sWayOut, 1) != 0) return false;
    function();
    return true;
}

}  // namespace GlyphCacheTool
