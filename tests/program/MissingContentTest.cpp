/*
 * Plays a shell script against the program on a virtual X display and passes when the script exits
 * with 0; what the script printed becomes the failure message.
 */
#include <gtest/gtest.h>

#include "tests/support/Folders.h"
#include "tests/support/Programs.h"

namespace test {
namespace {

TEST(RealProgram, AMissingContentArchiveAsksForTheDiscUntilTheChildStops) {
    const ProgramResult result =
        RunProgram("xvfb-run", {"--auto-servernum", "--server-args=-screen 0 800x600x24 -noreset",
                                SourceFolder() / "tests/program/missing-content.sh", BuildFolder() / "bin/Crayonia"});
    EXPECT_EQ(result.exitStatus, 0) << result.output << result.errors;
}

}  // namespace
}  // namespace test
