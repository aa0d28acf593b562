/*
 * Runs other programs for tests and collects what they print and how they end. RunProgram starts a
 * child with its output and errors on two pipes, Drain reads both until they close or time runs
 * out, and the exit status is taken last. WritePdf and InProcessOfItsOwn are built on it: one has
 * Ghostscript draw two pages, the other runs this test binary again with a single test and a
 * changed environment.
 */
#include "tests/support/Programs.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <tuple>
#include <utility>

#include <gtest/gtest.h>

extern char** environ;

namespace test {
namespace {

// Owns both ends of a pipe. An end that is closed, or was never made, is -1, so closing it again
// does nothing.
class Pipe {
public:
    int read = -1;
    int write = -1;

    Pipe() {
        std::array<int, 2> ends{};
        // Close-on-exec keeps these ends out of other programs started meanwhile, which could hold
        // a write end open and put off the end that Drain waits for.
        if (pipe2(ends.data(), O_CLOEXEC) == 0) std::tie(read, write) = std::pair(ends[0], ends[1]);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    ~Pipe() {
        CloseRead();
        CloseWrite();
    }
    // Tells of the read end only: right after construction, whether the pipe was made, and later,
    // whether there may be more to read.
    bool IsOpen() const { return read >= 0; }
    void CloseRead() { Close(read); }
    void CloseWrite() { Close(write); }

private:
    static void Close(int& end) {
        if (const int open = std::exchange(end, -1); open >= 0) close(open);
    }
};

// Reads both pipes to their ends, or until the deadline.
bool Drain(Pipe& output, Pipe& errors, std::string& outputText, std::string& errorText,
           std::chrono::minutes hungAfter) {
    const auto deadline = std::chrono::steady_clock::now() + hungAfter;
    std::array<char, 65536> buffer{};
    // Both pipes are watched at once, because a child that fills one while we wait on the other
    // would stop for ever.
    while (output.IsOpen() || errors.IsOpen()) {
        // A closed pipe has descriptor -1 here, which poll passes over, leaving its revents at 0.
        std::array<pollfd, 2> ends{pollfd{output.read, POLLIN, 0}, pollfd{errors.read, POLLIN, 0}};
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // Worked out afresh on each turn, so a child that keeps printing does not put off the
        // deadline. A poll that times out ends here on the next turn.
        if (left.count() <= 0) return false;
        if (poll(ends.data(), ends.size(), static_cast<int>(left.count())) < 0 && errno != EINTR) return false;
        for (auto [end, pipe, text] :
             {std::tuple(ends[0], &output, &outputText), std::tuple(ends[1], &errors, &errorText)}) {
            // Also lets a hang-up through, which poll reports unasked; the read then gives 0 and
            // the pipe is closed.
            if (end.fd < 0 || end.revents == 0) continue;
            const ssize_t size = ::read(end.fd, buffer.data(), buffer.size());
            if (size > 0)
                text->append(buffer.data(), size);
            else if (size == 0 || errno != EINTR)
                pipe->CloseRead();
        }
    }
    return true;
}

}  // namespace

// Started with posix_spawn, whose child runs only inside the C library until it execs: a child that shares our memory
// and runs intercepted calls there, as the toolkit's process class does, leaves the thread sanitizer's record of the
// calling thread broken, and it then misses that thread's locks.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         std::chrono::minutes hungAfter) {
    ProgramResult result;
    Pipe output;
    Pipe errors;
    if (!output.IsOpen() || !errors.IsOpen()) return result;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A program that asks for input finds the end of it at once and does not wait.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The copies made by dup2 are not close-on-exec, so they alone stay open in the program.
    posix_spawn_file_actions_adddup2(&actions, output.write, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors.write, STDERR_FILENO);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Our own write ends must go before Drain, or the pipes would not end when the child does.
    output.CloseWrite();
    errors.CloseWrite();
    if (failure != 0) return result;

    const bool ended = Drain(output, errors, result.output, result.errors, hungAfter);
    // Killed before the wait below, which would otherwise last as long as the hung child.
    if (!ended) kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // After a crash or a kill the status stays -1, but the text read so far is kept.
    if (ended && WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
    return result;
}

bool WritePdf(const std::filesystem::path& pdf, const std::vector<std::string>& options) {
    std::vector<std::string> arguments = {"-q",
                                          "-dNOPAUSE",
                                          "-dBATCH",
                                          "-dSAFER",
                                          "-sDEVICE=pdfwrite",
                                          "-dDEVICEWIDTHPOINTS=120",
                                          "-dDEVICEHEIGHTPOINTS=90",
                                          "-dFIXEDMEDIA",
                                          "-sOutputFile=" + pdf.string()};
    // Ahead of "-c", since Ghostscript takes its arguments in order and the pages are drawn once
    // it gets there.
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.insert(arguments.end(), {"-c",
                                       "1 0 0 setrgbcolor 0 0 60 90 rectfill 0 0 1 setrgbcolor 60 0 60 90 rectfill "
                                       "showpage 0 1 0 setrgbcolor 0 0 120 90 rectfill showpage"});
    return RunProgram("gs", arguments).exitStatus == 0;
}

bool InProcessOfItsOwn(const std::string& variable, const std::string& value) {
    // The value is compared too, so a variable that was already set to something else does not
    // pass for the separate run.
    if (const char* const set = std::getenv(variable.c_str()); set && set == value) return true;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // As long as the test runner gives a test under the thread sanitizer, the longest it gives any.
    constexpr auto kLongestTest = std::chrono::minutes(30);
    // The link is read here, because inside `env` it would name `env` itself. The rest of the
    // environment is passed on unchanged.
    const ProgramResult run = RunProgram("env",
                                         {variable + '=' + value, std::filesystem::read_symlink("/proc/self/exe"),
                                          std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name()},
                                         kLongestTest);
    EXPECT_EQ(run.exitStatus, 0) << run.output << run.errors;
    // A filter that matches no test also exits with 0, so the count of passed tests is checked as
    // well.
    EXPECT_NE(run.output.find("[  PASSED  ] 1 test"), std::string::npos) << run.output;
    return false;
}

}  // namespace test
