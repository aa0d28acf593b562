/*
 * Tests idle tasks, the presentation mode and the late binding of functions. The idle tests run on
 * a test clock, which WaitNextEvent moves forward, so the times at which tasks ran can be compared
 * exactly. The fixture starts and stops the system services around each of them. The other tests
 * change state of the whole process and check it step by step, so the order of their calls
 * matters.
 */
#include <gmock/gmock.h>

#include <unistd.h>

#include <cstring>
#include <fstream>
#include <memory>

#include "Gravix/Sources/OS/StDockUtilsBundle.h"
#include "Gravix/Sources/OS/SystemUI.h"
#include "Gravix/Sources/OS/sysServices.h"
#include "Gravix/additions/CAWeakBinding.h"
#include "platform/events/EventLoop.h"
#include "platform/windows/Menu.h"
#include "platform/windows/Screen.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class IdleTasks : public testing::Test {
protected:
    IdleTasks() {
        // The clock is replaced before the services start, so that they never see the real time.
        platform::UseTestClock();
        (void)sysStartup();
    }
    ~IdleTasks() override { sysShutdown(); }
};

TEST_F(IdleTasks, APeriodicTaskRunsWhileTheLoopWaitsAndAcrossTheClocksWrap) {
    // This is 256 ms before a 32-bit millisecond counter wraps to 0, which happens between the
    // runs at 200 and 300. The unsigned subtraction below still gives the time passed.
    constexpr std::uint32_t kStart = 0xFFFFFF00;
    platform::AdvanceTestClock(std::chrono::milliseconds(kStart));
    (void)sysSetActive(false);
    (void)sysSetActive(true);
    std::vector<std::uint32_t> times;
    sysAddIdleTask([&](sysIdleTask*) { times.push_back(sysGetMilliseconds() - kStart); }, 100);
    platform::WaitNextEvent({}, 350ms);
    sysIdle();
    EXPECT_THAT(times, ElementsAre(100, 200, 300, 350));
}

TEST_F(IdleTasks, TheLoopSleepsLongerOnceAPassFindsNothingToDoAndWakesWhenSomethingIs) {
    bool busy = true;
    std::vector<std::uint32_t> times;
    sysAddIdleTask(
        [&](sysIdleTask*) {
            times.push_back(sysGetMilliseconds());
            if (busy) sysIdleKeepPace();
        },
        kIdleEveryPass);
    const auto gaps = [&] {
        std::vector<std::uint32_t> result;
        for (std::size_t i = 1; i < times.size(); ++i) result.push_back(times[i] - times[i - 1]);
        // The last time is kept, so that the first gap of the next call reaches back to it.
        times.erase(times.begin(), times.end() - 1);
        return result;
    };

    platform::WaitNextEvent({}, 20ms);
    EXPECT_THAT(gaps(), testing::Each(5));
    busy = false;
    platform::WaitNextEvent({}, 180ms);
    // The last busy pass, at 20 ms, had already asked for the next one at 25. That one finds
    // nothing to do, and the rest follow at 75, 125 and 175.
    EXPECT_THAT(gaps(), ElementsAre(5, 50, 50, 50));

    // Something happening between passes, such as a click, counts for the next pass, which comes 5 ms after it.
    platform::WaitNextEvent({}, 10ms);
    sysIdleKeepPace();
    platform::WaitNextEvent({}, 60ms);
    // The call at 210 ms brings a pass at 215, which is 40 after the one at 175. The next comes at
    // 220, and then the long gap returns.
    EXPECT_THAT(gaps(), ElementsAre(40, 5, 50));
}

TEST_F(IdleTasks, TasksMayRemoveTasksThrowAndIdleWithoutDisturbingThePass) {
    std::string order;
    sysAddIdleTask([&](sysIdleTask*) { order += 'a'; }, kIdleEveryPass);
    sysIdleTask* const victim = sysAddIdleTask([&](sysIdleTask*) { order += 'b'; }, kIdleEveryPass);
    sysAddIdleTask(
        [&](sysIdleTask* self) {
            (void)sysRemoveIdleTask(self);
            (void)sysRemoveIdleTask(victim);
            sysIdle();
            order += 'c';
        },
        kIdleEveryPass);
    // The task removes itself before it throws, or each later pass would throw again.
    sysAddIdleTask([](sysIdleTask* self) { throw sysRemoveIdleTask(self); }, kIdleEveryPass);

    EXPECT_ANY_THROW(sysIdle());
    sysIdle();
    sysIdle();
    // The newest task runs first. The first pass ends at the throw. In the second, c removes
    // itself and b, the idle call inside it runs nothing, and a follows. The third runs a alone.
    EXPECT_EQ(order, "caa");
    EXPECT_EQ(sysScheduleIdleTask(victim, 5), 10051);
}

std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0;
    std::size_t pages = 0;
    statm >> size >> pages;
    // The second number in statm counts the resident pages.
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// As a fill of a ragged area leaves the heap: every other block of its temporaries freed, each between two still in
// use, so that the allocator can give none of them back by itself.
TEST_F(IdleTasks, MemoryFreedWhileBusyGoesBackToTheSystemOnceTheLoopIsQuiet) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "The sanitizers' allocators keep freed memory aside themselves.";
#endif
    constexpr std::size_t kBlock = 64 * 1024;
    constexpr int kBlocks = 512;
    // Half of 512 blocks of 64 KiB, which is 16 MiB.
    constexpr std::size_t kFreed = kBlock * kBlocks / 2;
    bool busy = true;
    sysAddIdleTask(
        [&](sysIdleTask*) {
            if (busy) sysIdleKeepPace();
        },
        kIdleEveryPass);
    platform::WaitNextEvent({}, 20ms);

    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < kBlocks; ++i) {
        blocks.push_back(std::make_unique_for_overwrite<char[]>(kBlock));
        // Memory becomes resident when it is written to, so without this the blocks would hardly
        // show in the measurement.
        std::memset(blocks.back().get(), i, kBlock);
    }
    const std::size_t filled = ResidentBytes();
    for (int i = 0; i < kBlocks; i += 2) blocks[i].reset();
    platform::WaitNextEvent({}, 20ms);
    // Checks the premise: less than 4 MiB may have gone back so far. Once the loop is quiet, more
    // than 12 MiB must have.
    ASSERT_GT(ResidentBytes() + kFreed / 4, filled) << "the allocator gave the blocks back by itself";

    busy = false;
    platform::WaitNextEvent({}, 1100ms);
    EXPECT_LT(ResidentBytes() + kFreed * 3 / 4, filled);
}

TEST(SystemUI, ACustomModeReplacesTheStandardOnesOnlyWithOptions) {
    const auto current = [] {
        std::pair<platform::PresentationMode, std::uint32_t> state;
        platform::GetPresentationMode(&state.first, &state.second);
        return std::pair(static_cast<int>(state.first), static_cast<int>(state.second));
    };
    ASSERT_EQ(SystemUI::bind(), kNoError);
    SystemUI::setMode(3, 4);
    // With options given, the custom mode outlasts the return to normal.
    SystemUI::restoreNormal();
    EXPECT_EQ(current(), std::pair(3, 4));

    SystemUI::setCustom(false);
    // Without options the standard modes apply again, so hiding the Dock decides the mode.
    SystemUI::setMode(3, 0);
    StDockUtilsBundle::setDockAutoHide(true);
    EXPECT_EQ(current(), std::pair(1, 0));
    EXPECT_FALSE(platform::IsMenuBarVisible());
}

TEST(WeakBinding, AMissingFunctionGivesItsSubstituteOrAnError) {
    int (*word)(int) = nullptr;
    EXPECT_NE(CAWeakRegisterAndBind("NoSuchModule", "_abs", nullptr, &word), kNoError);
    EXPECT_EQ(CAWeakRegisterAndBind(
                  "NoSuchModule", "_abs", [](int) { return 5; }, &word),
              kNoError);
    EXPECT_EQ(word(-3), 5);
    // A bound word stays as it is.
    EXPECT_EQ(CAWeakRegisterAndBind("System", "_abs", nullptr, &word), kNoError);
    EXPECT_EQ(word(-3), 5);
    // Binding leaves a word alone that is not null, so it is cleared to be bound afresh.
    word = nullptr;
    EXPECT_EQ(CAWeakRegisterSubstitution(
                  "System", "_noSuchFunction", [](int) { return 7; }, &word),
              kNoError);
    EXPECT_EQ(word(-3), 7);
    // Unlike the binding above, this call replaces a word already set: 3 comes from the real
    // function, no longer 7 from the substitute.
    EXPECT_EQ(CAWeakRegisterSubstitution("System", "_abs", nullptr, &word), kNoError);
    EXPECT_EQ(word(-3), 3);
}

}  // namespace
