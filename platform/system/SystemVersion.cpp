/*
 * Keeps two version numbers in atomics that start at the header's constants, so that a test can
 * replace either while other threads read it; the program's own version has no such setter.
 */
#include "platform/system/SystemVersion.h"

#include <atomic>

namespace platform {
namespace {

std::atomic<std::uint32_t> gVersion = kSystemVersion;
std::atomic<std::uint32_t> gMovieToolkitVersion = kMovieToolkitVersion;

}  // namespace

std::uint32_t SystemVersion() {
    return gVersion;
}

void SetSystemVersionForTesting(std::uint32_t version) {
    gVersion = version;
}

std::uint32_t MovieToolkitVersion() {
    return gMovieToolkitVersion;
}

void SetMovieToolkitVersionForTesting(std::uint32_t version) {
    gMovieToolkitVersion = version;
}

const char* ProgramVersion() {
    return PROGRAM_VERSION;
}

}  // namespace platform
