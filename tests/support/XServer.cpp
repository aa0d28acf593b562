#include "tests/support/XServer.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <iterator>
#include <sstream>

#include "tests/support/Programs.h"

namespace test {
namespace {

// Starts a shell command that writes a line to descriptor 9 when it is ready, and returns that line. A start that
// says nothing for a minute is ended and tried once more, so that a loaded machine gives a clear failure, not a hang.
std::string StartAndAwait(const std::string& command) {
    constexpr int kReadyDescriptor = 9;
    for (int attempt = 0; attempt < 2; ++attempt) {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("no pipe for " + command);
        const pid_t child = fork();
        if (child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            dup2(ends[1], kReadyDescriptor);
            execlp("bash", "bash", "-c", ("exec >/dev/null 2>&1 " + command).c_str(), nullptr);
            _exit(1);
        }
        close(ends[1]);
        std::string line;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        for (char next = 0;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd ready{ends[0], POLLIN, 0};
            if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
                line.clear();
                if (child > 0) kill(child, SIGKILL);
                break;
            }
            if (read(ends[0], &next, 1) != 1 || next == '\n') break;
            line += next;
        }
        close(ends[0]);
        if (!line.empty()) return line;
    }
    throw std::runtime_error("could not start " + command);
}

}  // namespace

void StartXServer(platform::Size screen, bool withWindowManager) {
    const std::string mode = std::to_string(screen.width) + 'x' + std::to_string(screen.height) + "x24";
    const std::string number = StartAndAwait("Xvfb -displayfd 9 -nolisten tcp -noreset -screen 0 " + mode);
    setenv("DISPLAY", (':' + number).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    // With a display and no session bus, the bus library forks a launcher from its own thread, and under the address
    // sanitizer such a child can spin for ever before it runs the launcher: a bus that is not there is asked instead.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/session-bus", 0);
    if (withWindowManager) StartAndAwait(R"(openbox --startup "sh -c 'echo ready > /proc/$$/fd/9'")");
}

void Xdotool(const std::string& commands) {
    std::istringstream words(commands);
    const ProgramResult result = RunProgram("xdotool", {std::istream_iterator<std::string>(words), {}});
    EXPECT_EQ(result.exitStatus, 0) << result.errors;
}

}  // namespace test
