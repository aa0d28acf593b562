#include "tests/support/XServer.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <iterator>
#include <sstream>

#include "tests/support/Programs.h"

namespace test {
namespace {

// Starts a shell command that writes a line to descriptor 9 when it is ready, and returns that line.
std::string StartAndAwait(const std::string& command) {
    constexpr int kReadyDescriptor = 9;
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe for " + command);
    if (fork() == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(ends[1], kReadyDescriptor);
        execlp("bash", "bash", "-c", ("exec >/dev/null 2>&1 " + command).c_str(), nullptr);
        _exit(1);
    }
    close(ends[1]);
    std::string line;
    for (char next = 0; read(ends[0], &next, 1) == 1 && next != '\n';) line += next;
    close(ends[0]);
    if (line.empty()) throw std::runtime_error("could not start " + command);
    return line;
}

}  // namespace

void StartXServer(platform::Size screen, bool withWindowManager) {
    const std::string mode = std::to_string(screen.width) + 'x' + std::to_string(screen.height) + "x24";
    const std::string number = StartAndAwait("Xvfb -displayfd 9 -nolisten tcp -noreset -screen 0 " + mode);
    setenv("DISPLAY", (':' + number).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    if (withWindowManager) StartAndAwait(R"(openbox --startup "sh -c 'echo ready > /proc/$$/fd/9'")");
}

void Xdotool(const std::string& commands) {
    std::istringstream words(commands);
    const ProgramResult result = RunProgram("xdotool", {std::istream_iterator<std::string>(words), {}});
    EXPECT_EQ(result.exitStatus, 0) << result.errors;
}

}  // namespace test
