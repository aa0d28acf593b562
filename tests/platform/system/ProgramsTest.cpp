/*
 * Runs real programs by their bare names and checks what comes back: the exit status, what they
 * wrote, or a file left by one that runs on by itself. Programs inherit this process's
 * environment, so the bus test changes variables here and reads them back through a shell. That
 * environment is shared by the whole process, which is why that test puts it back at its end.
 */
#include "platform/system/Programs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include <unistd.h>

#include "tests/support/Folders.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

TEST(Programs, RunProgramGivesTheExitStatusOrMinusOne) {
    struct Case {
        const char* name;
        std::string program;
        std::vector<std::string> arguments;
        int status;
    };
    // In "killed", $$ is the shell's own process id, so it dies by a signal and has no exit status
    // to give. In "input is empty", read fails at the end of input, which skips exit 1.
    const Case cases[] = {
        {"success", "true", {}, 0},
        {"failure", "false", {}, 1},
        {"own status", "sh", {"-c", "exit 7"}, 7},
        // Each argument arrives whole: no shell splits or expands it.
        {"verbatim arguments", "test", {"a b;$HOME*", "=", "a b;$HOME*"}, 0},
        {"no such program", "no-such-program-anywhere", {}, -1},
        {"killed", "sh", {"-c", "kill -9 $$"}, -1},
        {"input is empty", "sh", {"-c", "read line && exit 1; exit 0"}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(RunProgram(c.program, c.arguments), c.status) << c.name;
}

TEST(Programs, WithoutASessionBusNoneIsLaunchedYetOtherProgramsSeeTheSessionAsItWas) {
    const char* const busVariable = "DBUS_SESSION_BUS_ADDRESS";
    const auto variable = [](const char* name) -> std::optional<std::string> {
        const char* const value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    // Copied, since setenv and unsetenv may invalidate what getenv returned; nullopt keeps an
    // unset variable apart from an empty one.
    const std::optional<std::string> address = variable(busVariable);
    const std::optional<std::string> runtime = variable("XDG_RUNTIME_DIR");
    const test::TemporaryFolder folder;
    unsetenv(busVariable);
    setenv("XDG_RUNTIME_DIR", folder.Path().c_str(), 1);

    KeepFromLaunchingMessageBus();
    EXPECT_STREQ(std::getenv(busVariable), "disabled:");
    std::string output;
    // Without a colon, ${NAME-unset} falls back only when the variable is absent; an empty one
    // would print nothing.
    EXPECT_EQ(RunProgram("sh", {"-c", "printf %s \"${DBUS_SESSION_BUS_ADDRESS-unset}\""}, output), 0);
    EXPECT_EQ(output, "unset");

    // A bus that the session has is left alone, and so are programs' views of it.
    setenv(busVariable, "unix:path=/somewhere", 1);
    KeepFromLaunchingMessageBus();
    EXPECT_STREQ(std::getenv(busVariable), "unix:path=/somewhere");
    EXPECT_EQ(RunProgram("sh", {"-c", "printf %s \"$DBUS_SESSION_BUS_ADDRESS\""}, output), 0);
    EXPECT_EQ(output, "unix:path=/somewhere");

    // The checks above are EXPECT, not ASSERT, so a failed one still reaches this.
    address ? setenv(busVariable, address->c_str(), 1) : unsetenv(busVariable);
    runtime ? setenv("XDG_RUNTIME_DIR", runtime->c_str(), 1) : unsetenv("XDG_RUNTIME_DIR");
}

TEST(Programs, WhatAProgramWritesComesBackWholeAndNoMore) {
    std::string output = "left over";
    // printf repeats its format for each further argument, hence two bars.
    EXPECT_EQ(RunProgram("printf", {"%s|", "a b", "$HOME"}, output), 0);
    EXPECT_EQ(output, "a b|$HOME|");
    EXPECT_EQ(RunProgram("sh", {"-c", "echo out; echo err >&2; exit 3"}, output), 3);
    EXPECT_EQ(output, "out\n");
    // A long answer is cut off, and the program still runs to its end.
    EXPECT_EQ(RunProgram("head", {"-c", "3000000", "/dev/zero"}, output), 0);
    // 1,048,576 of the 3,000,000 bytes are kept.
    EXPECT_EQ(output.size(), 1u << 20);
    EXPECT_EQ(RunProgram("no-such-program-anywhere", {}, output), -1);
    EXPECT_EQ(output, "");
}

TEST(Programs, AStartedProgramRunsOnInItsOwnSession) {
    const test::TemporaryFolder folder;
    // The shell gets this path as $0 and renames the finished file to it, so once it exists it is
    // complete.
    const fs::path mark = folder.Path() / "session";
    // The program writes its session id once our call has returned; a program left in ours would write our own.
    ASSERT_TRUE(
        StartProgram("sh", {"-c", "sleep 0.1; ps -o sid= -p $$ > \"$0.new\" && mv \"$0.new\" \"$0\"", mark.string()}));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fs::exists(mark)) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const platform::Bytes session = test::ReadFile(mark);
    // stoi skips the blanks that ps may pad the number with and stops at the newline.
    EXPECT_NE(std::stoi(std::string(session.begin(), session.end())), getsid(0));
    EXPECT_FALSE(StartProgram("no-such-program-anywhere", {}));
}

}  // namespace
}  // namespace platform
