/*
 * Plays one shell script against the program on a virtual X display, once for each pair of screen
 * size and pixel density listed at the end; the exit status decides, and the printed output
 * explains a failure.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/Folders.h"
#include "tests/support/Programs.h"

namespace test {
namespace {

struct RealScreen {
    const char* size;
    const char* pixelsPerPoint;  // 2 for a high-density display.
};

class RealScreens : public testing::TestWithParam<RealScreen> {};

TEST_P(RealScreens, OpenWithoutLogInAndPaintUnderThePointer) {
    const RealScreen screen = GetParam();
    // The size becomes the geometry of the display, as in "-screen 0 1024x768x24 -noreset", while
    // the density reaches the program through its environment, so env stands before the script.
    const ProgramResult result = RunProgram(
        "xvfb-run", {"--auto-servernum", std::string("--server-args=-screen 0 ") + screen.size + "x24 -noreset", "env",
                     std::string("QT_SCALE_FACTOR=") + screen.pixelsPerPoint,
                     SourceFolder() / "tests/program/screens.sh", BuildFolder() / "bin/Crayonia"});
    EXPECT_EQ(result.exitStatus, 0) << result.output << result.errors;
}

INSTANTIATE_TEST_SUITE_P(RealProgram, RealScreens,
                         testing::Values(RealScreen{"800x600", "1"}, RealScreen{"1024x768", "1"},
                                         RealScreen{"1366x768", "1"}, RealScreen{"1920x1080", "1"},
                                         RealScreen{"1920x1080", "2"}),
                         [](const testing::TestParamInfo<RealScreen>& info) {
                             std::string name = info.param.size;
                             // Names within a suite must differ, and 1920x1080 is listed twice:
                             // the second becomes 1920x1080HighDensity.
                             if (std::string(info.param.pixelsPerPoint) != "1") name += "HighDensity";
                             return name;
                         });

}  // namespace
}  // namespace test
