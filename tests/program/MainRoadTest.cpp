#include <gtest/gtest.h>

#include "tests/support/Folders.h"
#include "tests/support/Programs.h"

namespace test {
namespace {

// A script of this folder that plays the real program on an 800 x 600 X display; it prints what went wrong.
void Play(const char* script) {
    const ProgramResult result =
        RunProgram("xvfb-run", {"--auto-servernum", "--server-args=-screen 0 800x600x24 -noreset",
                                SourceFolder() / "tests/program" / script, BuildFolder() / "bin/Crayonia"});
    EXPECT_EQ(result.exitStatus, 0) << result.output << result.errors;
}

TEST(RealProgram, AChildLogsInPaintsUndoesSavesAndFindsThePictureAgain) {
    Play("main-road.sh");
}

TEST(RealProgram, AMissingContentArchiveAsksForTheDiscUntilTheChildStops) {
    Play("missing-content.sh");
}

}  // namespace
}  // namespace test
