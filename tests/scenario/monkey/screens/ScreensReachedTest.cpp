// Runs after CI's monkey afternoons, and reads what they reached.

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "tests/scenario/monkey/Afternoons.h"

namespace test::monkey {
namespace {

// Reads one file for each seed of the set and judges them together, so a screen that one seed
// misses may still come from another.
TEST(MonkeyScreens, TheAfternoonsTogetherStillReachEveryScreenThatTheyReached) {
    // A variable that is set counts even when it is empty, since getenv then still gives a
    // pointer.
    if (std::getenv("MONKEY_SEED") || std::getenv("MONKEY_MOVES")) GTEST_SKIP() << "Another afternoon than CI's ran.";
    std::set<std::string> reached;
    std::set<std::string> added;
    for (const int seed : kSeeds) {
        std::ifstream file(ScreensFileOf(seed));
        ASSERT_TRUE(file) << "The afternoon of seed " << seed << " has not said what it reached: did it pass?";
        for (std::string screen; std::getline(file, screen);) {
            // A line that starts with kAdded goes into the other set without that prefix; the rest
            // of the lines are screens.
            if (screen.starts_with(kAdded))
                added.insert(screen.substr(kAdded.size()));
            else
                reached.insert(screen);
        }
    }
    std::vector<std::string> seeds;
    for (const int seed : kSeeds) seeds.push_back(std::to_string(seed));
    std::fprintf(stderr, "The monkeys of seeds %s reached together: %s. They added %s.\n", Joined(seeds).c_str(),
                 Joined(reached).c_str(), Joined(added).c_str());

    std::vector<std::string> lost;
    // set_difference needs both ranges in the same ascending order. The std::set keeps its own, so
    // kScreensOfTheSet has to be listed sorted, or screens are reported wrongly.
    std::ranges::set_difference(kScreensOfTheSet, reached, std::back_inserter(lost));
    EXPECT_THAT(lost, testing::IsEmpty())
        << "No monkey of the set reaches these screens any more. If a screen is still there for a child, other seeds "
           "or more moves may find it again.";
    std::vector<std::string> notAdded;
    std::ranges::set_difference(kAdditionsOfTheSet, added, std::back_inserter(notAdded));
    EXPECT_THAT(notAdded, testing::IsEmpty()) << "No monkey of the set adds these any more.";
    std::vector<std::string> found;
    // The same difference the other way round: a new screen is printed and fails nothing.
    std::ranges::set_difference(reached, kScreensOfTheSet, std::back_inserter(found));
    if (!found.empty())
        std::fprintf(stderr, "Newly reached, to be added to the set's screens: %s.\n", Joined(found).c_str());
}

}  // namespace
}  // namespace test::monkey
