/*
 * Checks that a fault raised inside the guard comes back as false with the earlier signal handlers
 * in place, and that the helper exits with status 0 once the other end of its channel is shut
 * down.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>

#include "Tintora/Sources/Text/fonts/FontImages.h"
#include "platform/files/Folders.h"
#include "platform/system/HelperProcess.h"
#include "tools/GlyphCacheTool/FaultGuard.h"

namespace GlyphCacheTool {
namespace {

TEST(GlyphCacheTool, TheFaultGuardReportsACrashAndPutsTheHandlersBack) {
    for (const int fault : {SIGSEGV, SIGBUS, SIGILL}) {
        struct sigaction before {};
        struct sigaction after {};
        sigaction(fault, nullptr, &before);
        EXPECT_FALSE(RunUnderFaultGuard([&] { raise(fault); }));
        sigaction(fault, nullptr, &after);
        EXPECT_EQ(after.sa_handler, before.sa_handler);
    }
    EXPECT_TRUE(RunUnderFaultGuard([] {}));
}

TEST(GlyphCacheTool, LeavesQuietlyWhenTheProgramIsGone) {
    namespace Message = Tintora::FontImageMessage;
    const auto helper = platform::HelperProcess::Start(platform::ProgramsFolder() / "GlyphCacheTool", {"Crayonia 1"});
    ASSERT_TRUE(helper);
    ASSERT_TRUE(helper->Channel().Receive(std::chrono::minutes(1)));
    helper->Channel().Send(Message::Make(Message::kStartFontIndex, 0));
    helper->Channel().Shutdown();
    siginfo_t end{};
    // WNOWAIT leaves the exited child waitable, so the helper's owner can still reap it after this
    // look at its status.
    ASSERT_EQ(waitid(P_PID, helper->ProcessId(), &end, WEXITED | WNOWAIT), 0);
    EXPECT_EQ(end.si_code, CLD_EXITED);
    EXPECT_EQ(end.si_status, 0);
}

}  // namespace
}  // namespace GlyphCacheTool
