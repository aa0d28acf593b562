#pragma once

// Tests of the whole program, with its shipped content, a home folder of its own and a clock that only the test moves:
//
//     TEST_F(Scenario, APictureIsStillThereTheNextDay) {
//         Run([] { Drag(OnCanvas(50, 50), OnCanvas(200, 90)); Click("Save"); ChooseFile("Sun"); });
//         Run([] { Menu("Sun.crn"); EXPECT_NE(PixelAt(OnCanvas(50, 50)), kWhite); });
//     }
//
// Each Run is one start of the program, in a process of its own, so only files carry over from one to the next. A
// script runs on the program's thread while the program waits, and may look at any of its objects. The steps are in
// Steps.h. With SCENARIO_SHOTS set to a folder, each script leaves a picture of its last screen there.

#include <gmock/gmock.h>

#include <functional>

#include "platform/base/Value.h"
#include "tests/support/Folders.h"
#include "tests/support/scenario/Steps.h"

namespace test {

struct Launch {
    // Is logged in before the script begins. With nobody, the script begins as the program does.
    std::string user = "Mia";
    std::vector<std::string> arguments{};
    Size screen{800, 600};
    // For a program that is to end by itself, at once, in the middle of the script.
    int exitStatus = 0;
};

class Scenario : public testing::Test {
protected:
    void Run(const std::function<void()>& script) { Run({}, script); }
    void Run(const Launch& launch, const std::function<void()>& script);

    const std::filesystem::path& Home() const { return mHome.Path(); }
    static std::filesystem::path UserFolder(const std::string& user = "Mia");
    static std::filesystem::path PicturesOf(const std::string& user = "Mia");
    static std::filesystem::path PreferencesFile();
    // These two work on the file, between runs.
    static platform::Value ReadPreferences();
    static void SetPreference(const std::string& key, const platform::Value& value);

private:
    PrivateHome mHome;
};

}  // namespace test
