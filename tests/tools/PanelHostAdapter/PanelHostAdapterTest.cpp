#include <gtest/gtest.h>
#include <sys/wait.h>

#include "platform/files/Folders.h"
#include "platform/system/HelperProcess.h"

namespace {

int ExitStatusOf(const platform::HelperProcess& process) {
    siginfo_t end{};
    if (waitid(P_PID, process.ProcessId(), &end, WEXITED | WNOWAIT) != 0 || end.si_code != CLD_EXITED) return -1;
    return end.si_status;
}

TEST(PanelHostAdapter, AnswersOnlyTheProgramThatStartedIt) {
    const std::string adapter = (platform::ProgramsFolder() / "PanelHostAdapter").string();

    // Started by the program, over the channel that it hands over: the adapter reports that it runs.
    const auto own = platform::HelperProcess::Start(adapter);
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->Channel().Receive(std::chrono::minutes(1)));

    // Started by another process, though handed a channel to the program: it refuses and leaves.
    const auto other = platform::HelperProcess::Start("/bin/sh", {"-c", "\"$0\"; exit $?", adapter});
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->Channel().Receive(std::chrono::seconds(20)));
    // An adapter that had answered would leave now, with its usual status.
    other->Channel().Shutdown();
    EXPECT_EQ(ExitStatusOf(*other), 1);
}

}  // namespace
